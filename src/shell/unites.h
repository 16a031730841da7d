#pragma once

#include <string>

#include "ui/screen.h"

namespace ondivar::shell {

// The units table: three small tables of the metric units from km to mm, for
// lengths, areas and volumes, with red digit cells that show how many zeros
// each step to the right of the metre adds. One page, however often it is asked for.
class Unites : public ui::Screen {
public:
    Unites(ui::Desktop& desktop, std::string screenName);
};

}  // namespace ondivar::shell
