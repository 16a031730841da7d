#pragma once

#include <string>
#include <vector>

#include "ui/host.h"

namespace ondivar::ui {

// A host without a display: boxes are answered at once and kept, windows are
// only noted. Used by the tests and by the screen tour.
class RecordingHost : public Host {
public:
    void present(Screen& screen) override;
    void raise(Screen& screen) override;
    void dismiss(Screen& screen) override;
    void controlChanged(Screen& screen, const Control& control) override;
    void showMessageBox(const MessageBox& box) override;
    bool launchCalculator() override;
    void quit() override;

    // What happened, in order: "present carre", "raise carre", "dismiss carre",
    // "box <title>", "calculator", "quit".
    std::vector<std::string> events;
    std::vector<MessageBox> boxes;
    int calculatorLaunches = 0;
    bool calculatorStarts = true;  // what launchCalculator answers
    bool quitCalled = false;

    void clear();
};

}  // namespace ondivar::ui
