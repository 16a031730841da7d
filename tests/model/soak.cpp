/*
 * Drives the tutor's screen model through long random runs of events (clicks, access keys, timer
 * ticks, close requests and openings) and checks a fixed set of rules after each one. Program
 * pairs a Desktop with a SoakHost, which mirrors the screens the host was asked to show and notes
 * any request that contradicts them; perform runs one Event and then Program::check. Chooser draws
 * events from a seeded generator, so the same seed and registry give the same run. run starts a
 * fresh Program whenever the desktop ends and, at the first broken rule, hands the events since
 * that start to reduce, which replays ever smaller subsets. An event keeps the ticks chosen while
 * its boxes were up, so that replay repeats them exactly.
 */
#include "soak.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "quizzes/question_screen.h"
#include "ui/recording_host.h"

namespace soak {

using namespace ondivar;
using ui::Control;
using ui::Kind;
using ui::Screen;

namespace {

// The program starts on the title screen; while it runs, the title screen or
// the main window is open.
const std::string kTitleScreen = "Animat";
const std::string kMainWindow = "Ondivar";

// These texts become Failure::rule, and reduce compares them as text to decide that a shorter
// sequence still breaks the same rule, so each must stay distinct.
const char* const kRuleNoException = "no exception escapes an event";
const char* const kRuleOneInstance = "one instance per screen name";
const char* const kRuleLayout = "every open screen has a layout";
const char* const kRuleShown = "exactly the open screens are shown";
const char* const kRuleRunning = "the title screen or the main window is open while the program runs";
const char* const kRuleForward = "a question's forward button is enabled exactly once its right answer is given";
const char* const kRuleRightAnswer = "a question's right answer is never disabled";
const char* const kRuleDead = "a hidden or disabled control, or a control that takes no click, runs nothing";

// Only buttons and menu entries are clicked; timers are ticked instead, and Chooser treats every
// other kind as a dead target.
bool clickable(const Control& c) { return c.kind == Kind::Button || c.kind == Kind::MenuEntry; }

// "Label9(1)" or "Command3", as Control::fullName writes it. Appended piece by
// piece: GCC 12 sees an overlap that is not there in "(" + ... + ")".
std::string fullName(const std::string& control, int index) {
    // A negative index means no array index, so no parentheses: ("Label9", 1) gives "Label9(1)",
    // ("Command3", -1) gives "Command3".
    std::string out = control;
    if (index >= 0) {
        out += '(';
        out += std::to_string(index);
        out += ')';
    }
    return out;
}

// A host that keeps which screens are shown and checks what the desktop asks
// of it; message boxes are answered at once, after the timers that tick while
// they are up.
class SoakHost : public ui::Host {
public:
    // Kept by address, so check can compare it directly with the set of open screens.
    std::set<const Screen*> shown;
    std::vector<std::string> faults;  // requests that break "exactly the open screens are shown"
    // Part of Program::state, so a dead event that asks anything of the host counts as a change
    // even when no control moved.
    long requests = 0;                // everything asked of the host, counted
    // Set by perform from each event before it runs; launchCalculator answers with it.
    bool calculatorStarts = true;
    bool quitCalled = false;
    // Called for every present, a duplicate one included, after the set has been updated.
    std::function<void(Screen&)> onPresent;
    // Runs inside showMessageBox, that is, while the handler that showed the box is still running,
    // so its ticks interleave with that handler.
    std::function<void()> whileBoxIsUp;

