#pragma once

#include "ui/desktop.h"

// The lesson screens, one file per topic, each registering its screens.
namespace ondivar::lessons {

void registerSquareLessons(ui::Registry& registry);

}  // namespace ondivar::lessons
