// The random-event soak: the tutor as the program starts it, driven by a seeded
// stream of what a pupil can do on whatever screens are open, with the rules
// that hold for every screen checked after each event. Its screens and
// controls come from the registry and from the open screens, never from a
// list of its own, so every screen is soaked from the day it is registered.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/desktop.h"

namespace soak {

// One thing the pupil (or the clock) does.
enum class Action {
    Click,     // a shown, enabled button or menu entry
    Dead,      // a click on a hidden or disabled control, or on one that takes no click,
               // or a tick of a stopped timer: must run nothing
    Key,       // an access key (Alt+letter) on a screen
    Tick,      // a tick of a running timer
    CloseBox,  // the close box of a screen's title bar
    Open,      // a registered screen opened, as the program's own paths open it
};

struct Timer {
    std::string screen;
    std::string timer;
    friend bool operator==(const Timer&, const Timer&) = default;
};

struct Event {
    Action action = Action::Click;
    std::string screen;
    std::string control;  // Click, Dead, Tick
    int index = -1;
    char letter = 0;  // Key
    bool calculatorStarts = true;
    // The timers that ticked while each message box of the event was up, box by box.
    std::vector<std::vector<Timer>> ticksDuringBoxes;

    std::string text() const;
};

// A rule that did not hold, and what was seen.
struct Failure {
    std::string rule;
    std::string detail;
};

struct Report {
    std::uint64_t seed = 0;
    long events = 0;       // events run
    long programRuns = 0;  // the program started afresh each time it ended
    std::set<std::string> screensShown;
    // The handlers that ran, as "screen control", and how many the
    // registered screens wire to their buttons, menu entries and timers.
    std::set<std::string> handlersRun;
    std::size_t handlersWired = 0;
    std::optional<Failure> failure;
    long failedAt = 0;  // the event that broke the rule, counted from 1
    // The events from the program's last start to the failure, and the
    // shortest sequence from a fresh start found to break the same rule.
    std::vector<Event> original;
    std::vector<Event> reduced;

    std::string text() const;
};

// Runs `events` events from the seed; stops at the first rule broken, and
// reduces the events that led to it.
Report run(const ondivar::ui::Registry& registry, std::uint64_t seed, long events);

// Replays events from a fresh start; the first rule broken, if any.
std::optional<Failure> replay(const ondivar::ui::Registry& registry, std::vector<Event> events);

}  // namespace soak
