// The square lessons as drawn: what their drawing order decides, probed on
// the pixels of the rendered screens.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "lessons/lessons_screens.h"
#include "ui/desktop.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "places.h"

using namespace ondivar;

namespace {

bool isBlue(QColor c) { return c.blue() > 160 && c.red() < 100 && c.green() < 100; }
bool isWhite(QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }
bool isGrey(QColor c) {
    return qAbs(c.red() - 0xC0) < 12 && qAbs(c.green() - 0xC0) < 12 && qAbs(c.blue() - 0xC0) < 12;
}

// A lesson screen rendered offscreen, with its points given in the twips of
// the grey panel that holds the whole content.
class Rendered {
public:
    explicit Rendered(const char* screen) {
        lessons::registerScreens(registry_);
        desktop_.open(screen);
        ui::Screen* s = desktop_.screen(screen);
        if (s == nullptr) return;
        window_ = view::createWindow(*s, desktop_);
        window_->show();
        QApplication::processEvents();
        image_ = window_->grab().toImage();
        // The topic icon sits at 120,120 in the panel: it gives the panel's origin.
        const ui::Control* icon = s->find("Picture1");
        if (icon == nullptr) return;
        ok_ = true;
        origin_ = testing_places::placeInWindow(*window_, *s, *icon).topLeft() -
                  QPoint(120 / ui::kTwipsPerPixel, 120 / ui::kTwipsPerPixel);
    }

    bool ok() const { return ok_; }

    QColor at(ui::Twips x, ui::Twips y) const {
        return image_.pixelColor(origin_ + QPoint(x / ui::kTwipsPerPixel, y / ui::kTwipsPerPixel));
    }
    // How many pixels of a panel rectangle pass a test.
    template <class F>
    int count(ui::Rect r, F&& test) const {
        int n = 0;
        const QPoint from = origin_ + QPoint(r.left / ui::kTwipsPerPixel, r.top / ui::kTwipsPerPixel);
        for (int y = 0; y < r.height / ui::kTwipsPerPixel; ++y) {
            for (int x = 0; x < r.width / ui::kTwipsPerPixel; ++x) n += test(image_.pixelColor(from + QPoint(x, y)));
        }
        return n;
    }

private:
    ui::Registry registry_;
    ui::RecordingHost host_;
    ui::Desktop desktop_{registry_, host_};
    std::unique_ptr<QWidget> window_;
    QImage image_;
    QPoint origin_;
    bool ok_ = false;
};

}  // namespace

class TstSquareLessons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { view::setUp(); }

    void letterAndMarksShowInsideTheOpaqueSquare() {
        Rendered carre("carre");
        QVERIFY(carre.ok());
        // Inside the square, away from its corners, only its grey fill.
        QVERIFY(isGrey(carre.at(4920, 1800)));
        // The angle letter â of A and the mark in corner A lie in front of the square.
        QVERIFY(carre.count({3720, 600, 255, 255}, isBlue) >= 4);
        QVERIFY(carre.count({3660, 540, 75, 75}, isBlue) >= 3);  // the mark's inner edges
        // The letter ô of D and the mark in corner C, likewise.
        QVERIFY(carre.count({3720, 2760, 255, 255}, isBlue) >= 4);
        QVERIFY(carre.count({6180, 3060, 75, 75}, isBlue) >= 3);
    }

    void bisectorsStandOutAboveAbAndLeftOfDaOnly() {
        Rendered carre1("carre1");
        QVERIFY(carre1.ok());
        // eg at x 4920 from y 240, above AB (y 480); hf at y 1800 from x 3240, left of DA (x 3600).
        QVERIFY(isWhite(carre1.at(4920, 360)));
        QVERIFY(isWhite(carre1.at(3420, 1800)));
        // Nothing of them below DC (y 3135) or right of BC (x 6255).
        QVERIFY(!isWhite(carre1.at(4920, 3150)));
        QVERIFY(isGrey(carre1.at(6300, 1800)));
        // The diagonal AC runs inside the square, over its transparent inside.
        QVERIFY(isBlue(carre1.at(3900, 780)));
    }
};

QTEST_MAIN(TstSquareLessons)
#include "tst_square_lessons.moc"
