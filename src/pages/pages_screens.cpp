/*
 * Registers all four page families in one call: the angles page, the help pages, the quiz help
 * page, then the reference pages.
 */
#include "pages/pages_screens.h"

#include "pages/pages.h"

namespace ondivar::pages {

void registerScreens(ui::Registry& registry) {
    registerAnglesPage(registry);
    registerHelpPages(registry);
    registerQuizHelpPage(registry);
    registerReferencePages(registry);
}

}  // namespace ondivar::pages
