#pragma once

#include "ui/desktop.h"

// Every screen of the tutor, by name. Each family registers its own
// (shell_screens.h, lessons_screens.h, quizzes_screens.h, pages_screens.h).
namespace ondivar {

// Throws std::logic_error when the screen names a picture (its window icon, its
// own picture, or a control's) that the tutor does not carry.
void checkPictures(const ui::Screen& screen);

// The registry of the whole tutor, built once.
const ui::Registry& allScreens();

}  // namespace ondivar
