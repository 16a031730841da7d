#include "screens.h"

namespace ondivar::lessons {

void registerScreens(ui::Registry& registry) {
    (void)registry;
}

}  // namespace ondivar::lessons
