// The painted pictures: the sizes the layouts count on, crisp at a desktop
// scale of 2, cells cut from the right place of the frame strip, and the
// grounds that must match what lies around them.
#include <QtTest>

#include <QImage>

#include "ui/qt/drawing/fonts.h"
#include "ui/qt/painters/painter.h"
#include "ui/qt/painters/painting.h"
#include "../every_screen.h"

using namespace ondivar;

Q_DECLARE_METATYPE(ondivar::ui::Picture)

namespace {

// Every picture of the list at each ratio, as test rows.
void addPictures(std::initializer_list<qreal> ratios) {
    QTest::addColumn<ui::Picture>("picture");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : ratios) {
        for (const ui::Picture& p : pictures::allPictures()) QTest::addRow("%s@%g", p.id.c_str(), ratio) << p << ratio;
    }
}

// The whole image as plain device pixels, to compare two images pixel for pixel.
QImage pixels(QImage image) {
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // The fonts alone, as the build's painters load them.
    void initTestCase() { view::installFonts(); }

    void sizes_data() { addPictures({1.0, 2.0, 1.5}); }

    // Every picture of the list is painted, takes the size the layouts count
    // on (auto-sized boxes, the strip's grid) and has the pixels for the ratio.
    void sizes() {
        QFETCH(ui::Picture, picture);
        QFETCH(qreal, ratio);
        const QImage image = painters::image(picture, ratio);
        QVERIFY(!image.isNull());
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(image.size(), QSize(qRound(picture.width * ratio), qRound(picture.height * ratio)));
        QCOMPARE(image.deviceIndependentSize().toSize(), QSize(picture.width, picture.height));
    }

    // At scales 1 and 2 the tutor shows the pixels the build painted: they
    // are the painter's own, so a picture looks the same at every scale.
    void embeddedAsPainted_data() { addPictures({1.0, 2.0}); }

    void embeddedAsPainted() {
        QFETCH(ui::Picture, picture);
        QFETCH(qreal, ratio);
        QCOMPARE(pixels(painters::image(picture, ratio)), pixels(painters::painting::paintPicture(picture, ratio)));
    }

    void unknownPictureIsNull() {
        QVERIFY(painters::image(ui::Picture{"skyline", 32, 32}).isNull());
        QVERIFY(painters::image(ui::Picture{"", 32, 32}).isNull());
    }

    // A cell is the part of the strip at its place, at every ratio, and no
    // two cells in a row look the same (the animation would stand still).
    void stripCells_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }

    void stripCells() {
        QFETCH(qreal, ratio);
        const ui::Picture strip = pictures::frameStrip();
        const QImage whole = pixels(painters::image(strip, ratio));
        QImage previous;
        for (int n = 0; n < 24; ++n) {
            const ui::Picture cell{strip.id, 64, 64, (n % 8) * 64, (n / 8) * 64};
            const QImage image = painters::image(cell, ratio);
            QCOMPARE(image.devicePixelRatio(), ratio);
            const int side = qRound(64 * ratio);
            QCOMPARE(pixels(image), whole.copy(qRound(cell.sourceX * ratio), qRound(cell.sourceY * ratio), side, side));
            QVERIFY2(pixels(image) != previous, qPrintable(QStringLiteral("cell %1 repeats the cell before").arg(n)));
            previous = pixels(image);
        }
    }

    // A part reaching past the picture's edge is transparent there; a size of
    // 0 runs to the edge.
    void partsAtTheEdge() {
        const QImage beyond = painters::image(ui::Picture{"emblem", 32, 32, 16, 16});
        QCOMPARE(beyond.size(), QSize(32, 32));
        QCOMPARE(beyond.pixelColor(24, 24).alpha(), 0);
        QCOMPARE(beyond.pixelColor(0, 0), painters::image(pictures::emblemIcon()).pixelColor(16, 16));

        const QImage rest = painters::image(ui::Picture{"frames", 0, 0, 448, 128});
        QCOMPARE(rest.size(), QSize(64, 64));
    }

    // The title picture lies on the title screen's light grey, edge to edge,
    // and the topic icons on the white of their boxes, with the figure in blue.
    void grounds() {
        const QImage title = painters::image(pictures::titleBitmap());
        for (const QPoint corner : {QPoint(0, 0), QPoint(467, 0), QPoint(0, 286), QPoint(467, 286)}) {
            QCOMPARE(title.pixelColor(corner), QColor(0xC0, 0xC0, 0xC0));
        }
        for (const ui::Picture& picture : pictures::allPictures()) {
            if (!picture.id.starts_with("topic.")) continue;
            const char* topic = picture.id.c_str();
            const QImage icon = painters::image(picture);
            QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::white));
            QCOMPARE(icon.pixelColor(31, 31), QColor(Qt::white));
            bool blue = false;
            for (int y = 0; y < 32 && !blue; ++y) {
                for (int x = 0; x < 32 && !blue; ++x) blue = icon.pixelColor(x, y) == QColor(0, 0, 255);
            }
            QVERIFY2(blue, topic);
        }
    }

    // A topic icon shows in a bordered box whose inside is smaller than the
    // icon (29 pixels of its 32 each way on the lesson screens): on every
    // screen, its figure lies wholly inside the part that shows.
    void topicFiguresLieInsideThePartThatShows() {
        int boxes = 0;
        testing_screens::forEveryScreen([&](const ui::Screen& screen, ui::Desktop&) {
            screen.forEachControl([&](const ui::Control& c) {
                if (c.kind != ui::Kind::PictureBox || !c.picture || !c.picture->id.starts_with("topic.")) return;
                ++boxes;
                const int border = c.isBordered ? ui::kPictureBoxBorder / ui::kTwipsPerPixel : 0;
                const QRect shown(0, 0, c.rect.width / ui::kTwipsPerPixel - 2 * border,
                                  c.rect.height / ui::kTwipsPerPixel - 2 * border);
                const QImage icon = painters::image(*c.picture);
                for (int y = 0; y < icon.height(); ++y) {
                    for (int x = 0; x < icon.width(); ++x) {
                        if (icon.pixelColor(x, y) == QColor(Qt::white) || shown.contains(x, y)) continue;
                        QFAIL(qPrintable(QString("%1 on %2: figure at %3,%4, outside the %5x%6 pixels that show")
                                             .arg(c.picture->id.c_str(), screen.name.c_str()).arg(x).arg(y)
                                             .arg(shown.width()).arg(shown.height())));
                    }
                }
            });
        });
        QVERIFY(boxes > 0);
    }

    // The pages' pictures: the chart's two frames, white on its edge and dark
    // grey three pixels in, round its grey ground; the menu picture's navy
    // title bar over its dark grey ground; the eye on a transparent ground.
    void pagePictureGrounds() {
        const QImage chart = painters::image(pictures::volumesChart());
        QCOMPARE(chart.pixelColor(0, 0), QColor(0xFC, 0xFC, 0xFC));
        QCOMPARE(chart.pixelColor(639, 349), QColor(0xFC, 0xFC, 0xFC));
        QCOMPARE(chart.pixelColor(3, 3), QColor(0x54, 0x54, 0x54));
        QCOMPARE(chart.pixelColor(636, 346), QColor(0x54, 0x54, 0x54));
        QCOMPARE(chart.pixelColor(10, 10), QColor(0xA8, 0xA8, 0xA8));

        const QImage menu = painters::image(pictures::menuPicture());
        QCOMPARE(menu.pixelColor(539, 0), QColor(0x00, 0x00, 0x80));
        QCOMPARE(menu.pixelColor(539, 259), QColor(0x53, 0x53, 0x53));

        const QImage eye = painters::image(pictures::eyeIcon());
        QCOMPARE(eye.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(eye.pixelColor(31, 31).alpha(), 0);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
