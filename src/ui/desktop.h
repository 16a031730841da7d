#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/host.h"
#include "ui/screen.h"

namespace ondivar::ui {

using ScreenFactory = std::function<std::unique_ptr<Screen>(Desktop&, const std::string& name)>;

// Screen name to the function that builds the screen from its layout. Every
// mistake in it is loud: a name added twice throws std::logic_error; so does
// building a name it does not hold.
class Registry {
public:
    template <class S>
    void add(const std::string& name) {
        add(name, [](Desktop& d, const std::string& n) { return std::make_unique<S>(d, n); });
    }
    void add(const std::string& name, ScreenFactory factory);
    bool has(const std::string& name) const { return factories_.count(name) != 0; }
    // Builds the screen and checks its layout (Screen::checkLayout, then the
    // check given to checkEveryScreenWith).
    std::unique_ptr<Screen> build(const std::string& name, Desktop& desktop) const;
    // In the order they were added.
    const std::vector<std::string>& names() const { return order_; }

    // A check run on every screen this registry builds; it throws to refuse it.
    void checkEveryScreenWith(std::function<void(const Screen&)> check) { check_ = std::move(check); }

private:
    std::map<std::string, ScreenFactory> factories_;
    std::vector<std::string> order_;
    std::function<void(const Screen&)> check_;
};

// The set of open screens, and the operations every handler acts through.
// Events from the view (or from a test) come in through click, pressAccessKey,
// tick and requestClose; each runs its handler to the end.
class Desktop {
public:
    Desktop(const Registry& registry, Host& host) : registry_(registry), host_(host) {}
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Builds, loads and shows the screen; only raises it when it is open already.
    // A name the registry does not know throws std::logic_error.
    void open(const std::string& name);
    // Query-unload, hide and discard; nothing when the screen is not open.
    void close(const std::string& name);
    // Stops at once: every screen goes, no query-unload runs.
    void endProgram();
    bool ended() const { return ended_; }

    bool isOpen(const std::string& name) const { return screen(name) != nullptr; }
    Screen* screen(const std::string& name);
    const Screen* screen(const std::string& name) const;
    // Names of the open screens, in the order they were opened.
    std::vector<std::string> openScreens() const;

    void messageBox(const std::vector<std::string>& lines, const std::string& title, BoxStyle style);
    void launchCalculator();

    // Events. Each returns whether a handler ran. An event after which no
    // screen is open ends the program, as closing the last window does.
    bool click(const std::string& screen, const std::string& control, int index = -1);
    bool pressAccessKey(const std::string& screen, char letter);
    bool tick(const std::string& screen, const std::string& timer);
    // The close box of a screen's title bar; a screen without one ignores it.
    bool requestClose(const std::string& screen);

    // Called by a screen whose control changed.
    void controlChanged(Screen& screen, const Control& control);

private:
    template <class F>
    void dispatch(F&& work);
    template <class F>
    bool event(F&& work);

    const Registry& registry_;
    Host& host_;
    std::vector<std::unique_ptr<Screen>> open_;
    std::vector<Screen*> presented_;
    // Screens closed during an event live until the event has run to its end,
    // since the handler that closed them may still be running.
    std::vector<std::unique_ptr<Screen>> closed_;
    int depth_ = 0;
    bool ended_ = false;
};

}  // namespace ondivar::ui
