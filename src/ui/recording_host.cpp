/*
 * Records what the model asks of a host without showing anything: each call appends a line to
 * events, message boxes are kept whole, and calculator launches are counted and answered with
 * calculatorStarts.
 */
#include "ui/recording_host.h"

#include "ui/screen.h"

namespace ondivar::ui {

void RecordingHost::present(Screen& screen) { events.push_back("present " + screen.name); }

void RecordingHost::raise(Screen& screen) { events.push_back("raise " + screen.name); }

void RecordingHost::dismiss(Screen& screen) { events.push_back("dismiss " + screen.name); }

// Control changes are not noted, so events holds only the calls above.
void RecordingHost::controlChanged(Screen&, const Control&) {}

void RecordingHost::showMessageBox(const MessageBox& box) {
    events.push_back("box " + box.title);
    boxes.push_back(box);
}

bool RecordingHost::launchCalculator() {
    events.push_back("calculator");
    ++calculatorLaunches;
    return calculatorStarts;
}

void RecordingHost::quit() {
    events.push_back("quit");
    quitCalled = true;
}

// calculatorStarts is kept, so a test's chosen answer outlasts a clear.
void RecordingHost::clear() {
    events.clear();
    boxes.clear();
    calculatorLaunches = 0;
    quitCalled = false;
}

}  // namespace ondivar::ui