    void present(Screen& s) override {
        ++requests;
        // Only the first fault reaches the report, since check returns host.faults.front().
        if (!shown.insert(&s).second) faults.push_back(s.name + " was shown twice");
        if (onPresent) onPresent(s);
    }
    void raise(Screen& s) override {
        ++requests;
        if (shown.count(&s) == 0) faults.push_back(s.name + " was raised but is not shown");
    }
    void dismiss(Screen& s) override {
        ++requests;
        if (shown.erase(&s) == 0) faults.push_back(s.name + " was dismissed but is not shown");
    }
    void controlChanged(Screen& s, const Control& c) override {
        ++requests;
        if (shown.count(&s) == 0) faults.push_back(c.fullName() + " of " + s.name + " changed on a screen not shown");
    }
    void showMessageBox(const ui::MessageBox&) override {
        ++requests;
        if (whileBoxIsUp) whileBoxIsUp();
    }
    bool launchCalculator() override {
        ++requests;
        return calculatorStarts;
    }
    void quit() override {
        ++requests;
        quitCalled = true;
        // Emptied so that, once the desktop has ended, check expects nothing shown.
        shown.clear();
    }
};

// One run of the program, from the title screen to its end.
class Program {
public:
    // Notes in the report, when given, every screen shown and every handler run.
    explicit Program(const ui::Registry& registry, Report* report = nullptr) : registry_(registry), report_(report) {
        // Every showing resets the screen's right-answer flag, so a reopened question counts as
        // unanswered; screens that are not questions get an entry too, which check ignores.
        host.onPresent = [this](Screen& s) {
            rightAnswerGiven[s.name] = false;
            if (report_ != nullptr) report_->screensShown.insert(s.name);
        };
        // The hook is set before this open, so the title screen's own showing is seen by it.
        desktop.open(kTitleScreen);
    }

    const ui::Registry& registry_;
    SoakHost host;
    // Declared after registry_ and host because its initialiser uses both, and members are
    // initialised in declaration order.
    ui::Desktop desktop{registry_, host};
    // By open question screen: whether its right answer has run since it was shown.
    std::map<std::string, bool> rightAnswerGiven;

    // The handler of a control ran.
    void ran(const std::string& screen, const std::string& control, int index) {
        if (report_ != nullptr) report_->handlersRun.insert(screen + " " + fullName(control, index));
        const auto* q = dynamic_cast<const quizzes::QuestionScreen*>(desktop.screen(screen));
        // Only the unindexed right-answer control sets the flag; ticks arrive with index -1.
        if (q != nullptr && index < 0 && control == q->rightAnswerName()) rightAnswerGiven[screen] = true;
    }

    // The button an access key reaches: the first shown, enabled button whose
    // caption marks that letter.
    const Control* accessKeyTarget(const std::string& screen, char letter) const {
        const Screen* s = desktop.screen(screen);
        if (s == nullptr) return nullptr;
        const Control* target = nullptr;
        s->forEachControl([&](const Control& c) {
            // The caption's key is compared with the letter in upper case, so 'c' and 'C' find the
            // same button; perform uses the result to predict which handler pressAccessKey runs.
            if (target == nullptr && c.kind == Kind::Button && c.isEnabled && s->isShown(c) &&
                ui::accessKey(c.caption) == std::toupper(static_cast<unsigned char>(letter))) {
                target = &c;
            }
        });
        return target;
    }

    bool isDead(const Event& e) const {
        const Screen* s = desktop.screen(e.screen);
        // A screen or control that is not there is not dead, so perform's dead case skips the
        // event instead of failing.
        if (s == nullptr) return false;
        const Control* c = s->find(e.control, e.index);
        if (c == nullptr) return false;
        // A timer is dead only while its interval is zero or less; any other control is dead when
        // it is not clickable, disabled, or hidden directly or through a container.
        if (c->kind == Kind::Timer) return c->interval <= 0;
        return !clickable(*c) || !c->isEnabled || !s->isShown(*c);
    }

    // Everything an event could change: the open screens, every control's
    // state, and the count of what the host was asked.
    std::string state() const {
        std::ostringstream out;
        // One section per open screen, each control's flags, place, interval and picture included;
        // two states are equal only if nothing an event can touch differs.
        out << host.requests << (desktop.ended() ? " ended" : "");
        for (const std::string& name : desktop.openScreens()) {
            const Screen* s = desktop.screen(name);
            out << '|' << name;
            s->forEachControl([&](const Control& c) {
                out << ';' << c.fullName() << c.isVisible << c.isEnabled << c.isChecked << ',' << c.rect.left << ','
                    << c.rect.top << ',' << c.rect.width << ',' << c.rect.height << ',' << c.interval;
                if (c.picture) out << ',' << c.picture->id << ',' << c.picture->sourceX << ',' << c.picture->sourceY;
            });
        }
        return out.str();
    }

