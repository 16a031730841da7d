/*
 * Turns one screen into a JSON object. windowJson writes the window's own fields, then each
 * top-level control through controlJson, which recurses into child controls. The small text
 * helpers map each enum value to a fixed English word. The other helpers turn rects, points, fonts
 * and pictures into nested objects. controlJson picks which properties to write from the control's
 * kind alone, so a timer, for one, gets no place, colours or font.
 */
#include "description.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <string>

namespace ondivar::tour {

namespace {

QString str(const std::string& s) { return QString::fromStdString(s); }

QString colourText(ui::Colour c) {
    // The width 8, base 16 and '0' fill pad the value to eight hex digits, and toUpper capitalises
    // them, so a value of 255 becomes "&H000000FF&".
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
    // A value outside the listed cases gives an empty string; the same holds for each of the enum
    // helpers below.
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
    // An absent picture is written as JSON null rather than being left out, so the key is always
    // present in the output.
    if (!p) return QJsonValue::Null;
    QJsonObject o{{"id", str(p->id)}, {"width", p->width}, {"height", p->height}};
    // The source offset is written only when either coordinate is nonzero, and then both are
    // written: (0, 0) adds no keys, while (0, 5) adds sourceX 0 and sourceY 5.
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
    // A negative index is written as null, so "index" is present on every control.
    o["index"] = c.index >= 0 ? QJsonValue(c.index) : QJsonValue(QJsonValue::Null);

    // Timers, menu entries, picture clips and lines get no "place" rectangle; lines instead get
    // their "from" and "to" end points just below.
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
        // The font is asked of the screen with the control, rather than read from a field of the
        // control.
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
    // Of all the kinds, only menu entries record their checked state here.
    if (k == Kind::MenuEntry) o["checked"] = c.isChecked;
    // Visible and enabled are written for every kind, after the kind-specific properties.
    o["visible"] = c.isVisible;
    o["enabled"] = c.isEnabled;

    if (!c.children.empty()) {
        QJsonArray inner;
        for (const ui::Control& child : c.children) inner.append(controlJson(screen, child));
        // Children are described with the same screen, so their fonts are also resolved through
        // it. A menu entry's children go under "items" and any other kind's under "controls". A
        // control with no children gets neither key.
        o[k == Kind::MenuEntry ? "items" : "controls"] = inner;
    }
    return o;
}

}  // namespace

// The window's fields come first and its controls last; icon and picture are null when the screen
// has none.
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
    // Top-level controls are kept in the order of s.controls, and each one carries its own nested
    // children.
    for (const ui::Control& c : s.controls) controls.append(controlJson(s, c));
    o["controls"] = controls;
    return o;
}

}  // namespace ondivar::tour
