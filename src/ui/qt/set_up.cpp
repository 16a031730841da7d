#include "ui/qt/set_up.h"

#include "ui/qt/accessibility.h"
#include "ui/qt/application.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/translation.h"

namespace ondivar::view {

void setUp() {
    // Qt's words in French first: the command line's errors, read next by
    // the tutor's main, and the boxes' buttons.
    installFrenchTranslation();
    // The maker and the desktop entry's name.
    identifyProgram();
    // The faces from their files, before any text is measured.
    installFonts();
    // Before the first window, so that a screen reader sees every window.
    installAccessibility();
    // Before the first widget, which the style polishes when it is made.
    installStyle();
}

}  // namespace ondivar::view
