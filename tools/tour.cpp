// The screen tour: every screen of the tutor as it first shows, as a picture
// (<name>.png) and as a description (<name>.json) of its window, its controls
// in layout order and what a click on each of its buttons and menu entries
// does (on a lesson screen of a pair also with the partner open; on a question
// screen also the help button after a wrong answer, which shows the hint box,
// and the forward button after the right answer). Lets anyone look over all
// the screens at once, and compare them with their layouts without starting
// the tutor.
//
// Places and sizes are in twips, as the layouts write them; colours are
// written &H........& as the layouts write them.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "screens.h"
#include "shell/topics.h"
#include "ui/desktop.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"

namespace {

using namespace ondivar;

QString str(const std::string& s) { return QString::fromStdString(s); }

QString colourText(ui::Colour c) {
    return QStringLiteral("&H%1&").arg(c.value, 8, 16, QLatin1Char('0')).toUpper();
}

QString kindText(ui::Kind k) {
    switch (k) {
    case ui::Kind::Label: return QStringLiteral("label");
    case ui::Kind::Line: return QStringLiteral("line");
    case ui::Kind::Shape: return QStringLiteral("shape");
    case ui::Kind::PictureBox: return QStringLiteral("picture box");
    case ui::Kind::Image: return QStringLiteral("image");
    case ui::Kind::Frame: return QStringLiteral("frame");
    case ui::Kind::Button: return QStringLiteral("command button");
    case ui::Kind::Timer: return QStringLiteral("timer");
    case ui::Kind::MenuEntry: return QStringLiteral("menu entry");
    case ui::Kind::PictureClip: return QStringLiteral("picture clip");
    }
    return {};
}

QString borderText(ui::Border b) {
    switch (b) {
    case ui::Border::None: return QStringLiteral("none");
    case ui::Border::FixedSingle: return QStringLiteral("fixed single");
    case ui::Border::Sizable: return QStringLiteral("sizable");
    case ui::Border::FixedDialog: return QStringLiteral("fixed dialog");
    }
    return {};
}

QString alignText(ui::Align a) {
    switch (a) {
    case ui::Align::Left: return QStringLiteral("left");
    case ui::Align::Right: return QStringLiteral("right");
    case ui::Align::Centre: return QStringLiteral("centre");
    }
    return {};
}

QString shapeText(ui::ShapeKind s) {
    switch (s) {
    case ui::ShapeKind::Rectangle: return QStringLiteral("rectangle");
    case ui::ShapeKind::Square: return QStringLiteral("square");
    case ui::ShapeKind::Oval: return QStringLiteral("oval");
    case ui::ShapeKind::Circle: return QStringLiteral("circle");
    case ui::ShapeKind::RoundedRectangle: return QStringLiteral("rounded rectangle");
    case ui::ShapeKind::RoundedSquare: return QStringLiteral("rounded square");
    }
    return {};
}

QString borderStyleText(ui::BorderStyle s) {
    switch (s) {
    case ui::BorderStyle::Transparent: return QStringLiteral("transparent");
    case ui::BorderStyle::Solid: return QStringLiteral("solid");
    case ui::BorderStyle::Dash: return QStringLiteral("dash");
    case ui::BorderStyle::Dot: return QStringLiteral("dot");
    case ui::BorderStyle::DashDot: return QStringLiteral("dash-dot");
    case ui::BorderStyle::DashDotDot: return QStringLiteral("dash-dot-dot");
    case ui::BorderStyle::InsideSolid: return QStringLiteral("inside solid");
    }
    return {};
}

QString fillText(ui::FillStyle s) {
    switch (s) {
    case ui::FillStyle::Solid: return QStringLiteral("solid");
    case ui::FillStyle::Transparent: return QStringLiteral("transparent");
    case ui::FillStyle::Horizontal: return QStringLiteral("horizontal");
    case ui::FillStyle::Vertical: return QStringLiteral("vertical");
    case ui::FillStyle::UpwardDiagonal: return QStringLiteral("upward diagonal");
    case ui::FillStyle::DownwardDiagonal: return QStringLiteral("downward diagonal");
    case ui::FillStyle::Cross: return QStringLiteral("cross");
    case ui::FillStyle::DiagonalCross: return QStringLiteral("diagonal cross");
    }
    return {};
}

QJsonObject rectJson(const ui::Rect& r) {
    return {{"left", r.left}, {"top", r.top}, {"width", r.width}, {"height", r.height}};
}

QJsonObject pointJson(const ui::Point& p) { return {{"x", p.x}, {"y", p.y}}; }

QJsonObject fontJson(const ui::Font& f) {
    return {{"face", str(f.face)}, {"points", f.points}, {"bold", f.bold}, {"italic", f.italic}};
}

QJsonValue pictureJson(const std::optional<ui::Picture>& p) {
    if (!p) return QJsonValue::Null;
    QJsonObject o{{"id", str(p->id)}, {"width", p->width}, {"height", p->height}};
    if (p->sourceX != 0 || p->sourceY != 0) {
        o["sourceX"] = p->sourceX;
        o["sourceY"] = p->sourceY;
    }
    return o;
}

// One control with the properties its kind uses, and what it holds.
QJsonObject controlJson(const ui::Screen& screen, const ui::Control& c) {
    using ui::Kind;
    const Kind k = c.kind;
    QJsonObject o{{"name", str(c.name)}, {"kind", kindText(k)}};
    o["index"] = c.index >= 0 ? QJsonValue(c.index) : QJsonValue(QJsonValue::Null);

    const bool placed = k != Kind::Timer && k != Kind::MenuEntry && k != Kind::PictureClip && k != Kind::Line;
    if (placed) o["place"] = rectJson(c.rect);
    if (k == Kind::Line) {
        o["from"] = pointJson(c.from);
        o["to"] = pointJson(c.to);
    }
    if (k == Kind::Label || k == Kind::Button || k == Kind::Frame || k == Kind::MenuEntry) {
        o["caption"] = str(c.caption);
    }
    if (k == Kind::Label || k == Kind::Line || k == Kind::Shape || k == Kind::Frame || k == Kind::Button) {
        o["foreColour"] = colourText(c.foreColour);
    }
    if (k == Kind::Label || k == Kind::Shape || k == Kind::PictureBox || k == Kind::Frame || k == Kind::Button) {
        o["backColour"] = colourText(c.backColour);
    }
    if (k == Kind::Label || k == Kind::Button || k == Kind::Frame || k == Kind::PictureBox) {
        o["font"] = fontJson(screen.fontOf(c));
    }
    if (k == Kind::Label) o["alignment"] = alignText(c.alignment);
    if (k == Kind::Label || k == Kind::Shape) o["opaque"] = c.isOpaque;
    if (k == Kind::Label || k == Kind::PictureBox || k == Kind::Image) o["bordered"] = c.isBordered;
    if (k == Kind::Shape) o["shape"] = shapeText(c.shapeKind);
    if (k == Kind::Line || k == Kind::Shape) {
        o["borderStyle"] = borderStyleText(c.borderStyle);
        o["borderWidth"] = c.borderWidth;
    }
    if (k == Kind::Shape) {
        o["fillStyle"] = fillText(c.fillStyle);
        o["fillColour"] = colourText(c.fillColour);
    }
    if (k == Kind::PictureBox || k == Kind::Image || k == Kind::PictureClip) o["picture"] = pictureJson(c.picture);
    if (k == Kind::PictureBox) o["autoSize"] = c.autoSize;
    if (k == Kind::PictureClip) {
        o["rows"] = c.rows;
        o["columns"] = c.columns;
    }
    if (k == Kind::Timer) o["interval"] = c.interval;
    if (k == Kind::MenuEntry) o["checked"] = c.isChecked;
    o["visible"] = c.isVisible;
    o["enabled"] = c.isEnabled;

    if (!c.children.empty()) {
        QJsonArray inner;
        for (const ui::Control& child : c.children) inner.append(controlJson(screen, child));
        o[k == Kind::MenuEntry ? "items" : "controls"] = inner;
    }
    return o;
}

QJsonObject windowJson(const ui::Screen& s) {
    QJsonObject o{
        {"name", str(s.name)},
        {"caption", str(s.caption)},
        {"place", rectJson(s.place)},
        {"border", borderText(s.border)},
        {"controlBox", s.controlBox},
        {"minButton", s.minButton},
        {"maxButton", s.maxButton},
        {"inTaskbar", s.inTaskbar},
        {"maximised", s.maximised},
        {"backColour", colourText(s.backColour)},
        {"font", fontJson(s.font)},
        {"icon", pictureJson(s.icon)},
        {"picture", pictureJson(s.picture)},
    };
    QJsonArray controls;
    for (const ui::Control& c : s.controls) controls.append(controlJson(s, c));
    o["controls"] = controls;
    return o;
}

// ---- What an action does -----------------------------------------------------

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

// On a screen whose answers show feedback boxes (the question screens and the
// quiz help page), the help button after the first wrong answer (so that the
// hint box is on record) and the forward button after the right answer.
void questionClicksJson(const ui::Screen& s, QJsonObject& description) {
    const std::vector<std::string> wrong = answersWithBox(s, ui::BoxStyle::critical);
    const std::vector<std::string> right = answersWithBox(s, ui::BoxStyle::exclamation);
    if (wrong.empty() && right.empty()) return;
    description["hintAfterWrongAnswer"] = wrong.empty() ? QJsonValue::Null : clickUnlockedBy(s, wrong.front());
    description["forwardAfterRightAnswer"] = right.empty() ? QJsonValue::Null : clickUnlockedBy(s, right.front());
}

// Every command button and menu entry of the screen, in layout order, each
// from the screen's first state after `prepare`.
QJsonArray clicksJson(const ui::Screen& s, const std::function<void(ui::Desktop&)>& prepare = nullptr) {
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

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

// The screen as it first shows, drawn by its Qt window.
QImage screenPicture(ui::Screen& screen, ui::Desktop& desktop) {
    auto window = view::createWindow(screen, desktop);
    window->show();
    QApplication::processEvents();
    QImage picture = window->grab().toImage();
    window->close();
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The view set up as the tutor's, so that texts wrap where they do there.
    view::setUp();
    const QStringList args = QApplication::arguments();
    static const char usage[] =
        "usage: ondivar96-tour OUTPUT_FOLDER\n"
        "Writes NAME.png (the screen as it first shows) and NAME.json (its window, its controls in\n"
        "layout order, and what each click does) for every screen of the tutor into OUTPUT_FOLDER.\n";
    if (args.size() == 2 && (args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (args.size() != 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "ondivar96-tour: cannot create %s\n", qPrintable(out.absolutePath()));
        return 1;
    }

    int failures = 0;
    for (const std::string& name : allScreens().names()) {
        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open(name);
        ui::Screen* screen = desktop.screen(name);
        if (screen == nullptr) {
            std::fprintf(stderr, "ondivar96-tour: %s does not stay open\n", name.c_str());
            ++failures;
            continue;
        }

        QJsonObject description = windowJson(*screen);
        description["clicks"] = clicksJson(*screen);
        questionClicksJson(*screen, description);
        const std::string partner = shell::partnerOf(name);
        if (!partner.empty()) {
            description["clicksWithPartnerOpen"] =
                clicksJson(*screen, [&](ui::Desktop& d) { d.open(partner); });
        }
        const QString base = out.filePath(str(name));
        if (!writeFile(base + ".json", QJsonDocument(description).toJson(QJsonDocument::Indented))) {
            std::fprintf(stderr, "ondivar96-tour: cannot write %s.json\n", qPrintable(base));
            ++failures;
        }
        if (!screenPicture(*screen, desktop).save(base + ".png")) {
            std::fprintf(stderr, "ondivar96-tour: cannot write %s.png\n", qPrintable(base));
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
