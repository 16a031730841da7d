#pragma once

#include "ui/desktop.h"

// The lesson screens whose content is written: each topic's file registers its
// screens, which take the place of their frame-only entries.
namespace ondivar::lessons {

void registerSquareLessons(ui::Registry& registry);

}  // namespace ondivar::lessons
