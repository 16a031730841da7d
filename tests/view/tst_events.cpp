// The real host: windows, access keys, the menu bar, close boxes, timers.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <stdexcept>

#include "pictures/pictures.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "view_fixtures.h"

using namespace ondivar;
using fixtures::runs;

Q_DECLARE_METATYPE(ondivar::ui::Control)

class TestEvents : public QObject {
    Q_OBJECT

    std::unique_ptr<view::QtHost> host;
    std::unique_ptr<ui::Desktop> desktop;

    QWidget* open(const std::string& screen) {
        desktop->open(screen);
        QWidget* window = host->window(screen);
        if (window != nullptr) {
            window->activateWindow();
            [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
        }
        return window;
    }
    QAction* action(QWidget* window, const char* name) { return window->findChild<QAction*>(name); }

private slots:
    void initTestCase() { view::setUp(); }

    void init() {
        runs.clear();
        host = std::make_unique<view::QtHost>();
        desktop = std::make_unique<ui::Desktop>(fixtures::registry(), *host);
    }
    void cleanup() {
        desktop.reset();
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void window_follows_the_screen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("inside");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<bool>("fixedSize");
        QTest::newRow("fixed dialog with a close box") << "plain" << QRect(74, 98, 200, 100) << false << true << false << true;
        QTest::newRow("no caption, no control box: no title bar") << "bare" << QRect(143, 108, 200, 100) << true << false << false << true;
        QTest::newRow("minimise button where asked") << "ticker" << QRect(100, 100, 200, 100) << false << true << true << true;
    }
    void window_follows_the_screen() {
        QFETCH(QString, screen);
        QFETCH(QRect, inside);
        QFETCH(bool, frameless);
        QFETCH(bool, closeBox);
        QFETCH(bool, minimise);
        QFETCH(bool, fixedSize);
        QWidget* window = open(screen.toStdString());
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->geometry(), inside);
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), frameless);
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize() == window->maximumSize(), fixedSize);
    }

    void access_key_presses_only_a_button_that_can_take_it_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("enabled and shown") << int(Qt::Key_G) << "Go" << 1;
        QTest::newRow("the letter after a single &, not after &&") << int(Qt::Key_R) << "Amp" << 1;
        QTest::newRow("&& is no access key") << int(Qt::Key_Q) << "Amp" << 0;
        QTest::newRow("disabled") << int(Qt::Key_O) << "Off" << 0;
        QTest::newRow("hidden") << int(Qt::Key_H) << "Ghost" << 0;
        QTest::newRow("in a hidden picture box") << int(Qt::Key_I) << "Inner" << 0;
    }
    void access_key_presses_only_a_button_that_can_take_it() {
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(int, clicks);
        QWidget* window = open("keys");
        auto* target = window->findChild<QPushButton*>(button);
        QVERIFY(target != nullptr);
        QSignalSpy clicked(target, &QPushButton::clicked);
        QTest::keyClick(window, Qt::Key(key), Qt::AltModifier);
        // A button pressed by its access key clicks some 100 ms later.
        if (clicks > 0) {
            QTRY_COMPARE(clicked.count(), clicks);
        } else {
            QTest::qWait(300);
            QCOMPARE(clicked.count(), 0);
        }
        QCOMPARE(runs["keys." + button.toStdString()], clicks);
    }

    void button_text_shows_one_ampersand_for_two() {
        QWidget* window = open("keys");
        auto* amp = window->findChild<QPushButton*>("Amp");
        QCOMPARE(amp->text(), QStringLiteral("Q && &R"));  // Qt draws "Q & R", R underlined
    }

    void changes_reach_the_widgets() {
        QWidget* window = open("keys");
        ui::Screen& keys = *desktop->screen("keys");
        auto* off = window->findChild<QPushButton*>("Off");
        auto* inner = window->findChild<QPushButton*>("Inner");
        QVERIFY(!off->isEnabled());
        keys.setEnabled("Off", true);
        QVERIFY(off->isEnabled());
        QVERIFY(!inner->isVisible());
        keys.setVisible("Shut", true);
        QVERIFY(inner->isVisible());
        keys.move("Go", 1500, 900);
        QCOMPARE(window->findChild<QPushButton*>("Go")->pos(), QPoint(100, 60));
        // A picture clip shows nothing: a change of one has nothing to mirror.
        QVERIFY_THROWS_NO_EXCEPTION(view::updateControl(*window, ui::pictureClip("Clip", 3, 8, pictures::frameStrip())));
    }

    // A change that the window cannot show is a fault of the tutor's own: it
    // fails as loudly as the model's faults, never passes in silence. Keys
    // holds a button in a picture box of its own widget, Layers controls in
    // picture boxes that it draws.
    void a_change_the_window_does_not_show_fails_loudly_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<ui::Control>("control");
        QTest::newRow("a label it does not hold") << "keys" << ui::label("Stray", {150, 150, 600, 255});
        QTest::newRow("a button it does not hold") << "keys" << ui::button("Stray", "Stray", {150, 150, 975, 375});
        QTest::newRow("another index of a button it holds")
            << "keys" << ui::button("Go", "&Go", {150, 150, 975, 375}).at(1);
        QTest::newRow("a shape neither it nor its picture boxes hold")
            << "layers" << ui::shape("Stray", {150, 1200, 600, 600});
        QTest::newRow("a menu entry its bar does not have") << "menus" << ui::menuEntry("MnuTrois", "Trois");
        QTest::newRow("its screen's timer, which the host runs") << "ticker" << ui::timer("Timer1", 40);
    }
    void a_change_the_window_does_not_show_fails_loudly() {
        QFETCH(QString, screen);
        QFETCH(ui::Control, control);
        QWidget* window = open(screen.toStdString());
        QVERIFY(window != nullptr);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, view::updateControl(*window, control));
    }

    void menu_bar_mirrors_the_menu_entries() {
        QWidget* window = open("menus");
        auto* main = qobject_cast<QMainWindow*>(window);
        QVERIFY(main != nullptr);
        QVERIFY(main->isMaximized());
        const QList<QAction*> bar = main->menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QStringLiteral("Sujets"));
        QVERIFY(bar[0]->menu() != nullptr);
        QCOMPARE(bar[0]->menu()->actions().size(), 3);
        QVERIFY(bar[0]->menu()->actions()[1]->isSeparator());
        // An empty caption is an empty slot that does nothing.
        QVERIFY(bar[1]->text().isEmpty());
        QVERIFY(!bar[1]->isEnabled());
        // An entry without items is a command on the bar.
        QCOMPARE(bar[2]->menu(), nullptr);
        bar[2]->trigger();
        QCOMPARE(runs["menus.MnuCmd"], 1);
    }

    void menu_bar_overflow_button_shows_the_style_s_arrow() {
        // The arrow is read when the button is first drawn: the same pixels.
        auto* main = qobject_cast<QMainWindow*>(open("menus"));
        QVERIFY(main != nullptr);
        auto* overflow = main->menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(overflow != nullptr);
        auto* style = qobject_cast<QProxyStyle*>(overflow->style());
        QVERIFY(style != nullptr);
        const QIcon arrow = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!arrow.isNull());
        QCOMPARE(overflow->icon().pixmap(16).toImage(), arrow.pixmap(16).toImage());
    }

    void check_mark_is_the_model_s() {
        QWidget* window = open("menus");
        QAction* un = action(window, "MnuUn");
        QAction* deux = action(window, "MnuDeux");
        QVERIFY(!un->isChecked());
        // A handler that leaves the mark alone: the click does not set it.
        deux->trigger();
        QCOMPARE(runs["menus.MnuDeux"], 1);
        QVERIFY(!deux->isChecked());
        // A handler that puts it on; a second click leaves it on.
        un->trigger();
        QVERIFY(un->isChecked());
        un->trigger();
        QVERIFY(un->isChecked());
        QVERIFY(desktop->screen("menus")->find("MnuUn")->isChecked);
    }

    void close_box_asks_the_model_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("stays");
        QTest::newRow("with a close box: the screen closes") << "plain" << false;
        QTest::newRow("without one: nothing happens") << "bare" << true;
    }
    void close_box_asks_the_model() {
        QFETCH(QString, screen);
        QFETCH(bool, stays);
        open("keys");  // another screen stays open, so the program goes on
        QPointer<QWidget> window = open(screen.toStdString());
        window->close();
        QCOMPARE(desktop->isOpen(screen.toStdString()), stays);
        QCOMPARE(window->isVisible(), stays);
        if (!stays) QTRY_VERIFY(window.isNull());  // deleted once back in the event loop
        QVERIFY(!desktop->ended());
    }

    void timer_ticks_while_its_interval_is_above_zero() {
        open("ticker");
        QTRY_VERIFY(runs["ticker.Timer1"] >= 2);
        fixtures::Ticker::next = 0;
        desktop->click("ticker", "Set");
        const int stopped = runs["ticker.Timer1"];
        QTest::qWait(200);
        QCOMPARE(runs["ticker.Timer1"], stopped);
        // Set again: the first tick comes one whole interval later.
        fixtures::Ticker::next = 500;
        desktop->click("ticker", "Set");
        QTest::qWait(250);
        QCOMPARE(runs["ticker.Timer1"], stopped);
        QTRY_COMPARE_WITH_TIMEOUT(runs["ticker.Timer1"], stopped + 1, 2000);
    }

    void timer_stops_with_its_screen() {
        open("ticker");
        QTRY_VERIFY(runs["ticker.Timer1"] >= 1);
        open("keys");
        desktop->close("ticker");
        const int closed = runs["ticker.Timer1"];
        QTest::qWait(200);
        QCOMPARE(runs["ticker.Timer1"], closed);
    }

    void a_screen_without_taskbar_button_stays_in_front_of_the_main_window() {
        QWidget* main = open("menus");
        QWidget* plain = open("plain");
        QWidget* keys = open("keys");
        QCOMPARE(plain->windowHandle()->transientParent(), main->windowHandle());
        QCOMPARE(plain->windowType(), Qt::Dialog);  // only such windows carry their transient parent on X11
        QCOMPARE(keys->windowHandle()->transientParent(), nullptr);
        QCOMPARE(keys->windowType(), Qt::Window);
    }

    // Once the main window has closed, a screen without a taskbar button
    // belongs to the screen in the taskbar that has no close box (the title
    // screen), not to another one the pupil may close: the window manager
    // minimises it and brings it back with that screen's taskbar button. So
    // does a screen opened after.
    void a_screen_without_taskbar_button_belongs_to_the_title_screen_once_the_main_window_closes() {
        QWidget* main = open("menus");
        QWidget* plain = open("plain");
        QWidget* keys = open("keys");
        QWidget* bare = open("bare");
        QCOMPARE(plain->windowHandle()->transientParent(), main->windowHandle());
        QVERIFY(desktop->requestClose("menus"));
        QCOMPARE(plain->windowHandle()->transientParent(), bare->windowHandle());
        desktop->close("plain");
        plain = open("plain");
        QCOMPARE(plain->windowHandle()->transientParent(), bare->windowHandle());
        QCOMPARE(keys->windowHandle()->transientParent(), nullptr);
    }

    // Last: ending the program asks the application to quit.
    void closing_the_last_screen_ends_the_program() {
        QPointer<QWidget> window = open("plain");
        window->close();
        QVERIFY(desktop->ended());
        QVERIFY(window.isNull() || !window->isVisible());
    }
};

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