    std::optional<Failure> check() const {
        // Faults the host noted come first, because after one the shown set no longer reflects the
        // host's requests.
        if (!host.faults.empty()) return Failure{kRuleShown, host.faults.front()};
        const std::vector<std::string> names = desktop.openScreens();
        std::set<std::string> seen;
        std::set<const Screen*> open;
        for (const std::string& name : names) {
            if (!seen.insert(name).second) return Failure{kRuleOneInstance, name + " is open twice"};
            const Screen* s = desktop.screen(name);
            open.insert(s);
            if (!registry_.has(name)) return Failure{kRuleLayout, name + " is open but not registered"};
            if (s->name != name) return Failure{kRuleLayout, name + " is open under the name " + s->name};
            if (s->place.width <= 0 || s->place.height <= 0) return Failure{kRuleLayout, name + " has no size"};
        }
        // Compares addresses: a screen that is open but was never presented, or was presented and
        // not dismissed after closing, both fail here.
        if (open != host.shown) {
            return Failure{kRuleShown, "open: " + join(names) + "; shown: " + join(shownNames())};
        }
        if (desktop.ended()) {
            // After the end, nothing may be open and quit must have been called.
            if (!names.empty() || !host.quitCalled) {
                return Failure{kRuleRunning, "the program ended but left screens open or shown"};
            }
        } else if (!desktop.isOpen(kTitleScreen) && !desktop.isOpen(kMainWindow)) {
            return Failure{kRuleRunning, "open: " + join(names)};
        }
        for (const std::string& name : names) {
            const auto* q = dynamic_cast<const quizzes::QuestionScreen*>(desktop.screen(name));
            if (q == nullptr) continue;
            const Control* right = q->find(q->rightAnswerName());
            const Control* forward = q->find(q->forwardButtonName());
            if (right == nullptr) return Failure{kRuleForward, name + " has no right answer button"};
            if (forward == nullptr) return Failure{kRuleForward, name + " has no forward button"};
            if (!right->isEnabled) return Failure{kRuleRightAnswer, name + ": " + right->fullName() + " is disabled"};
            // A question missing from the map counts as unanswered.
            const bool given = rightAnswerGiven.count(name) != 0 && rightAnswerGiven.at(name);
            if (forward->isEnabled != given) {
                const std::string state = forward->isEnabled ? " is enabled" : " is disabled";
                return Failure{kRuleForward, name + ": " + forward->fullName() + state + " but the right answer " +
                                                 right->fullName() + " was " + (given ? "given" : "not given")};
            }
        }
        return std::nullopt;
    }

private:
    Report* report_;

    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (const Screen* s : host.shown) out.push_back(s->name);
        // host.shown is ordered by address, so the names are sorted to keep the message stable
        // from run to run.
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::string join(const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
        // An empty list reads "nothing" rather than an empty string in the message.
        return out.empty() ? "nothing" : out;
    }
};

std::optional<Failure> nothingMayChange(const Program& p, const std::string& before, bool ran,
                                        const std::string& what) {
    // A handler that ran fails even if it changed nothing.
    if (ran) return Failure{kRuleDead, what + " ran a handler"};
    if (p.state() != before) return Failure{kRuleDead, what + " changed something"};
    return std::nullopt;
}

// Runs one event on the program. Chooses the ticks during boxes when
// `choose` is given (and notes them in the event), else replays the event's own.
std::optional<Failure> perform(Program& p, Event& e, const std::function<std::vector<Timer>(Program&)>& choose) {
    // box counts the boxes shown during this event and indexes the recorded ticks when replaying;
    // inBox stops a box shown by a tick from ticking again.
    std::size_t box = 0;
    bool inBox = false;
    p.host.calculatorStarts = e.calculatorStarts;
    // Clears the hook on every way out of perform, exceptions included, so the lambda, which holds
    // references to these locals, is never called after they are gone.
    struct Unhook {
        SoakHost& host;
        ~Unhook() { host.whileBoxIsUp = nullptr; }
    } unhook{p.host};
    p.host.whileBoxIsUp = [&] {
        if (inBox) return;  // a box over a box: no more ticks
        std::vector<Timer> ticks;
        if (choose) {
            ticks = choose(p);
            // Stored in the event itself, empty lists too, so that each box of a later replay
            // lines up with the ticks chosen for it.
            e.ticksDuringBoxes.push_back(ticks);
        } else if (box < e.ticksDuringBoxes.size()) {
            // In a replay that shows more boxes than were recorded, the extra boxes get no ticks.
            ticks = e.ticksDuringBoxes[box];
        }
        ++box;
        inBox = true;
        for (const Timer& t : ticks) {
            if (p.desktop.tick(t.screen, t.timer)) p.ran(t.screen, t.timer, -1);
        }
        inBox = false;
    };
    try {
        switch (e.action) {
        case Action::Click:
            if (p.desktop.click(e.screen, e.control, e.index)) p.ran(e.screen, e.control, e.index);
            break;
        case Action::Dead: {
            // In a replay the control may have come alive: then the event is left out.
            if (!p.isDead(e)) break;
            // isDead returned true, so both the screen and the control exist here.
            const Control* c = p.desktop.screen(e.screen)->find(e.control, e.index);
            const bool isTimer = c->kind == Kind::Timer;
            const std::string before = p.state();
            const bool ran =
                isTimer ? p.desktop.tick(e.screen, e.control) : p.desktop.click(e.screen, e.control, e.index);
            if (auto f = nothingMayChange(p, before, ran, e.text())) return f;
            break;
        }
        case Action::Key: {
            const Control* target = p.accessKeyTarget(e.screen, e.letter);
            if (target == nullptr) {
                const std::string before = p.state();
                const bool ran = p.desktop.pressAccessKey(e.screen, e.letter);
                const std::string what = e.text() + ", which no shown, enabled button has";
                if (auto f = nothingMayChange(p, before, ran, what)) return f;
            } else {
                // Copied before the press, since the handler it runs may change or close the
                // screen that owns the control.
                const std::string name = target->name;
                const int index = target->index;
                if (p.desktop.pressAccessKey(e.screen, e.letter)) p.ran(e.screen, name, index);
            }
            break;
        }
        case Action::Tick:
            if (p.desktop.tick(e.screen, e.control)) p.ran(e.screen, e.control, -1);
            break;
        case Action::CloseBox: {
            const Screen* s = p.desktop.screen(e.screen);
            // On a screen without a close box, a close request must do nothing; its result is
            // treated as a handler having run.
            if (s != nullptr && !s->controlBox) {
                const std::string before = p.state();
                const bool closed = p.desktop.requestClose(e.screen);
                if (auto f = nothingMayChange(p, before, closed, e.text() + ", a screen without a close box")) return f;
            } else {
                // With a close box any outcome is allowed; the rules checked afterwards judge it.
                p.desktop.requestClose(e.screen);
            }
            break;
        }
        case Action::Open:
            // May name a screen that is open already, which is how the one-instance rule gets
            // tested.
            p.desktop.open(e.screen);
            break;
        }
    } catch (const std::exception& x) {
        // An exception ends the event as a failure before check runs.
        return Failure{kRuleNoException, e.text() + ": " + x.what()};
    } catch (...) {
        return Failure{kRuleNoException, e.text() + ": an exception of no standard type"};
    }
    return p.check();
}

// --- choosing events ----------------------------------------------------------

class Chooser {
public:
    // The seed fixes every later choice, given the same sequence of program states.
    Chooser(const ui::Registry& registry, std::uint64_t seed) : registry_(registry), rng_(seed) {}

