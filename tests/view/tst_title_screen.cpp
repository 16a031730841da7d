// The title screen drawn: wherever its heart bounces, it hides nothing and
// takes no click.
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "screens.h"
#include "ui/qt/colours.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/recording_host.h"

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

}  // namespace

class TestTitleScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { view::installFonts(); }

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

    // Wherever the heart stands, a click on "&Ouvrir" reaches the button, and
    // the heart itself lets clicks through.
    void a_click_on_ouvrir_always_opens_the_main_window() {
        view::QtHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open("Animat");
        QWidget* window = host.window("Animat");
        auto* ouvrir = window->findChild<QPushButton*>("onoff");
        auto* heart = window->findChild<QWidget*>("Picture2");
        const QPoint centre = ouvrir->geometry().center();
        for (int i = 0; i < kTicks; ++i) {
            desktop.tick("Animat", "Timer2");
            QCOMPARE(window->childAt(centre), ouvrir);
            QWidget* underHeart = window->childAt(heart->geometry().center());
            QVERIFY(underHeart != heart && !heart->isAncestorOf(underHeart));
        }
        // Even thrown onto the button, the heart would let its click through.
        desktop.screen("Animat")->move("Picture2", 2760, 3720);
        QVERIFY(heart->geometry().contains(centre));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
        QVERIFY(desktop.isOpen("Ondivar"));
        QVERIFY(!desktop.isOpen("Animat"));
        desktop.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestTitleScreen)
#include "tst_title_screen.moc"
