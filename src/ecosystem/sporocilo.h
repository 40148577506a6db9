#ifndef ECOSYSTEM_SPOROCILO_H
#define ECOSYSTEM_SPOROCILO_H

#include <QString>
#include <functional>

class QWidget;

namespace ecosystem {

// What shows a message: receives the already translated title and text.
using PrikazSporocil = std::function<void(const QString& naslov, const QString& besedilo)>;

// Shows a message to the user: an information box with one Ok button, the
// given (already translated) title and text, and by default no parent
// window. When a replacement has been set with nastaviPrikazSporocil, the
// replacement gets the title and text instead and no box is shown.
void pokaziSporocilo(const QString& naslov, const QString& besedilo, QWidget* stars = nullptr);

// Replaces what pokaziSporocilo does (tests observe messages this way and
// never wait on a modal box); an empty function brings the box back.
void nastaviPrikazSporocil(PrikazSporocil prikaz);

} // namespace ecosystem

#endif
