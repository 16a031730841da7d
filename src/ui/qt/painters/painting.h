#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <string>
#include <vector>

#include "ui/colour.h"
#include "ui/picture.h"
#include "ui/qt/drawing/colours.h"

// What the painters of every family of pictures share: the colours, the fonts,
// text as shapes, the small monitor of the icons, and the families' tables.
namespace ondivar::painters::painting {

// The colours the pictures share, as the view shows the layouts' colours.
inline const QColor kLightGrey = view::toQColor(ui::colours::lightGrey);
inline const QColor kDarkGrey = view::toQColor(ui::colours::darkGrey);
inline const QColor kDarkerGrey = view::toQColor(ui::colours::darkerGrey);
inline const QColor kBlack = view::toQColor(ui::colours::black);
inline const QColor kWhite = view::toQColor(ui::colours::white);
inline const QColor kRed = view::toQColor(ui::colours::red);
inline const QColor kBlue = view::toQColor(ui::colours::blue);
inline const QColor kCyan = view::toQColor(ui::colours::cyan);
inline const QColor kMagenta = view::toQColor(ui::colours::magenta);
inline const QColor kYellow = view::toQColor(ui::colours::yellow);
inline const QColor kNavy = view::toQColor(ui::colours::navy);
inline const QColor kTeal = view::toQColor(ui::colours::teal);
inline const QColor kMaroon = view::toQColor(ui::colours::maroon);

// The pictures use the fonts the view loads from their files, so that they
// look the same whatever the desktop's font configuration offers: whoever
// paints loads them first (view::installFonts, which view::setUp runs).
QFont sans(int pixels, bool bold = true);
QFont serif(int pixels, bool bold = true);

QPainterPath textPath(const QString& text, const QFont& f);
// The path scaled, keeping its proportions, and centred in the box, by its ink.
QPainterPath fitted(const QPainterPath& path, const QRectF& box);
// The path stretched to fill the box exactly, by its ink.
QPainterPath stretched(const QPainterPath& path, const QRectF& box);

// A letter centred in the box, by its ink, with a one-pixel shadow unless the
// shadow colour is invalid.
void paintLetter(QPainter& p, const QString& letter, const QRectF& box, const QFont& f, const QColor& face,
                 const QColor& shadow);

// A polygon filled with one colour, smoothed, without outline.
void fillPolygon(QPainter& p, const QPolygonF& polygon, const QColor& colour);
// A crisp one-pixel line from pixel to pixel, both ends included.
void pixelLine(QPainter& p, QPoint from, QPoint to, const QColor& colour);

// A small monitor on a transparent ground: a grey casing, a neck and a foot.
// Returns the glass, where each icon draws what the monitor shows.
QRect paintMonitor(QPainter& p, const QColor& glass);

// The whole picture painted at the device pixel ratio: at ratio 2 the image
// has twice as many pixels each way and says so through its devicePixelRatio.
// A null image for a picture that no family paints. Needs the QGuiApplication
// (text needs the font database).
QImage paintPicture(const ui::Picture& whole, qreal ratio);

// A picture's painter: paints the whole picture in its own pixels (the
// painter is scaled for other ratios). Each family lists its pictures by the
// ids of the list of every embedded picture.
using PaintFunction = void (*)(QPainter&);
struct Painter {
    std::string id;
    PaintFunction paint;
};
std::vector<Painter> titlePictures();  // title_pictures.cpp: the title screen's pictures
std::vector<Painter> iconPictures();   // icon_pictures.cpp: window and topic icons
std::vector<Painter> pagePictures();   // page_pictures.cpp: the pictures of the pages

}  // namespace ondivar::painters::painting
