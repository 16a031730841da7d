/*
 * Builds Control values: each factory starts from the struct's defaults, sets name and kind, then
 * changes only what its kind needs. Layouts can chain further setters on the result. clipCell
 * turns a picture-clip control and a cell number into the part of its strip to show. accessKey and
 * shownCaption read the same ampersand markup in a caption, so the key found always belongs to the
 * letter shown underlined.
 */
#include "ui/control.h"

#include <cctype>

namespace ondivar::ui {

std::string Control::fullName() const {
    // Label9 with index 1 gives "Label9(1)"; index -1 (not in an array) gives just the name.
    return index >= 0 ? name + "(" + std::to_string(index) + ")" : name;
}

namespace {
// Shared start for every factory; all other fields keep the struct's defaults.
Control make(std::string name, Kind kind) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    return c;
}
}  // namespace

Control label(std::string name, Rect r) {
    Control c = make(std::move(name), Kind::Label);
    c.rect = r;
    return c;
}

Control line(std::string name, Point from, Point to) {
    Control c = make(std::move(name), Kind::Line);
    c.from = from;
    c.to = to;
    return c;
}

Control shape(std::string name, Rect r) {
    Control c = make(std::move(name), Kind::Shape);
    c.rect = r;
    // Shapes and images default to transparent, unlike the struct's opaque default.
    c.isOpaque = false;
    return c;
}

Control pictureBox(std::string name, Rect r) {
    Control c = make(std::move(name), Kind::PictureBox);
    c.rect = r;
    // Picture boxes and frames (below) default to bordered.
    c.isBordered = true;
    return c;
}

Control image(std::string name, Rect r) {
    Control c = make(std::move(name), Kind::Image);
    c.rect = r;
    c.isOpaque = false;
    return c;
}

Control frame(std::string name, Rect r, std::string caption) {
    Control c = make(std::move(name), Kind::Frame);
    c.rect = r;
    c.caption = std::move(caption);
    c.isBordered = true;
    return c;
}

Control button(std::string name, std::string caption, Rect r) {
    Control c = make(std::move(name), Kind::Button);
    c.caption = std::move(caption);
    c.rect = r;
    return c;
}

Control timer(std::string name, int interval) {
    Control c = make(std::move(name), Kind::Timer);
    c.interval = interval;
    // Timers and picture clips are hidden: they hold behaviour or pictures and never draw
    // themselves.
    c.isVisible = false;
    return c;
}

Control menuEntry(std::string name, std::string caption, std::vector<Control> items) {
    Control c = make(std::move(name), Kind::MenuEntry);
    c.caption = std::move(caption);
    c.children = std::move(items);
    return c;
}

Control pictureClip(std::string name, int rows, int columns, Picture strip) {
    Control c = make(std::move(name), Kind::PictureClip);
    c.rows = rows;
    c.columns = columns;
    c.picture = std::move(strip);
    c.isVisible = false;
    return c;
}

Control panelLabel(std::string name, Rect r) {
    // opaque() sets isOpaque and the back colour together.
    return label(std::move(name), r).opaque(colours::lightGrey);
}

Picture clipCell(const Control& clip, int n) {
    // A clip without a picture yields an empty Picture, and zero rows or columns return the whole
    // strip unchanged.
    Picture cell = clip.picture.value_or(Picture{});
    if (clip.rows <= 0 || clip.columns <= 0) return cell;
    // Integer division: a 120×40 strip with 3 columns and 2 rows gives 40×20 cells. Cell 4 is
    // column 1, row 1, so sourceX grows by 40 and sourceY by 20. The offsets add to the strip's
    // own source, so a strip that is itself a window keeps its place.
    const int cellWidth = cell.width / clip.columns;
    const int cellHeight = cell.height / clip.rows;
    cell.sourceX += (n % clip.columns) * cellWidth;
    cell.sourceY += (n / clip.columns) * cellHeight;
    cell.width = cellWidth;
    cell.height = cellHeight;
    return cell;
}

char accessKey(const std::string& caption) {
    // Stops one short of the end, so a trailing "&" has no letter and is ignored. An "&&" pair is
    // skipped as a literal ampersand.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // "&Quitter" gives 'Q', "A && B" gives 0, and "&&&x" gives 'X'.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

std::string shownCaption(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A lone "&", including a trailing one, is dropped; "Q&&R" shows as "Q&R".
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace ondivar::ui
