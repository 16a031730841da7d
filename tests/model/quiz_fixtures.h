#pragma once

// What the question-screen tests share: the tutor's registry with a plain
// units table where the real one is not registered, a host that also notes
// every change of a button's enabled state, and a reading of a screen's
// enabled states.
#include <memory>
#include <string>

#include "screens.h"
#include "ui/desktop.h"
#include "ui/recording_host.h"
#include "ui/screen.h"

namespace quiztest {

inline ondivar::ui::Registry quizRegistry() { return ondivar::allScreens(); }

// Notes "Command8 on" / "Command1 off" among the other events, so that the
// order of a handler's steps shows.
class StepHost : public ondivar::ui::RecordingHost {
public:
    void controlChanged(ondivar::ui::Screen&, const ondivar::ui::Control& c) override {
        events.push_back(c.fullName() + (c.isEnabled ? " on" : " off"));
    }
};

// The enabled state of the named buttons, one character each: '1' enabled.
inline std::string enabledStates(const ondivar::ui::Screen& s, std::initializer_list<std::string> buttons) {
    std::string out;
    for (const auto& name : buttons) {
        const auto* c = s.find(name);
        out += c == nullptr ? '?' : (c->isEnabled ? '1' : '0');
    }
    return out;
}

}  // namespace quiztest
