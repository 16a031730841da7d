#include "lessons/contents.h"
#include "screens.h"

namespace ondivar::lessons {

void registerScreens(ui::Registry& registry) {
    registerSquareLessons(registry);
}

}  // namespace ondivar::lessons
