#pragma once

#include <QString>

namespace ondivar::view {

// Qt's own French translation (its catalogue qtbase_fr) from the files in
// that folder, so that the boxes' buttons read "OK" and "Annuler" and the
// command line's usage and errors are French, completed where the catalogue
// lacks a text the tutor shows; and French as the default locale. Returns,
// for the pupil's administrator, one French line saying that Qt's words stay
// English and naming the package to install where the folder lacks the
// catalogue; empty when it is there.
QString loadFrenchTranslation(const QString& folder);

// Loads it from Qt's translations folder; a missing catalogue is told on
// standard error, and the tutor goes on with Qt's English words. Once a
// process; needs the application (QCoreApplication is enough).
void installFrenchTranslation();

}  // namespace ondivar::view
