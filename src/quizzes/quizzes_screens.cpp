#include "screens.h"

namespace ondivar::quizzes {

void registerScreens(ui::Registry& registry) {
    (void)registry;
}

}  // namespace ondivar::quizzes
