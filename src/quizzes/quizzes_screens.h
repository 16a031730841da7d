#pragma once

#include "ui/desktop.h"

namespace ondivar::quizzes {

// Registers the twenty-three question screens, each under its name.
void registerScreens(ui::Registry& registry);

}  // namespace ondivar::quizzes
