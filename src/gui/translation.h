#ifndef GUI_TRANSLATION_H
#define GUI_TRANSLATION_H

class QLocale;
class QTranslator;

namespace gui {

// Loads the translation of the program's texts for the locale (the resource
// ":/gui/translations/lunask_" followed by the locale's name, with the
// toolkit's fallbacks to shorter names) into the translator and installs the
// translator in the application whether or not it loaded: without a
// translation the texts stay English. Returns whether one was loaded.
bool installTranslation(QTranslator& translator, const QLocale& locale);

} // namespace gui

#endif