    Event next(const Program& p) {
        const std::vector<std::string> open = p.desktop.openScreens();
        Event e;
        e.calculatorStarts = chance(80);
        // About 3 events in 100 open a random registered screen, as does every event while nothing
        // is open.
        if (open.empty() || chance(3)) return openAny();
        e.screen = pick(open);
        const Screen& s = *p.desktop.screen(e.screen);
        std::vector<const Control*> live, dead, running;
        std::string letters;
        s.forEachControl([&](const Control& c) {
            // Running timers can be ticked; stopped timers, controls that cannot be clicked, and
            // disabled or hidden ones are all dead targets. Letters come from every button,
            // disabled or hidden ones too, so a key may reach nothing.
            if (c.kind == Kind::Timer) (c.interval > 0 ? running : dead).push_back(&c);
            else if (clickable(c) && c.isEnabled && s.isShown(c)) live.push_back(&c);
            else dead.push_back(&c);
            if (c.kind == Kind::Button && ui::accessKey(c.caption) != 0) letters += ui::accessKey(c.caption);
        });
        // Ranges fall through when their list is empty: with no running timer, a roll of 5 becomes
        // a dead click if any dead control exists, else a key. 22 to 31 is a key, 32 to 37 a close
        // request, the rest a click, and with no live control that turns into a close request.
        const int roll = between(0, 99);
        if (roll < 12 && !running.empty()) return with(e, Action::Tick, *pick(running));
        if (roll < 22 && !dead.empty()) return with(e, Action::Dead, *pick(dead));
        if (roll < 32) {
            e.action = Action::Key;
            // About one key in five, and every key when no button has one, is a random capital
            // letter.
            e.letter = letters.empty() || chance(20) ? static_cast<char>('A' + between(0, 25)) : pick(letters);
            return e;
        }
        if (roll < 38) {
            e.action = Action::CloseBox;
            return e;
        }
        if (!live.empty()) return with(e, Action::Click, *pick(live));
        e.action = Action::CloseBox;
        return e;
    }

