#pragma once

#include "ui/desktop.h"

// Every screen of the tutor, by name. Each subsystem registers its own.
namespace ondivar {

namespace shell { void registerScreens(ui::Registry& registry); }
namespace lessons { void registerScreens(ui::Registry& registry); }
namespace quizzes { void registerScreens(ui::Registry& registry); }
namespace pages { void registerScreens(ui::Registry& registry); }

// Throws std::logic_error when the screen names a picture (its window icon, its
// own picture, or a control's) that the tutor does not carry.
void checkPictures(const ui::Screen& screen);

// The registry of the whole tutor, built once.
const ui::Registry& allScreens();

}  // namespace ondivar
