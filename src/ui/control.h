#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/colour.h"
#include "ui/font.h"
#include "ui/geometry.h"
#include "ui/picture.h"

namespace ondivar::ui {

enum class Kind { Label, Line, Shape, PictureBox, Image, Frame, Button, Timer, MenuEntry, PictureClip };

enum class Align { Left = 0, Right = 1, Centre = 2 };

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

enum class BorderStyle { Transparent = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4, DashDotDot = 5, InsideSolid = 6 };

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7
};

// The border a bordered picture box draws inside its rectangle, on each side.
inline constexpr Twips kPictureBoxBorder = 2 * kTwipsPerPixel;

// One element of a screen. Layouts build controls with the functions below and
// chain the setters, giving only what differs from the kind's defaults:
//
//   label("Label13", {2760, 3720, 4455, 255}).colour(colours::green).text("...")
struct Control {
    std::string name;
    int index = -1;  // member of a control array when >= 0: Label9(1)
    Kind kind = Kind::Label;

    Rect rect;          // place and size in the container's inside
    Point from, to;     // the two ends of a line
    std::string caption;

    Colour backColour = colours::buttonFace;
    Colour foreColour = colours::windowText;  // text, line or shape border colour
    Colour fillColour = colours::black;
    Align alignment = Align::Left;
    bool isOpaque = true;
    bool isBordered = false;
    std::optional<Font> ownFont;  // none: the container's font
    // A label whose text ends at a place of its figure: the top right corner
    // of its last line, in the container's inside, as a line's ends are.
    std::optional<Point> lastLineEnd;
    bool isVisible = true;
    bool isEnabled = true;
    bool isChecked = false;

    ShapeKind shapeKind = ShapeKind::Rectangle;
    BorderStyle borderStyle = BorderStyle::Solid;
    int borderWidth = 1;  // pixels
    FillStyle fillStyle = FillStyle::Transparent;

    std::optional<Picture> picture;
    bool autoSize = false;
    int interval = 0;  // timer, milliseconds
    int rows = 0;      // picture-clip grid
    int columns = 0;

    std::vector<Control> children;  // picture box, frame, menu entry

    // The name as handlers and the tour write it: "Label9(1)" or "Command3".
    std::string fullName() const;

    Control& at(int arrayIndex) { index = arrayIndex; return *this; }
    Control& text(std::string s) { caption = std::move(s); return *this; }
    Control& colour(Colour c) { foreColour = c; return *this; }
    Control& back(Colour c) { backColour = c; return *this; }
    Control& font(const Font& f) { ownFont = f; return *this; }
    Control& lastLineEndingAt(Point corner) { lastLineEnd = corner; return *this; }
    Control& centred() { alignment = Align::Centre; return *this; }
    Control& rightAligned() { alignment = Align::Right; return *this; }
    Control& transparent() { isOpaque = false; return *this; }
    Control& opaque(Colour c) { isOpaque = true; backColour = c; return *this; }
    Control& bordered(bool on = true) { isBordered = on; return *this; }
    Control& hidden() { isVisible = false; return *this; }
    Control& disabled() { isEnabled = false; return *this; }
    Control& kindOf(ShapeKind k) { shapeKind = k; return *this; }
    Control& style(BorderStyle s) { borderStyle = s; return *this; }
    Control& width(int pixels) { borderWidth = pixels; return *this; }
    Control& filled(Colour c, FillStyle s = FillStyle::Solid) { fillColour = c; fillStyle = s; return *this; }
    Control& showing(Picture p) { picture = std::move(p); return *this; }
    Control& autoSized() { autoSize = true; return *this; }
    Control& holding(std::vector<Control> inner) { children = std::move(inner); return *this; }
};

Control label(std::string name, Rect r);
Control line(std::string name, Point from, Point to);
Control shape(std::string name, Rect r);
Control pictureBox(std::string name, Rect r);
Control image(std::string name, Rect r);
Control frame(std::string name, Rect r, std::string caption);
Control button(std::string name, std::string caption, Rect r);
Control timer(std::string name, int interval);
Control menuEntry(std::string name, std::string caption, std::vector<Control> items = {});
Control pictureClip(std::string name, int rows, int columns, Picture strip);

// A label on the grey panel that covers the lesson, question and page screens:
// opaque, its back colour the panel's light grey.
Control panelLabel(std::string name, Rect r);

// The cell n of a picture-clip control, numbered row by row from the top left.
Picture clipCell(const Control& clip, int n);

// The access key of a caption: the letter after a single "&", upper-cased; 0 if none.
char accessKey(const std::string& caption);
// The caption as shown: "&&" becomes "&", a lone "&" disappears.
std::string shownCaption(const std::string& caption);

}  // namespace ondivar::ui
