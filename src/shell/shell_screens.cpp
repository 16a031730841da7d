#include "screens.h"

namespace ondivar::shell {

void registerScreens(ui::Registry& registry) {
    (void)registry;
}

}  // namespace ondivar::shell
