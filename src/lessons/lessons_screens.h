#pragma once

#include "ui/desktop.h"

namespace ondivar::lessons {

// Registers the seventeen lesson screens, each under its name.
void registerScreens(ui::Registry& registry);

}  // namespace ondivar::lessons
