// The keyboard on real screens: the focus and its frame when a screen opens,
// Tab in reading order, Return and the keypad's Enter, and the focus given
// back when a message box closes.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "screens.h"
#include "ui/qt/set_up.h"
#include "ui/qt/qt_host.h"

using namespace ondivar;

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<view::QtHost> host;
    std::unique_ptr<ui::Desktop> desktop;

    QWidget* open(const std::string& screen) {
        desktop->open(screen);
        QWidget* window = host->window(screen);
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
        return window;
    }
    static QString focused() {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w->objectName() : QString();
    }
    // Closes the message box that the next event shows, as soon as it is up.
    static void closeTheNextBox() {
        QTimer::singleShot(50, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    }

private slots:
    void initTestCase() { view::setUp(); }
    void init() {
        host = std::make_unique<view::QtHost>();
        desktop = std::make_unique<ui::Desktop>(allScreens(), *host);
    }
    void cleanup() {
        desktop->endProgram();
        desktop.reset();
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first answer holds the focus as the question opens, and shows it:
    // drawn with the focus it differs from itself drawn without.
    void a_screen_opens_with_its_first_button_focused_and_framed() {
        QWidget* window = open("qcarre");
        auto* first = window->findChild<QPushButton*>("Command1");
        QCOMPARE(focused(), QStringLiteral("Command1"));
        const QImage withFocus = first->grab().toImage();
        window->findChild<QPushButton*>("Command2")->setFocus();
        QVERIFY2(first->grab().toImage() != withFocus, "the focused button shows no focus frame");
    }

    // Tab: the answers from left to right, then the bottom row's enabled
    // buttons from left to right, and round again; Shift+Tab goes back.
    void tab_goes_through_the_buttons_in_reading_order() {
        QWidget* window = open("qcarre");
        const QStringList order{"Command2", "Command3", "Command4", "Command7", "Command5", "Command1"};
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focused(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("Command5"));
        (void)window;
    }

    // Return and the keypad's Enter answer with the focused button (here the
    // first, wrong, answer: its box, then the hint unlocked); the box gives
    // the focus back to the question, on the next button, the answer being
    // now disabled.
    void return_and_enter_press_the_focused_button_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void return_and_enter_press_the_focused_button() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget* window = open("qcarre");
        QCOMPARE(focused(), QStringLiteral("Command1"));
        closeTheNextBox();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const ui::Screen& question = *desktop->screen("qcarre");
        QVERIFY(!question.find("Command1")->isEnabled);
        QVERIFY(question.find("Command8")->isEnabled);  // "&Au secours !"
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(focused(), QStringLiteral("Command2"));
    }

    // A box shown from a button that stays enabled gives the focus back to that very button.
    void a_message_box_gives_the_focus_back_to_its_button() {
        QWidget* window = open("carre");
        auto* dico = window->findChild<QPushButton*>("Command3");
        dico->setFocus();
        closeTheNextBox();
        QTest::keyClick(dico, Qt::Key_Space);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), dico);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
