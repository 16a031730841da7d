// Small screens that show one drawing or event rule each, for the view tests.
#pragma once

#include <map>
#include <string>

#include "ui/desktop.h"

namespace fixtures {

using namespace ondivar::ui;

// How often each handler of the fixtures ran, by "screen.control".
inline std::map<std::string, int> runs;

// 200x200 pixels on white: labels over lines, overlapping shapes, a picture
// box whose shape reaches beyond it.
class Layers : public Screen {
public:
    Layers(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        caption = " Layers";
        place = {1500, 1500, 3000, 3000};
        border = Border::FixedSingle;
        minButton = maxButton = false;
        backColour = colours::white;
        controls = {
            // Two capitals far apart; the line runs through their middle (y 18 and y 48).
            label("Clear", {150, 150, 1500, 255}).transparent().colour(colours::black).text("I           I"),
            label("Solid", {150, 600, 1500, 255}).opaque(colours::yellow).colour(colours::black).text("I           I"),
            line("Line1", {0, 270}, {2400, 270}).colour(colours::red),
            line("Line2", {0, 720}, {2400, 720}).colour(colours::red),
            // Front: x 10-50, y 80-120; back: x 30-70, y 100-140.
            shape("Front", {150, 1200, 600, 600}).opaque(colours::blue),
            shape("Back", {450, 1500, 600, 600}).opaque(colours::green),
            // x 120-180, y 80-140, bordered; its shape would run to x 222.
            pictureBox("Box", {1800, 1200, 900, 900}).back(colours::cyan).holding({
                shape("Inside", {0, 0, 1500, 300}).opaque(colours::magenta),
            }),
            // A hidden picture box hides what it holds.
            pictureBox("Shut", {150, 2400, 600, 450}).bordered(false).back(colours::cyan).hidden().holding({
                label("Held", {0, 0, 300, 255}).opaque(colours::red),
            }),
        };
    }
};

// A label three words long, one word wide and two lines high (24 pixels).
class Wrap : public Screen {
public:
    Wrap(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        caption = " Wrap";
        place = {1500, 1500, 1500, 1500};
        border = Border::FixedSingle;
        backColour = colours::white;
        controls = {
            label("Long", {150, 150, 600, 360}).transparent().colour(colours::black).text("MMM MMM MMM"),
        };
    }
};

// Buttons with access keys: one enabled, one disabled, one hidden, one in a
// hidden picture box.
class Keys : public Screen {
public:
    Keys(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        caption = " Keys";
        place = {1500, 1500, 4500, 1500};
        border = Border::FixedSingle;
        controls = {
            button("Go", "&Go", {150, 150, 975, 375}),
            button("Off", "&Off", {1200, 150, 975, 375}).disabled(),
            button("Ghost", "&Hidden", {2250, 150, 975, 375}).hidden(),
            pictureBox("Shut", {150, 600, 1500, 600}).hidden().holding({
                button("Inner", "&Inner", {0, 0, 975, 375}),
            }),
            button("Amp", "Q && &R", {2250, 600, 975, 375}),
        };
        for (const char* b : {"Go", "Off", "Ghost", "Inner", "Amp"}) {
            on(b, [b] { ++runs[std::string("keys.") + b]; });
        }
    }
};

// A window with a menu bar: a menu with a check-marked entry, a separator and
// a plain one, an empty slot, a command on the bar.
class Menus : public Screen {
public:
    Menus(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        caption = " Menus";
        place = {1095, 1770, 7365, 4020};
        maximised = true;
        backColour = colours::darkGrey;
        controls = {
            menuEntry("MnuSujets", "Sujets", {
                menuEntry("MnuUn", "Un"),
                menuEntry("MnuSep", "-"),
                menuEntry("MnuDeux", "Deux"),
            }),
            menuEntry("MnuGap", ""),
            menuEntry("MnuCmd", "Commande"),
        };
        on("MnuUn", [this] { setChecked("MnuUn", true); });
        on("MnuDeux", [] { ++runs["menus.MnuDeux"]; });
        on("MnuCmd", [] { ++runs["menus.MnuCmd"]; });
    }
};

// An ordinary window with a close box, and one without any title bar.
class Plain : public Screen {
public:
    Plain(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        caption = " Plain";
        place = {1110, 1470, 3000, 1500};
        border = Border::FixedDialog;
        minButton = maxButton = false;
        inTaskbar = false;
    }
};

class Bare : public Screen {
public:
    Bare(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        place = {2145, 1620, 3000, 1500};
        border = Border::FixedDialog;
        controlBox = minButton = maxButton = false;
    }
};

// A timer, and a button that sets its interval to what `next` holds.
class Ticker : public Screen {
public:
    Ticker(Desktop& d, std::string n) : Screen(d, std::move(n)) {
        caption = " Ticker";
        place = {1500, 1500, 3000, 1500};
        minButton = true;
        maxButton = false;
        border = Border::FixedSingle;
        controls = {
            button("Set", "Set", {150, 150, 975, 375}),
            timer("Timer1", 40),
        };
        on("Timer1", [] { ++runs["ticker.Timer1"]; });
        on("Set", [this] { setInterval("Timer1", next); });
    }
    static inline int next = 0;
};

inline const Registry& registry() {
    static const Registry r = [] {
        Registry reg;
        reg.add<Layers>("layers");
        reg.add<Wrap>("wrap");
        reg.add<Keys>("keys");
        reg.add<Menus>("menus");
        reg.add<Plain>("plain");
        reg.add<Bare>("bare");
        reg.add<Ticker>("ticker");
        return reg;
    }();
    return r;
}

}  // namespace fixtures