    // The timers that tick while a box is up: none, mostly.
    std::vector<Timer> ticksDuringBox(const Program& p) {
        std::vector<Timer> running;
        for (const std::string& name : p.desktop.openScreens()) {
            p.desktop.screen(name)->forEachControl([&](const Control& c) {
                if (c.kind == Kind::Timer && c.interval > 0) running.push_back({name, c.name});
            });
        }
        std::vector<Timer> ticks;
        while (!running.empty() && chance(30) && ticks.size() < 3) ticks.push_back(pick(running));
        return ticks;
    }

private:
    Event openAny() {
        Event e;
        e.action = Action::Open;
        e.screen = pick(registry_.names());
        return e;
    }
    static Event with(Event e, Action action, const Control& c) {
        e.action = action;
        e.control = c.name;
        e.index = c.index;
        return e;
    }
    // Both bounds are inclusive, as in std::uniform_int_distribution.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(int percent) { return between(0, 99) < percent; }
    template <class List>
    auto pick(const List& list) -> std::decay_t<decltype(list[0])> {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(list.size()) - 1))];
    }

    const ui::Registry& registry_;
    std::mt19937_64 rng_;
};

// --- reducing ---------------------------------------------------------------------

// Delta debugging: leaves out ever smaller parts of the sequence for as long
// as what is left still breaks the same rule from a fresh start.
std::vector<Event> reduce(const ui::Registry& registry, std::vector<Event> events, const std::string& rule) {
    // Only a failure of the same rule counts; a shorter sequence that breaks another rule is not
    // kept.
    const auto fails = [&](const std::vector<Event>& candidate) {
        const auto f = replay(registry, candidate);
        return f && f->rule == rule;
    };
    if (!fails(events)) return events;  // not reproducible from a fresh start: keep all
    std::size_t parts = 2;
    int replays = 0;
    // The replay limit bounds the time spent; when it is reached, the result may be longer than
    // needed.
    while (events.size() >= 2 && replays < 5000) {
        // Rounded up: 10 events in 4 parts give chunks of 3, trying without [0,3), [3,6), [6,9)
        // and [9,10).
        const std::size_t chunk = (events.size() + parts - 1) / parts;
        bool removed = false;
        for (std::size_t start = 0; start < events.size(); start += chunk) {
            const auto from = events.begin() + static_cast<std::ptrdiff_t>(start);
            const auto to = events.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size()));
            std::vector<Event> rest(events.begin(), from);
            rest.insert(rest.end(), to, events.end());
            ++replays;
            if (fails(rest)) {
                events = std::move(rest);
                // After a removal, one part fewer (never under 2), and the search begins again
                // from the first chunk.
                parts = std::max<std::size_t>(parts - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            // When parts reach the event count, each chunk is a single event and none could be
            // removed, so the sequence is as short as this search gets; otherwise the granularity
            // doubles, capped at the count.
            if (parts >= events.size()) break;
            parts = std::min(parts * 2, events.size());
        }
    }
    // Then the details of each event that the failure does not need: the
    // calculator that did not start, the ticks while a box was up.
    for (Event& e : events) {
        // Each event's extras are reset on their own and restored if the failure then disappears.
        const Event kept = e;
        e.calculatorStarts = true;
        e.ticksDuringBoxes.clear();
        if (!fails(events)) e = kept;
    }
    return events;
}

