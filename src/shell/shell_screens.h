#pragma once

#include "ui/desktop.h"

namespace ondivar::shell {

// Registers the title screen, the main window and the units table, each under its name.
void registerScreens(ui::Registry& registry);

}  // namespace ondivar::shell
