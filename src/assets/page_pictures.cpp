#include "assets/painting.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QTransform>

#include <cstdint>
#include <utility>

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

// A colour of a picture, written as the layouts write colours: &H00BBGGRR&.
QColor colour(std::uint32_t code) { return view::toQColor(ui::Colour{code}); }

// Text whose ink runs from `left` to `right`, on the baseline.
void textBetween(QPainter& p, const QString& text, const QFont& f, qreal left, qreal right, qreal baseline,
                 const QColor& c) {
    const QPainterPath path = textPath(text, f);
    const QRectF ink = path.boundingRect();
    QTransform t;
    t.translate(left, baseline);
    t.scale((right - left) / ink.width(), 1);
    t.translate(-ink.left(), 0);
    p.fillPath(t.map(path), c);
}

// ---- The menu picture -----------------------------------------------------

const QColor kMenuGround = colour(0x00535353);
const QColor kMenuText = colour(0x00F0CAA6);  // light blue

// A menu title or entry, its first letter underlined as an access key.
void menuText(QPainter& p, const QString& text, qreal left, qreal baseline, const QColor& c) {
    const QFont f = sans(12, false);
    p.fillPath(textPath(text, f).translated(left, baseline), c);
    const qreal first = QFontMetricsF(f).horizontalAdvance(text.left(1));
    p.fillRect(QRectF(left, baseline + 2, first, 1), c);
}

// A menu title whose ink runs from `left` to `right`, its first letter underlined.
void menuTitle(QPainter& p, const QString& text, qreal left, qreal right, const QColor& c) {
    const QFont f = sans(12, false);
    textBetween(p, text, f, left, right, 32, c);
    const QRectF ink = textPath(text.left(1), f).boundingRect();
    p.fillRect(QRectF(left, 34, ink.width() * (right - left) / textPath(text, f).boundingRect().width(), 1), c);
}

// An open menu's list: a grey frame with a black shadow, its entries 16
// pixels apart from y 43.
void menuList(QPainter& p, const QRect& box, const QStringList& entries) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(box.left() + 2, box.bottom() + 1, box.width(), 2), kBlack);
    p.fillRect(QRect(box.right() + 1, box.top() + 2, 2, box.height()), kBlack);
    p.setPen(colour(0x00A8A8A8));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < entries.size(); ++i) menuText(p, entries[i], box.left() + 8, 43 + 16 * i + 10, kMenuText);
}

// A note in a slanted hand, its lines filling the box, and the thin straight
// pointers from the note to what it explains.
void note(QPainter& p, const QStringList& lines, const QRectF& box, const QColor& c,
          std::initializer_list<std::pair<QPointF, QPointF>> pointers) {
    QFont f = serif(14, false);
    f.setItalic(true);
    QPainterPath text;
    for (int i = 0; i < lines.size(); ++i) text.addText(0, i * 16.0, f, lines[i]);
    p.fillPath(stretched(text, box), c);
    p.setPen(QPen(c, 1));
    for (const auto& [from, to] : pointers) p.drawLine(from, to);
}

// The menu help picture: the program's window with its menu bar and four
// menus open at once, and coloured notes that say what each menu does.
void paintMenuPicture(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 540, 260), kMenuGround);
    // The title bar, a small program icon at its left end.
    p.fillRect(QRect(0, 0, 540, 19), kNavy);
    p.fillRect(QRect(3, 2, 15, 12), kLightGrey);
    p.fillRect(QRect(5, 4, 11, 8), kBlue);
    p.fillRect(QRect(7, 14, 7, 3), kLightGrey);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(textPath(QStringLiteral("Ondivar 96. V. 1.00. - Menu."), sans(12, true)).translated(24, 14), kYellow);

    // The menu bar, "Sujets" open.
    menuText(p, QStringLiteral("Sujets"), 7, 32, kWhite);
    menuTitle(p, QStringLiteral("Calcul"), 75, 109, kMenuText);
    menuTitle(p, QStringLiteral("Unités"), 144, 177, kMenuText);
    menuTitle(p, QStringLiteral("Volumes"), 213, 257, kMenuText);
    menuTitle(p, QStringLiteral("A propos"), 293, 341, kMenuText);
    menuTitle(p, QStringLiteral("Aide"), 377, 401, kMenuText);
    menuTitle(p, QStringLiteral("Extra"), 460, 488, kMenuText);

    // The open menus.
    menuList(p, QRect(0, 37, 167, 191),
             {QStringLiteral("Le carré"), QStringLiteral("Le rectangle"), QStringLiteral("Le losange"), QString(),
              QStringLiteral("Le trapèze"), QStringLiteral("Les triangles"), QStringLiteral("Le triangle rectangle"),
              QStringLiteral("Le triangle isocèle"), QStringLiteral("Le triangle équilatéral"),
              QStringLiteral("Le cercle, le disque")});
    menuText(p, QStringLiteral("Le parallélogramme"), 8, 43 + 16 * 3 + 10, kWhite);  // the entry being chosen
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(colour(0x00A8A8A8));
    p.drawLine(4, 204, 162, 204);
    p.setRenderHint(QPainter::Antialiasing, true);
    menuText(p, QStringLiteral("Quitter"), 8, 212 + 10, kMenuText);
    menuList(p, QRect(242, 37, 104, 57),
             {QStringLiteral("Programme"), QStringLiteral("Contenu"), QStringLiteral("Auteur")});
    menuList(p, QRect(349, 37, 93, 70),
             {QStringLiteral("Convention"), QStringLiteral("Menu"), QStringLiteral("EAO"), QStringLiteral("QCM")});
    menuList(p, QRect(453, 37, 82, 38), {QStringLiteral("Angles"), QStringLiteral("Parodie")});

    // The notes.
    note(p, {QStringLiteral("Cliques ici"), QStringLiteral("pour voir le"), QStringLiteral("dessin des"),
             QStringLiteral("volumes.")},
         QRectF(181, 49, 53, 49), kCyan, {{QPointF(222, 48), QPointF(233, 36)}});
    note(p, {QStringLiteral("Cliques sur «Unités» pour l'affichage du tableau.")}, QRectF(209, 125, 223, 9),
         view::toQColor(ui::colours::green), {{QPointF(207, 128), QPointF(170, 36)}});
    note(p, {QStringLiteral("Cliques sur «Calcul» pour charger la calculatrice.")}, QRectF(209, 148, 227, 10),
         kYellow, {{QPointF(207, 152), QPointF(108, 36)}});
    note(p, {QStringLiteral("Cliques sur «Sujets» pour dérouler le menu et"),
             QStringLiteral("choisis une figure afin d'étudier le cours pour"),
             QStringLiteral("ensuite répondre dans le Q.C.M..")},
         QRectF(205, 183, 216, 37), kWhite, {{QPointF(203, 186), QPointF(42, 36)}, {QPointF(203, 192), QPointF(132, 98)}});
    note(p, {QStringLiteral("Cliques sur «Quitter» pour mettre"), QStringLiteral("fin au programme")},
         QRectF(40, 228, 166, 28), kMagenta, {{QPointF(72, 228), QPointF(50, 220)}});
}

}  // namespace

std::vector<Painter> pagePictures() {
    return {
        {skierIcon().id, paintSkier},
        {eyeIcon().id, paintEye},
        {menuPicture().id, paintMenuPicture},
    };
}

}  // namespace ondivar::assets::painting
