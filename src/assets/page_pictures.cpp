#include "assets/painting.h"

#include <QPolygonF>

#include "assets/pictures.h"

// The pictures of the pages.
namespace ondivar::assets::painting {

namespace {

void fillPolygon(QPainter& p, const QPolygonF& polygon, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(polygon);
    p.setBrush(Qt::NoBrush);
}

// The angles page's icon: a skier going down a snowy slope, mountains behind
// and a yellow sun in a blue sky.
void paintSkier(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 32, 32), QColor(0x30, 0x80, 0xFF));
    p.setRenderHint(QPainter::Antialiasing, true);
    // The sun.
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(7, 6.5), 4, 4);
    // The mountains, grey with snowy tops.
    fillPolygon(p, QPolygonF{{-2, 22}, {9, 11}, {16, 17}, {23, 8}, {34, 19}, {34, 24}, {-2, 24}},
                QColor(0x70, 0x70, 0x90));
    fillPolygon(p, QPolygonF{{6, 14}, {9, 11}, {12, 14}, {10, 13}, {8, 14.5}}, kWhite);
    fillPolygon(p, QPolygonF{{19.5, 12}, {23, 8}, {27, 12}, {24.5, 11}, {22, 12.5}}, kWhite);
    // The slope, from the upper right down to the lower left, with its shade.
    fillPolygon(p, QPolygonF{{34, 12}, {34, 34}, {-2, 34}, {-2, 27}}, kWhite);
    fillPolygon(p, QPolygonF{{34, 24}, {34, 34}, {10, 34}}, QColor(0xC8, 0xD8, 0xF0));
    // The skier, leaning forward down the slope: skis, legs, red jacket, head,
    // a pole; all within the part a bordered box of 495 twips shows.
    p.translate(-1.5, -3.5);
    p.setPen(QPen(kBlack, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 27.5), QPointF(19, 23.5));    // the skis
    p.drawLine(QPointF(21, 16), QPointF(18.5, 25));     // the pole
    p.setPen(QPen(kNavy, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 20.5), QPointF(12, 25.5));  // the legs
    p.drawLine(QPointF(14.5, 20.5), QPointF(15, 24.5));
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 20), QPointF(17.5, 15.5));  // the jacket
    p.setPen(QPen(kRed, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 16.5), QPointF(20.5, 18));  // an arm
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xC0, 0x90));
    p.drawEllipse(QPointF(18.5, 13), 1.7, 1.7);
    p.setBrush(Qt::NoBrush);
}

// The help pages' icon: a wide-open eye, dark blue iris and black lashes, on a
// transparent ground.
void paintEye(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath white;
    white.moveTo(2, 17);
    white.cubicTo(8, 7, 24, 7, 30, 17);
    white.cubicTo(24, 26, 8, 26, 2, 17);
    p.fillPath(white, kWhite);
    // The iris, its pupil and a glint, within the white.
    p.save();
    p.setClipPath(white);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(QPointF(16, 16.5), 6.5, 6.5);
    p.setBrush(QColor(0x20, 0x40, 0xC0));
    p.drawEllipse(QPointF(16, 16.5), 4.5, 4.5);
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(16, 16.5), 2.5, 2.5);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(17.5, 14.5), 1.2, 1.2);
    p.restore();
    // The lids and, along the upper one, the lashes.
    p.setPen(QPen(kBlack, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(white);
    p.setPen(QPen(kBlack, 1.3, Qt::SolidLine, Qt::RoundCap));
    const QPointF lashes[][2] = {{{6, 12.5}, {3.5, 9}},  {{9.5, 10.3}, {8, 6}},    {{13, 9.3}, {12.5, 4.5}},
                                 {{16, 9.3}, {16, 4}},   {{19, 9.3}, {19.5, 4.5}}, {{22.5, 10.3}, {24, 6}},
                                 {{26, 12.5}, {28.5, 9}}};
    for (const auto& lash : lashes) p.drawLine(lash[0], lash[1]);
}

}  // namespace

std::vector<Painter> pagePictures() {
    return {
        {skierIcon().id, paintSkier},
        {eyeIcon().id, paintEye},
    };
}

}  // namespace ondivar::assets::painting
