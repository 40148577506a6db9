/*
 * Appends the locale's name to the prefix, de_DE giving lunask_de_DE; the application keeps only
 * the translator's address.
 */
#include "gui/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace gui {

bool installTranslation(QTranslator& translator, const QLocale& locale)
{
    const bool loaded = translator.load(QStringLiteral(":/gui/translations/lunask_") + locale.name());
    QCoreApplication::installTranslator(&translator);
    return loaded;
}

} // namespace gui
