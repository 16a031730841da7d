#include "pages/pages.h"
#include "screens.h"

namespace ondivar::pages {

void registerScreens(ui::Registry& registry) {
    registerAnglesPage(registry);
    registerHelpPages(registry);
    registerQuizHelpPage(registry);
}

}  // namespace ondivar::pages
