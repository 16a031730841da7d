#pragma once

#include "ui/desktop.h"

// Every screen of the tutor, by name. Each subsystem registers its own.
namespace ondivar {

namespace shell { void registerScreens(ui::Registry& registry); }
namespace lessons { void registerScreens(ui::Registry& registry); }
namespace quizzes { void registerScreens(ui::Registry& registry); }

// The registry of the whole tutor, built once.
const ui::Registry& allScreens();

}  // namespace ondivar
