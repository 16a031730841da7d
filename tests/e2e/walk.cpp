// The way the end-to-end run walks one topic of the tutor, step by step, as
// the screen model takes it: the topic's entry of "Sujets", its lesson screens
// in turn, its quiz button, then on every question screen of its chain a wrong
// answer and its box, the hint, the right answer and its box, and the forward
// button, to the last "Menu". Each step is one line of six fields parted by
// tabs:
//
//   shot    what    how    window    argument    windows open after the step
//
// shot: a name for the screenshot after the step; what: the step in words;
// how: "menu" (argument: how many entries down "Sujets"), "keys" (an access
// key, "alt+c"), "click" ("x y", the middle of the button in pixels of the
// window's inside) or "close" (the box's OK, by Return); window: the title of
// the window the step acts on; the last field: the title of every open window,
// parted by "|".
//
//   ondivar96-walk carre      the topic whose first lesson screen is carre
//
// Exits with 1 when the model does not take the way (no wrong answer, nothing unlocked, a chain
// that does not end on the main window) or when a topic of the tutor is not
// among the runs that the build gives the end-to-end test.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "lessons/lesson_frame.h"
#include "screens.h"
#include "topics/topics.h"
#include "ui/desktop.h"
#include "ui/recording_host.h"

namespace {

using namespace ondivar;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "ondivar96-walk: %s\n", why.c_str());
    std::exit(1);
}

int pixels(ui::Twips t) { return static_cast<int>(std::lround(t / static_cast<double>(ui::kTwipsPerPixel))); }

// The middle of a control in pixels of its window's inside, through the
// picture boxes that hold it and their borders.
std::string middleOf(const ui::Screen& s, const ui::Control& c) {
    int x = pixels(c.rect.left) + pixels(c.rect.width) / 2;
    int y = pixels(c.rect.top) + pixels(c.rect.height) / 2;
    for (const ui::Control* box = s.containerOf(c); box != nullptr; box = s.containerOf(*box)) {
        const int border = box->isBordered ? pixels(ui::kPictureBoxBorder) : 0;
        x += pixels(box->rect.left) + border;
        y += pixels(box->rect.top) + border;
    }
    return std::to_string(x) + " " + std::to_string(y);
}

// The window title of an open screen; the title screen has no caption and the
// window takes the program's name.
std::string titleOf(const ui::Screen& s) { return s.caption.empty() ? "Ondivar 96" : s.caption; }

// The enabled state of every button of a screen, by full name.
std::map<std::string, bool> enabledButtons(const ui::Screen& s) {
    std::map<std::string, bool> states;
    s.forEachControl([&](const ui::Control& c) {
        if (c.kind == ui::Kind::Button) states[c.fullName()] = c.isEnabled;
    });
    return states;
}

class Walk {
public:
    Walk() { desktop_.open("Ondivar"); }

    void topicEntry(const topics::Topic& topic) {
        int down = 0;
        for (const ui::Control& item : desktop_.screen("Ondivar")->find("MnuOndi")->children) {
            if (item.caption != "-") ++down;
            if (item.name == topic.entry) break;
        }
        const std::string main = titleOf(*desktop_.screen("Ondivar"));
        desktop_.click("Ondivar", topic.entry);
        emit(topic.firstLesson, topic.entryCaption, "menu", main, std::to_string(down));
    }

    // A button pressed by its access key if it has one, else clicked, in the
    // model as in the program; returns the title of the box it showed, if any.
    // The step is told as `what`, or by the button's caption.
    std::string press(const std::string& screen, const std::string& control, const std::string& shot,
                      const std::string& what = "") {
        const ui::Screen& s = *desktop_.screen(screen);
        const ui::Control* c = s.find(control);
        if (c == nullptr) fail(screen + " has no " + control);
        // By its access key only where no other button of the screen answers it.
        char key = ui::accessKey(c->caption);
        int sameKey = 0;
        s.forEachControl([&](const ui::Control& b) {
            if (b.kind == ui::Kind::Button && b.isEnabled && s.isShown(b) && ui::accessKey(b.caption) == key) ++sameKey;
        });
        if (sameKey != 1) key = 0;
        const std::string title = titleOf(s);
        const std::string place = middleOf(s, *c);
        const std::string said = what.empty() ? c->caption : what;
        host_.boxes.clear();
        const bool pressed = key != 0 ? desktop_.pressAccessKey(screen, key) : desktop_.click(screen, control);
        if (!pressed) fail(screen + "." + control + " takes no click");
        const std::string box = host_.boxes.empty() ? "" : host_.boxes.back().title;
        if (key != 0) {
            emit(shot, said, "keys", title, std::string("alt+") + char(std::tolower(key)), box);
        } else {
            emit(shot, said, "click", title, place, box);
        }
        return box;
    }

