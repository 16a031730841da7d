// For the checks that hold on every screen: each registered screen opened
// alone on a desktop of its own (so that a screen whose load acts on another
// finds that one closed), handed over with its desktop.
#pragma once

#include "screens.h"
#include "ui/desktop.h"
#include "ui/recording_host.h"

namespace testing_screens {

template <class Check>
void forEveryScreen(Check&& check) {
    for (const std::string& name : ondivar::allScreens().names()) {
        ondivar::ui::RecordingHost host;
        ondivar::ui::Desktop desktop(ondivar::allScreens(), host);
        desktop.open(name);
        if (ondivar::ui::Screen* screen = desktop.screen(name)) check(*screen, desktop);
    }
}

}  // namespace testing_screens
