#pragma once

#include "ui/message_box.h"

namespace ondivar::ui {

class Screen;
struct Control;

// The model's only way out to the platform. The Qt host shows real windows;
// the recording host of the tests and the tour keeps what happened instead.
class Host {
public:
    virtual ~Host() = default;

    // A screen was built and loaded: show it, modeless, in front.
    virtual void present(Screen& screen) = 0;
    // An open screen was opened again: bring it to the front, untouched.
    virtual void raise(Screen& screen) = 0;
    // A screen is closing: its window goes; the model discards the screen after.
    virtual void dismiss(Screen& screen) = 0;
    // A control of an open screen changed (visible, enabled, check mark,
    // picture, interval, place).
    virtual void controlChanged(Screen& screen, const Control& control) = 0;
    // Shows a modal box and returns once the pupil has closed it.
    virtual void showMessageBox(const MessageBox& box) = 0;
    // Starts the desktop's calculator without waiting for it; false if none started.
    virtual bool launchCalculator() = 0;
    // The program ends: every window goes.
    virtual void quit() = 0;
};

}  // namespace ondivar::ui
