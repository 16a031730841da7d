/*
 * Converts the layouts' twips to screen pixels and works out where each control sits. Rectangles
 * convert edge by edge, so rectangles that share an edge in twips also share one in pixels.
 * placeOf widens lines and shapes by their pen margin and sizes images from their picture.
 * insideOf gives the control's own area, less the border for bordered picture boxes.
 */
#include "ui/qt/pixels.h"

#include <algorithm>
#include <cmath>

namespace ondivar::view {

int toPixels(ui::Twips twips) {
    // std::lround rounds halves away from zero: one and a half pixels gives 2, and minus one and a
    // half gives -2.
    return static_cast<int>(std::lround(twips / static_cast<double>(ui::kTwipsPerPixel)));
}

QRect toPixels(const ui::Rect& rect) {
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    // Width and height come from the rounded right and bottom edges, not from a rounded size.
    return QRect(left, top, toPixels(rect.right()) - left, toPixels(rect.bottom()) - top);
}

// A border width of 0 still gives a margin of 1.
int penMargin(const ui::Control& c) { return std::max(1, c.borderWidth); }

QRect placeOf(const ui::Control& c) {
    switch (c.kind) {
    case ui::Kind::Line: {
        const QPoint a(toPixels(c.from.x), toPixels(c.from.y));
        const QPoint b(toPixels(c.to.x), toPixels(c.to.y));
        const int m = penMargin(c);
        // The ends may come in either order; the box spans both and then grows by m on every side.
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
            .adjusted(-m, -m, m, m);
    }
    case ui::Kind::Shape: {
        const int m = penMargin(c);
        return toPixels(c.rect).adjusted(-m, -m, m, m);
    }
    case ui::Kind::Image: {
        QRect r = toPixels(c.rect);
        if (c.picture && c.picture->width > 0) {
            const int border = c.isBordered ? 2 : 0;
            // The position stays that of the rectangle, while the size is the picture's own plus 2
            // each way when bordered.
            r.setSize(QSize(c.picture->width + border, c.picture->height + border));
        }
        return r;
    }
    default: return toPixels(c.rect);
    }
}

QRect insideOf(const ui::Control& c) {
    // The area starts at 0, 0, in the control's own coordinates.
    const QRect area(QPoint(0, 0), placeOf(c).size());
    if (c.kind != ui::Kind::PictureBox || !c.isBordered) return area;
    const int b = toPixels(ui::kPictureBoxBorder);
    return area.adjusted(b, b, -b, -b);
}

}  // namespace ondivar::view
