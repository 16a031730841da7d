#include "ui/qt/painters/painting.h"

#include <QPolygonF>

#include <array>
#include <utility>

#include "pictures/pictures.h"

// The window icons (small monitors showing what their window is about) and the
// topic icons of the lesson screens.
namespace ondivar::painters::painting {

namespace {

// The program icon: a monitor showing the short product name and the edition.
void paintProgramIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kNavy);
    paintLetter(p, QStringLiteral("Ondi"), QRectF(glass.left(), glass.top() + 0.5, glass.width(), 8), sans(9, true),
                kCyan, QColor());
    paintLetter(p, QStringLiteral("96"), QRectF(glass.left(), glass.top() + 9, glass.width(), 8), sans(10, true),
                kYellow, QColor());
}

// ---- Window icons ----------------------------------------------------------

// The lesson icon: a monitor showing E, A and O on red, blue and green blocks.
void paintLessonIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kBlack);
    const std::array<std::pair<QString, QColor>, 3> blocks = {
        std::pair{QStringLiteral("E"), kRed}, {QStringLiteral("A"), kBlue}, {QStringLiteral("O"), QColor(0x00, 0xA0, 0x00)}};
    for (int i = 0; i < 3; ++i) {
        const QRect block(glass.left() + i * 8, glass.top() + 3, 8, 11);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(block, blocks[static_cast<std::size_t>(i)].second);
        paintLetter(p, blocks[static_cast<std::size_t>(i)].first, block, sans(10, true), kWhite, QColor());
    }
}

// The quiz icon: a monitor showing Q, C and M in magenta, cyan and yellow on a
// chequered grey ground.
void paintQuizIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kDarkGrey);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = glass.top(); y < glass.bottom() + 1; y += 2) {
        for (int x = glass.left(); x < glass.right() + 1; x += 2) {
            if (((x - glass.left()) / 2 + (y - glass.top()) / 2) % 2 == 0) {
                p.fillRect(QRect(x, y, 2, 2).intersected(glass), kLightGrey);
            }
        }
    }
    const std::array<std::pair<QString, QColor>, 3> letters = {
        std::pair{QStringLiteral("Q"), kMagenta}, {QStringLiteral("C"), kCyan}, {QStringLiteral("M"), kYellow}};
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 3; ++i) {
        const QRectF box(glass.left() + 0.5 + i * 8, glass.top() + 3, 7, 10);
        const QPainterPath letter = stretched(textPath(letters[static_cast<std::size_t>(i)].first, sans(20, true)), box);
        p.fillPath(letter.translated(1, 1), kBlack);
        p.fillPath(letter, letters[static_cast<std::size_t>(i)].second);
    }
}

// The pages' icon: a monitor showing a small figure, a red frame crossed by a
// magenta line, a blue circle and a green diagonal.
void paintPagesIcon(QPainter& p) {
    const QRect glass = paintMonitor(p, kWhite);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect frame = glass.adjusted(3, 2, -3, -2);  // 18 x 13
    p.setPen(QPen(kRed, 1));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(QPen(kMagenta, 1));
    p.drawLine(glass.left() + 1, frame.center().y(), glass.right() - 1, frame.center().y());
    p.setPen(QPen(QColor(0x00, 0xA0, 0x00), 1));
    p.drawLine(frame.left(), frame.bottom(), frame.right(), frame.top());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlue, 1.2));
    p.drawEllipse(QPointF(frame.center().x() + 0.5, frame.center().y() + 0.5), 5, 5);
}

// ---- Topic icons: the topic's figure in blue on white ----------------------

// A lesson screen shows its topic icon in a bordered box whose inside holds
// only the top left 29x29 pixels of the 32x32 icon: each figure lies in that
// part, most of them in the 25x25 square from 2 to 26, centred on pixel 14.
const QRect kFigure(2, 2, 25, 25);
constexpr int kMiddle = 14;

void whiteGround(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 32, 32), kWhite);
}

void paintTopicSquare(QPainter& p) {  // carre: four squares parted by a white cross
    whiteGround(p);
    p.fillRect(kFigure, kBlue);
    p.fillRect(QRect(kMiddle, kFigure.top(), 1, kFigure.height()), kWhite);
    p.fillRect(QRect(kFigure.left(), kMiddle, kFigure.width(), 1), kWhite);
}

// rect: a block 28 pixels wide and 23 high halved by a white stripe two pixels
// wide; as wide as what shows but one pixel, clear of the box's dark left edge.
void paintTopicRectangle(QPainter& p) {
    whiteGround(p);
    p.fillRect(QRect(1, 3, 28, 23), kBlue);
    p.fillRect(QRect(14, 3, 2, 23), kWhite);
}

