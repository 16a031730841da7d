// The circles of the circle and disc lessons, probed in pixels at the pixel
// ratio the test runs at (ctest runs it at 1 and at 2): along every ray from
// the centre the teal border lies where the circle's radius puts it, with no
// gap and no flattened stretch, so that the circle is round and closed.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <numbers>

#include "screens.h"
#include "ui/qt/set_up.h"
#include "ui/qt/pixels.h"
#include "ui/qt/screen_window.h"
#include "ui/recording_host.h"
#include "places.h"

using namespace ondivar;

namespace {

bool isTeal(QColor c) { return c.red() < 60 && std::abs(c.green() - 0x80) < 40 && std::abs(c.blue() - 0x80) < 40; }

}  // namespace

class TestCircles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { view::setUp(); }

    void circle_is_round_and_closed_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("axesInFront");  // lines drawn in front of the circle where they meet it
        QTest::newRow("Cercle") << "Cercle" << false;
        QTest::newRow("Disque, its diameter and radius in front") << "Disque" << true;
    }
    void circle_is_round_and_closed() {
        QFETCH(QString, screen);
        QFETCH(bool, axesInFront);
        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open(screen.toStdString());
        ui::Screen& s = *desktop.screen(screen.toStdString());
        const ui::Control& circle = *s.find("Shape1");
        QCOMPARE(circle.shapeKind, ui::ShapeKind::Circle);
        auto window = view::createWindow(s, desktop);
        const QImage image = window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // The largest circle centred in the control's box, in the window's pixels.
        const QRect box = view::toPixels(circle.rect);
        const QPoint container = testing_places::placeInWindow(*window, s, circle).topLeft() -
                                 view::placeOf(circle).topLeft();
        const QPointF centre = QPointF(container + box.topLeft()) + QPointF(box.width() / 2.0, box.height() / 2.0);
        const double radius = std::min(box.width(), box.height()) / 2.0;
        const double width = circle.borderWidth;

        for (int degrees = 0; degrees < 360; degrees += 5) {
            if (axesInFront && degrees % 90 == 0) continue;
            // The teal pixels along the ray, from well inside the ring to well outside it.
            const double a = degrees * std::numbers::pi / 180;
            double inner = 1e9, outer = -1;
            for (double r = radius - width - 6; r <= radius + 6; r += 0.25 / ratio) {
                const QPoint device(int(std::floor((centre.x() + r * std::cos(a)) * ratio)),
                                    int(std::floor((centre.y() - r * std::sin(a)) * ratio)));
                if (!isTeal(image.pixelColor(device))) continue;
                inner = std::min(inner, r);
                outer = std::max(outer, r);
            }
            const QString where = QStringLiteral("at %1°: ").arg(degrees);
            QVERIFY2(outer >= 0, qPrintable(where + "no border"));
            QVERIFY2(inner >= radius - width - 1 && outer <= radius + 1,
                     qPrintable(where + QStringLiteral("border from %1 to %2 pixels from the centre, radius %3")
                                            .arg(inner).arg(outer).arg(radius)));
        }
    }
};

QTEST_MAIN(TestCircles)
#include "tst_circles.moc"
