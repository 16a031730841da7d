#pragma once

#include "ui/desktop.h"

// The reference and help pages, one file per family, each registering its own.
namespace ondivar::pages {

void registerAnglesPage(ui::Registry& registry);
void registerHelpPages(ui::Registry& registry);
void registerQuizHelpPage(ui::Registry& registry);
void registerReferencePages(ui::Registry& registry);

}  // namespace ondivar::pages
