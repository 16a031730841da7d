#pragma once

#include <string>
#include <vector>

#include "ui/desktop.h"

// Every screen of the tutor, by name. Each subsystem registers its own.
namespace ondivar {

namespace shell { void registerScreens(ui::Registry& registry); }
namespace lessons { void registerScreens(ui::Registry& registry); }
namespace quizzes { void registerScreens(ui::Registry& registry); }
namespace pages { void registerScreens(ui::Registry& registry); }

// The screens not built yet: a lesson screen among them shows its frame
// alone; any other opens nothing. The list only shrinks.
const std::vector<std::string>& screensStillToBuild();

// Throws std::logic_error when the screen names a picture (its window icon, its
// own picture, or a control's) that the tutor does not carry.
void checkPictures(const ui::Screen& screen);

// The registry of the whole tutor, built once.
const ui::Registry& allScreens();

}  // namespace ondivar