std::size_t handlersWired(const ui::Registry& registry) {
    std::size_t count = 0;
    ui::RecordingHost host;
    ui::Desktop desktop(registry, host);
    for (const std::string& name : registry.names()) {
        // Built straight from the registry without being opened, so no load runs; the count is the
        // denominator of "handlers wired ran" in the report.
        const auto screen = registry.build(name, desktop);
        screen->forEachControl([&](const Control& c) {
            if ((clickable(c) || c.kind == Kind::Timer) && screen->handlerFor(c.name, c.index) != nullptr) ++count;
        });
    }
    return count;
}

const char* actionText(Action a) {
    switch (a) {
    case Action::Click: return "click";
    case Action::Dead: return "dead click";
    case Action::Key: return "key";
    case Action::Tick: return "tick";
    case Action::CloseBox: return "close box";
    case Action::Open: return "open";
    }
    return "?";
}

}  // namespace

std::string Event::text() const {
    std::string out = std::string(actionText(action)) + " " + screen;
    if (!control.empty()) out += " " + fullName(control, index);
    // letter is written as chosen, in lower or upper case.
    if (action == Action::Key) out += std::string(" Alt+") + letter;
    if (!calculatorStarts) out += " [no calculator starts]";
    for (const auto& ticks : ticksDuringBoxes) {
        if (ticks.empty()) continue;
        out += " [while the box is up:";
        for (const Timer& t : ticks) out += " tick " + t.screen + " " + t.timer;
        out += "]";
    }
    return out;
}

std::string Report::text() const {
    std::ostringstream out;
    out << "soak: seed " << seed << ", " << events << " events in " << programRuns << " runs of the program, "
        << screensShown.size() << " screens shown, " << handlersRun.size() << " of the " << handlersWired
        << " handlers wired ran\n";
    if (!failure) return out.str();
    out << "RULE BROKEN at event " << failedAt << ": " << failure->rule << "\n  " << failure->detail << "\n"
        << "the " << original.size() << " events since the program started reduce to these " << reduced.size()
        << ", from a fresh start:\n";
    for (std::size_t i = 0; i < reduced.size(); ++i) out << "  " << i + 1 << ". " << reduced[i].text() << "\n";
    return out.str();
}

std::optional<Failure> replay(const ui::Registry& registry, std::vector<Event> events) {
    // Replays from a fresh program, without a report and without a chooser, so the recorded ticks
    // are used; events is a copy, so the caller's list stays untouched.
    auto program = std::make_unique<Program>(registry);
    if (auto f = program->check()) return f;
    for (Event& e : events) {
        // Starts a new program whenever the desktop ends, as run does, so the indices of a reduced
        // sequence still match.
        if (program->desktop.ended()) program = std::make_unique<Program>(registry);
        if (auto f = perform(*program, e, nullptr)) return f;
    }
    return std::nullopt;
}

Report run(const ui::Registry& registry, std::uint64_t seed, long events) {
    Report report;
    report.seed = seed;
    report.handlersWired = handlersWired(registry);
    Chooser chooser(registry, seed);
    const auto chooseTicks = [&](Program& p) { return chooser.ticksDuringBox(p); };
    std::unique_ptr<Program> program;
    std::vector<Event> sinceStart;
    const auto start = [&]() -> std::optional<Failure> {
        // sinceStart is cleared, so a failing sequence holds only events since this program began,
        // which is what replay needs from a fresh start.
        program = std::make_unique<Program>(registry, &report);
        ++report.programRuns;
        sinceStart.clear();
        return program->check();
    };
    std::optional<Failure> failure = start();
    while (!failure && report.events < events) {
        if (program->desktop.ended()) {
            failure = start();
            if (failure) break;
        }
        sinceStart.push_back(chooser.next(*program));
        ++report.events;
        failure = perform(*program, sinceStart.back(), chooseTicks);
    }
    if (failure) {
        report.failure = failure;
        // Counts every event of all runs up to and including the failing one.
        report.failedAt = report.events;
        report.original = sinceStart;
        report.reduced = reduce(registry, sinceStart, failure->rule);
    }
    return report;
}

}  // namespace soak