void paintTopicRhombus(QPainter& p) {  // los: a rhombus on a corner, its diagonals white
    whiteGround(p);
    fillPolygon(p, QPolygonF{{14.5, 1}, {28, 14.5}, {14.5, 28}, {1, 14.5}}, kBlue);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(kMiddle, 3, 1, 23), kWhite);
    p.fillRect(QRect(3, kMiddle, 23, 1), kWhite);
}

void paintTopicParallelogram(QPainter& p) {  // paral: two mirrored parallelograms, a chevron
    whiteGround(p);
    fillPolygon(p, QPolygonF{{2, 2}, {14, 9}, {14, 27}, {2, 20}}, kBlue);
    fillPolygon(p, QPolygonF{{15, 9}, {27, 2}, {27, 20}, {15, 27}}, kBlue);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(kMiddle, 2, 1, 25), kWhite);
}

void paintTopicTrapezium(QPainter& p) {  // trap: two trapezia on their sides, a bow tie
    whiteGround(p);
    fillPolygon(p, QPolygonF{{2, 2}, {13, 9}, {13, 20}, {2, 27}}, kBlue);
    fillPolygon(p, QPolygonF{{16, 9}, {27, 2}, {27, 27}, {16, 20}}, kBlue);
}

void paintTopicTriangles(QPainter& p) {  // triangl: a square cut by thick white diagonals
    whiteGround(p);
    p.fillRect(kFigure, kBlue);
    p.save();
    p.setClipRect(kFigure);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2, 2), QPointF(27, 27));
    p.drawLine(QPointF(27, 2), QPointF(2, 27));
    p.restore();
}

void paintTopicRightTriangle(QPainter& p) {  // tri_rect: a white rhombus and cross in a square
    whiteGround(p);
    p.fillRect(kFigure, kBlue);
    pixelLine(p, {kMiddle, 2}, {26, kMiddle}, kWhite);
    pixelLine(p, {26, kMiddle}, {kMiddle, 26}, kWhite);
    pixelLine(p, {kMiddle, 26}, {2, kMiddle}, kWhite);
    pixelLine(p, {2, kMiddle}, {kMiddle, 2}, kWhite);
    pixelLine(p, {kMiddle, 2}, {kMiddle, 26}, kWhite);
    pixelLine(p, {2, kMiddle}, {26, kMiddle}, kWhite);
}

void paintTopicIsosceles(QPainter& p) {  // tri_iso: a square crossed by thin white diagonals
    whiteGround(p);
    p.fillRect(kFigure, kBlue);
    pixelLine(p, {2, 2}, {26, 26}, kWhite);
    pixelLine(p, {26, 2}, {2, 26}, kWhite);
}

void paintTopicEquilateral(QPainter& p) {  // tri_equi: a triangle standing on its base
    whiteGround(p);
    // A base of 26 pixels and the height of an equilateral triangle, 22.5.
    fillPolygon(p, QPolygonF{{14.5, 3.5}, {27.5, 26}, {1.5, 26}}, kBlue);
}

void paintTopicCircle(QPainter& p) {  // cercle: a ring two pixels thick
    whiteGround(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlue, 2));
    p.drawEllipse(QPointF(14.5, 14.5), 12, 12);
    p.setPen(Qt::NoPen);
}

void paintTopicDisc(QPainter& p) {  // disque: a disc with a white dot at its centre
    whiteGround(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(14.5, 14.5), 13, 13);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(14.5, 14.5), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

std::vector<Painter> iconPictures() {
    return {
        {pictures::programIcon().id, paintProgramIcon},
        {pictures::lessonIcon().id, paintLessonIcon},
        {pictures::quizIcon().id, paintQuizIcon},
        {pictures::pagesIcon().id, paintPagesIcon},
        {pictures::topicIcon("carre").id, paintTopicSquare},
        {pictures::topicIcon("rect").id, paintTopicRectangle},
        {pictures::topicIcon("los").id, paintTopicRhombus},
        {pictures::topicIcon("paral").id, paintTopicParallelogram},
        {pictures::topicIcon("trap").id, paintTopicTrapezium},
        {pictures::topicIcon("triangl").id, paintTopicTriangles},
        {pictures::topicIcon("tri_rect").id, paintTopicRightTriangle},
        {pictures::topicIcon("tri_iso").id, paintTopicIsosceles},
        {pictures::topicIcon("tri_equi").id, paintTopicEquilateral},
        {pictures::topicIcon("cercle").id, paintTopicCircle},
        {pictures::topicIcon("disque").id, paintTopicDisc},
    };
}

}  // namespace ondivar::painters::painting