    void closeBox(const std::string& box, const std::string& shot) { emit(shot, "OK", "close", box, "Return"); }

    // The button of the role in the screen's row of the lesson frame.
    static std::string rowButton(const std::string& screen, lessons::ButtonRole role) {
        for (const lessons::RowButton& b : lessons::frameOf(screen)->buttons) {
            if (b.role == role) return b.control;
        }
        fail(screen + " has no such button");
    }

    void question(const std::string& q) {
        // Which answers are wrong and which is right, tried on a desktop of their own.
        std::string wrong, right;
        for (int i = 1; i <= 4; ++i) {
            ui::RecordingHost h;
            ui::Desktop d(allScreens(), h);
            d.open(q);
            const std::string answer = "Command" + std::to_string(i);
            d.click(q, answer);
            if (h.boxes.empty()) continue;
            if (h.boxes.back().style == ui::BoxStyle::critical && wrong.empty()) wrong = answer;
            if (h.boxes.back().style == ui::BoxStyle::exclamation) right = answer;
        }
        if (wrong.empty() || right.empty()) fail(q + ": no wrong or no right answer");

        const ui::Screen& s = *desktop_.screen(q);
        auto before = enabledButtons(s);
        closeBox(press(q, wrong, q + "-wrong", "a wrong answer (" + s.find(wrong)->caption + ")"), q + "-wrong-ok");
        const std::string help = unlocked(before, enabledButtons(*desktop_.screen(q)), q + ": the wrong answer");
        closeBox(press(q, help, q + "-hint", "the hint"), q + "-hint-ok");
        before = enabledButtons(*desktop_.screen(q));
        closeBox(press(q, right, q + "-right", "the right answer (" + s.find(right)->caption + ")"), q + "-answered");
        const std::string forward = unlocked(before, enabledButtons(*desktop_.screen(q)), q + ": the right answer");
        const auto position = topics::chainPosition(q);
        press(q, forward, position->isLast() ? q + "-menu" : position->next());
    }

    void endsOnTheMainWindow() const {
        if (desktop_.openScreens() != std::vector<std::string>{"Ondivar"}) fail("the way does not end on the main window");
    }

private:
    // The one button that was disabled before and is enabled now.
    static std::string unlocked(const std::map<std::string, bool>& before, const std::map<std::string, bool>& now,
                                const std::string& by) {
        std::string found;
        for (const auto& [button, enabled] : now) {
            if (!enabled || before.at(button)) continue;
            if (!found.empty()) fail(by + " unlocked more than one button");
            found = button;
        }
        if (found.empty()) fail(by + " unlocked nothing");
        return found;
    }

    void emit(const std::string& shot, const std::string& what, const std::string& how, const std::string& window,
              const std::string& argument, const std::string& box = "") {
        std::string windows;
        for (const std::string& name : desktop_.openScreens()) {
            if (!windows.empty()) windows += '|';
            windows += titleOf(*desktop_.screen(name));
        }
        if (!box.empty()) windows.append("|").append(box);
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", shot.c_str(), what.c_str(), how.c_str(), window.c_str(),
                    argument.c_str(), windows.c_str());
    }

    ui::RecordingHost host_;
    ui::Desktop desktop_{allScreens(), host_};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ondivar96-walk FIRST_LESSON_SCREEN\n", stderr);
        return 2;
    }
    // Every topic has its run: the topics the build gives a run, parted by ",".
    const std::string runs = std::string(",") + ONDIVAR_E2E_TOPICS + ",";
    for (const topics::Topic& t : topics::all()) {
        if (runs.find("," + t.firstLesson + ",") == std::string::npos) fail("the topic " + t.firstLesson + " has no run");
    }
    const topics::Topic* topic = topics::topicOf(argv[1]);
    if (topic == nullptr || topic->firstLesson != argv[1]) fail(std::string("no topic begins with ") + argv[1]);

    using lessons::ButtonRole;
    Walk walk;
    walk.topicEntry(*topic);
    std::string lesson = topic->firstLesson;
    if (topic->isPair()) {
        walk.press(lesson, Walk::rowButton(lesson, ButtonRole::Partner), topic->secondLesson);
        lesson = topic->secondLesson;
    }
    walk.press(lesson, Walk::rowButton(lesson, ButtonRole::Quiz), topic->chain.front());
    for (const std::string& q : topic->chain) walk.question(q);
    walk.endsOnTheMainWindow();
    return 0;
}
