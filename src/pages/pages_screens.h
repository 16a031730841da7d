#pragma once

#include "ui/desktop.h"

namespace ondivar::pages {

// Registers the menu bar's pages, each under its name.
void registerScreens(ui::Registry& registry);

}  // namespace ondivar::pages
