#include "pages/pages.h"
#include "screens.h"

namespace ondivar::pages {

void registerScreens(ui::Registry& registry) {
    registerAnglesPage(registry);
    registerHelpPages(registry);
    registerQuizHelpPage(registry);
    registerReferencePages(registry);
}

}  // namespace ondivar::pages
