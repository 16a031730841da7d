#pragma once

#include <string>

#include "ui/screen.h"

namespace ondivar::shell {

// The main window: a maximised frame whose only content is the menu bar. Its
// topic entries keep a visited mark for as long as the window is open.
class Ondivar : public ui::Screen {
public:
    Ondivar(ui::Desktop& desktop, std::string screenName);

    void load() override;
    void queryUnload() override;

private:
    void openTopic(const std::string& entry, const std::string& firstLesson);
};

}  // namespace ondivar::shell
