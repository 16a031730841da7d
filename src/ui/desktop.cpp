/*
 * Registry maps screen names to factories, and its build throws on any mismatch or failed layout
 * check. Desktop holds the open screens in opening order, and presented_ holds those actually
 * handed to the host. Every change runs inside dispatch, whose depth counter lets handlers open
 * and close screens re-entrantly. A closed screen waits in closed_ until the outermost dispatch
 * returns. The view's events pass through event, which ends the program once no screen is left
 * open. After endProgram sets ended_, the public operations here do nothing.
 */
#include "ui/desktop.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ondivar::ui {

void Registry::add(const std::string& name, ScreenFactory factory) {
    // Throwing before storing anything keeps factories_ and order_ in step.
    if (has(name)) throw std::logic_error("the screen " + name + " is registered twice");
    factories_.emplace(name, std::move(factory));
    order_.push_back(name);
}

std::unique_ptr<Screen> Registry::build(const std::string& name, Desktop& desktop) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) throw std::logic_error("no screen is registered as " + name);
    std::unique_ptr<Screen> built = it->second(desktop, name);
    // The built screen's own name must match its registration, because every later lookup goes by
    // name.
    if (built->name != name) throw std::logic_error("the screen registered as " + name + " calls itself " + built->name);
    built->checkLayout();
    // The screen's own layout check runs first, then the registry-wide one. If either throws, the
    // unique_ptr destroys the screen and nothing is opened.
    if (check_) check_(*built);
    return built;
}

Desktop::~Desktop() = default;

template <class F>
void Desktop::dispatch(F&& work) {
    // Handlers re-enter through open, close and endProgram, so depth counts nesting. Closed
    // screens are freed only when the outermost dispatch ends, since a handler of a closed screen
    // may still be running.
    ++depth_;
    work();
    if (--depth_ == 0) closed_.clear();
}

Screen* Desktop::screen(const std::string& name) {
    for (auto& s : open_) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

const Screen* Desktop::screen(const std::string& name) const {
    // The const overload reuses the non-const search, which only reads.
    return const_cast<Desktop*>(this)->screen(name);
}

std::vector<std::string> Desktop::openScreens() const {
    std::vector<std::string> names;
    for (const auto& s : open_) names.push_back(s->name);
    return names;
}

void Desktop::open(const std::string& name) {
    if (ended_) return;
    // An open screen is raised as it stands: no rebuild, no second load.
    if (Screen* s = screen(name)) {
        host_.raise(*s);
        return;
    }
    if (!registry_.has(name)) throw std::logic_error("no screen is registered as " + name);
    dispatch([&] {
        // The screen goes into open_ before load runs, so load can find itself by name, close
        // itself, or open others.
        open_.push_back(registry_.build(name, *this));
        Screen& built = *open_.back();
        built.load();
        // The load may have ended the program or closed the screen again.
        if (ended_ || screen(name) != &built) return;
        // Only screens whose load finished with them still open are presented. close dismisses
        // only these, and controlChanged forwards only these.
        presented_.push_back(&built);
        host_.present(built);
    });
}

void Desktop::close(const std::string& name) {
    Screen* s = screen(name);
    // An unknown screen, or a program that has ended, means no query-unload runs.
    if (s == nullptr || ended_) return;
    dispatch([&] {
        s->queryUnload();
        // The query-unload may have ended the program, which discards everything.
        auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& p) { return p.get() == s; });
        if (it == open_.end()) return;
        if (std::erase(presented_, s) > 0) host_.dismiss(*s);
        // The screen is moved aside rather than destroyed, since the running handler may belong to
        // it.
        closed_.push_back(std::move(*it));
        open_.erase(it);
    });
}

void Desktop::endProgram() {
    if (ended_) return;
    dispatch([&] {
        // No query-unload runs. Every screen moves to closed_ and is freed when the outermost
        // dispatch ends.
        ended_ = true;
        presented_.clear();
        for (auto& s : open_) closed_.push_back(std::move(s));
        open_.clear();
        host_.quit();
    });
}

void Desktop::messageBox(const std::vector<std::string>& lines, const std::string& title, BoxStyle style) {
    if (ended_) return;
    host_.showMessageBox(MessageBox{title, joinLines(lines), style});
}

void Desktop::launchCalculator() {
    if (ended_) return;
    // launchCalculator returns false when nothing started; the pupil then gets a warning box
    // instead.
    if (!host_.launchCalculator()) {
        messageBox({"La calculatrice n'a pas pu être lancée.",
                    "Demandez qu'on installe une calculatrice (galculator, par exemple), puis recommencez."},
                   "Ondivar 96 - Calcul.", BoxStyle::exclamation);
    }
}

template <class F>
bool Desktop::event(F&& work) {
    bool handled = false;
    dispatch([&] { handled = work(); });
    // Checked only once the outermost event is done. For example, closing the last screen through
    // its close box ends the program.
    if (depth_ == 0 && !ended_ && open_.empty()) endProgram();
    return handled;
}

bool Desktop::click(const std::string& screenName, const std::string& control, int index) {
    Screen* s = screen(screenName);
    if (s == nullptr || ended_) return false;
    const Control* c = s->find(control, index);
    if (c == nullptr) return false;
    // Only buttons and menu entries respond. A disabled or hidden control, or one without a
    // handler, returns false without running anything.
    if (c->kind != Kind::Button && c->kind != Kind::MenuEntry) return false;
    if (!c->isEnabled || !s->isShown(*c)) return false;
    const auto* handler = s->handlerFor(control, index);
    if (handler == nullptr) return false;
    return event([&] {
        (*handler)();
        return true;
    });
}

bool Desktop::pressAccessKey(const std::string& screenName, char letter) {
    Screen* s = screen(screenName);
    if (s == nullptr || ended_) return false;
    const Control* target = nullptr;
    // The first enabled, shown button in forEachControl's order whose access key matches wins. The
    // letter is upper-cased to match accessKey.
    s->forEachControl([&](const Control& c) {
        if (target == nullptr && c.kind == Kind::Button && c.isEnabled && s->isShown(c) &&
            accessKey(c.caption) == std::toupper(static_cast<unsigned char>(letter))) {
            target = &c;
        }
    });
    if (target == nullptr) return false;
    // Copy the name: the handler may close the screen that holds the button.
    const std::string name = target->name;
    const int index = target->index;
    // Going through click re-applies its checks and runs the handler as an event.
    return click(screenName, name, index);
}

bool Desktop::tick(const std::string& screenName, const std::string& timerName) {
    Screen* s = screen(screenName);
    if (s == nullptr || ended_) return false;
    const Control* t = s->find(timerName);
    // A timer with an interval of zero or less is stopped and does not fire.
    if (t == nullptr || t->kind != Kind::Timer || t->interval <= 0) return false;
    const auto* handler = s->handlerFor(timerName);
    if (handler == nullptr) return false;
    return event([&] {
        (*handler)();
        return true;
    });
}

bool Desktop::requestClose(const std::string& screenName) {
    const Screen* s = screen(screenName);
    // The close goes through event, so closing the last open screen this way ends the program.
    if (s == nullptr || ended_ || !s->controlBox) return false;
    return event([&] {
        close(screenName);
        return true;
    });
}

void Desktop::controlChanged(Screen& s, const Control& control) {
    // Changes made before a screen is presented (during its load) are not forwarded, since the
    // host is not showing it yet.
    if (std::find(presented_.begin(), presented_.end(), &s) != presented_.end()) {
        host_.controlChanged(s, control);
    }
}

}  // namespace ondivar::ui
