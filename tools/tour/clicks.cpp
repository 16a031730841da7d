#include "clicks.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screens.h"
#include "ui/recording_host.h"

namespace ondivar::tour {

namespace {

QString str(const std::string& s) { return QString::fromStdString(s); }

// The visible, enabled and checked states of a screen's controls, by full name.
using ControlStates = std::map<std::string, std::array<bool, 3>>;

ControlStates controlStates(const ui::Desktop& desktop, const std::string& screen) {
    ControlStates states;
    if (const ui::Screen* s = desktop.screen(screen)) {
        s->forEachControl([&](const ui::Control& c) {
            states[c.fullName()] = {c.isVisible, c.isEnabled, c.isChecked};
        });
    }
    return states;
}

// The outcome of one action on a fresh desktop where `screen` was opened, in
// front of the main window as the program shows it (the title screen and the
// main window alone; a screen whose load acts on another screen finds that
// one closed): the boxes shown, the screens opened, raised and closed, the
// calculator launches, whether the program ended, and the controls of the
// screen whose visible, enabled or checked state changed (while it stays
// open). `prepare` runs next, unrecorded, to bring the screen into the state
// the action needs (a wrong answer before the hint box, the partner screen
// open, say); `act` returns whether a handler ran.
QJsonObject recordAction(const std::string& screen, const std::function<void(ui::Desktop&)>& prepare,
                         const std::function<bool(ui::Desktop&)>& act) {
    ui::RecordingHost host;
    ui::Desktop desktop(allScreens(), host);
    if (screen != "Animat" && screen != "Ondivar") desktop.open("Ondivar");
    desktop.open(screen);
    if (prepare) prepare(desktop);
    host.clear();
    const ControlStates before = controlStates(desktop, screen);
    const bool handled = act(desktop);

    QJsonArray changed;
    for (const auto& [control, now] : controlStates(desktop, screen)) {
        const auto was = before.find(control);
        if (was == before.end() || was->second == now) continue;
        QJsonObject change{{"control", str(control)}};
        static const char* const keys[] = {"visible", "enabled", "checked"};
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (was->second[i] != now[i]) change[keys[i]] = now[i];
        }
        changed.append(change);
    }

    QJsonArray boxes, opened, raised, closed;
    for (const ui::MessageBox& box : host.boxes) {
        QJsonArray lines;
        for (const std::string& line : box.lines()) lines.append(str(line));
        boxes.append(QJsonObject{{"title", str(box.title)}, {"style", box.style.number()}, {"lines", lines}});
    }
    const auto after = [](const std::string& event, const char* verb) -> std::optional<QString> {
        const std::string prefix = std::string(verb) + " ";
        if (event.rfind(prefix, 0) != 0) return std::nullopt;
        return str(event.substr(prefix.size()));
    };
    for (const std::string& event : host.events) {
        if (auto n = after(event, "present")) opened.append(*n);
        if (auto n = after(event, "raise")) raised.append(*n);
        if (auto n = after(event, "dismiss")) closed.append(*n);
    }
    return QJsonObject{
        {"handled", handled},   {"boxes", boxes},   {"opened", opened},
        {"raised", raised},     {"closed", closed}, {"calculatorLaunches", host.calculatorLaunches},
        {"ended", desktop.ended()}, {"changed", changed},
    };
}

// A click on one control of the screen, from the screen's first state.
QJsonObject recordClick(const std::string& screen, const std::string& control, int index) {
    return recordAction(screen, nullptr, [&](ui::Desktop& d) { return d.click(screen, control, index); });
}

// The answer buttons of a question screen whose box has the given style
// (critical: wrong, exclamation: right), from its first state.
std::vector<std::string> answersWithBox(const ui::Screen& s, ui::BoxStyle style) {
    std::vector<std::string> answers;
    for (int i = 1; i <= 4; ++i) {
        const std::string answer = "Command" + std::to_string(i);
        const QJsonArray boxes = recordClick(s.name, answer, -1)["boxes"].toArray();
        if (!boxes.isEmpty() && boxes.first().toObject()["style"].toInt() == style.number()) answers.push_back(answer);
    }
    return answers;
}

// After `answer`, the click of the first button that was disabled and that the
// answer enabled: on a question screen the help button after a wrong answer,
// the forward button after the right one. Null if there is none.
QJsonValue clickUnlockedBy(const ui::Screen& s, const std::string& answer) {
    QJsonValue unlocked = QJsonValue::Null;
    s.forEachControl([&](const ui::Control& c) {
        if (!unlocked.isNull() || c.kind != ui::Kind::Button || c.isEnabled) return;
        QJsonObject o = recordAction(s.name, [&](ui::Desktop& d) { d.click(s.name, answer); },
                                     [&](ui::Desktop& d) { return d.click(s.name, c.name, c.index); });
        if (!o["handled"].toBool()) return;
        o["after"] = str(answer);
        o["control"] = str(c.name);
        o["caption"] = str(c.caption);
        unlocked = o;
    });
    return unlocked;
}

}  // namespace

void questionClicksJson(const ui::Screen& s, QJsonObject& description) {
    const std::vector<std::string> wrong = answersWithBox(s, ui::BoxStyle::critical);
    const std::vector<std::string> right = answersWithBox(s, ui::BoxStyle::exclamation);
    if (wrong.empty() && right.empty()) return;
    description["hintAfterWrongAnswer"] = wrong.empty() ? QJsonValue::Null : clickUnlockedBy(s, wrong.front());
    description["forwardAfterRightAnswer"] = right.empty() ? QJsonValue::Null : clickUnlockedBy(s, right.front());
}

QJsonArray clicksJson(const ui::Screen& s, const std::function<void(ui::Desktop&)>& prepare) {
    QJsonArray clicks;
    s.forEachControl([&](const ui::Control& c) {
        if (c.kind == ui::Kind::Button || c.kind == ui::Kind::MenuEntry) {
            QJsonObject o = recordAction(s.name, prepare,
                                         [&](ui::Desktop& d) { return d.click(s.name, c.name, c.index); });
            o["control"] = str(c.name);
            o["index"] = c.index >= 0 ? QJsonValue(c.index) : QJsonValue(QJsonValue::Null);
            o["caption"] = str(c.caption);
            clicks.append(o);
        }
    });
    return clicks;
}

}  // namespace ondivar::tour
