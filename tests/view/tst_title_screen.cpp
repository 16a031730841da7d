// The title screen drawn: wherever its heart bounces, it hides nothing and
// takes no click; its animation repaints only what moves.
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "screens.h"
#include "ui/qt/drawing/colours.h"
#include "ui/qt/pixels.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "places.h"

using namespace ondivar;

namespace {

constexpr int kTicks = 300;  // more than a whole round of the heart's field

// The places of the heart over so many ticks from the opening, in pixels.
std::vector<QRect> heartPlaces(ui::Desktop& desktop) {
    std::vector<QRect> places;
    for (int i = 0; i < kTicks; ++i) {
        desktop.tick("Animat", "Timer2");
        places.push_back(view::toPixels(desktop.screen("Animat")->placeOf("Picture2")));
    }
    return places;
}

// The parts of a window its widgets repaint, in the window's coordinates.
class PaintedParts : public QObject {
public:
    explicit PaintedParts(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
    }
    QRegion take() { return std::exchange(painted_, QRegion()); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(receiver);
            painted_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
        }
        return false;
    }

private:
    QRegion painted_;
};

}  // namespace

class TestTitleScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { view::setUp(); }

    // The screen as it opens, the heart hidden behind the animation box; then
    // wherever the heart goes, outside that box, the screen showed only its
    // light grey ground: no text of the picture, no label, badge or button.
    void the_heart_hides_nothing_data() {
        QTest::addColumn<bool>("exitMode");
        QTest::newRow("opening mode") << false;
        QTest::newRow("exit mode") << true;
    }
    void the_heart_hides_nothing() {
        QFETCH(bool, exitMode);
        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open("Animat");
        if (exitMode) {
            desktop.click("Animat", "onoff");
            desktop.requestClose("Ondivar");
        }
        ui::Screen& title = *desktop.screen("Animat");
        QCOMPARE(title.find("Label2")->isVisible, exitMode);
        const QImage screen = view::createWindow(title, desktop)->grab().toImage();
        const QRect front = view::toPixels(title.placeOf("Picture1"));
        const QRgb ground = view::toQColor(ui::colours::lightGrey).rgb();
        for (const QRect& heart : heartPlaces(desktop)) {
            for (int y = std::max(0, heart.top()); y <= std::min(screen.height() - 1, heart.bottom()); ++y) {
                for (int x = std::max(0, heart.left()); x <= std::min(screen.width() - 1, heart.right()); ++x) {
                    if (front.contains(x, y)) continue;
                    if (screen.pixel(x, y) != ground) {
                        QFAIL(qPrintable(QString("the heart at %1,%2 hides the pixel %3,%4")
                                             .arg(heart.left()).arg(heart.top()).arg(x).arg(y)));
                    }
                }
            }
        }
    }

    // Each tick of the animation repaints the heart's old and new places, or
    // the animation box, and nothing else of the window.
    void the_animation_repaints_only_what_changes() {
        view::QtHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open("Animat");
        QWidget* window = host.window("Animat");
        for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();  // the test ticks
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        PaintedParts painted(*window);
        const ui::Screen& title = *desktop.screen("Animat");
        const QRect box = testing_places::placeInWindow(*window, title, *title.find("Picture1"));
        for (int i = 0; i < 40; ++i) {
            const bool cell = i % 2 == 0;
            const QRect heartWas = view::toPixels(title.placeOf("Picture2"));
            desktop.tick("Animat", cell ? "Timer1" : "Timer2");
            QCoreApplication::processEvents();
            const QRegion changed = cell ? QRegion(box) : QRegion(heartWas) + view::toPixels(title.placeOf("Picture2"));
            const QRegion repainted = painted.take();
            QVERIFY2(!repainted.isEmpty(), "the change is not shown");
            const QRect beyond = (repainted - changed).boundingRect();
            QVERIFY2(beyond.isEmpty(), qPrintable(QString("tick %1 repaints %2x%3 at %4,%5 beyond what changed")
                                                      .arg(i).arg(beyond.width()).arg(beyond.height())
                                                      .arg(beyond.left()).arg(beyond.top())));
        }
        desktop.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Wherever the heart stands, a click on "&Ouvrir" reaches the button, and
    // the heart itself lets clicks through.
    void a_click_on_ouvrir_always_opens_the_main_window() {
        view::QtHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open("Animat");
        QWidget* window = host.window("Animat");
        const ui::Screen& title = *desktop.screen("Animat");
        auto* ouvrir = window->findChild<QPushButton*>("onoff");
        const QPoint centre = ouvrir->geometry().center();
        // The heart takes no click wherever it goes: drawn by the window, or
        // by a widget of its own that lets clicks through.
        const auto heartTakes = [&](const QPoint& at) {
            QWidget* under = window->childAt(at);
            const auto* heart = window->findChild<QWidget*>("Picture2");
            return heart != nullptr && under != nullptr && (under == heart || heart->isAncestorOf(under));
        };
        for (int i = 0; i < kTicks; ++i) {
            desktop.tick("Animat", "Timer2");
            QCOMPARE(window->childAt(centre), ouvrir);
            QVERIFY(!heartTakes(testing_places::placeInWindow(*window, title, *title.find("Picture2")).center()));
        }
        // Even thrown onto the button, the heart would let its click through:
        // listed before it, it is drawn in front of it, by a widget of its own.
        desktop.screen("Animat")->move("Picture2", 2760, 3720);
        auto* heart = window->findChild<QWidget*>("Picture2");
        QVERIFY(heart != nullptr && heart->isVisible());
        QVERIFY(heart->geometry().contains(centre));
        QCOMPARE(window->grab(heart->geometry()).toImage().convertToFormat(QImage::Format_RGB32),
                 heart->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY(!heartTakes(centre));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
        QVERIFY(desktop.isOpen("Ondivar"));
        QVERIFY(!desktop.isOpen("Animat"));
        desktop.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestTitleScreen)
#include "tst_title_screen.moc"
