// The glossary boxes of the two triangles lessons as the real host shows
// them: OK and Cancel, and whichever closes the box, nothing follows.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "screens.h"
#include "ui/qt/message_dialog.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/set_up.h"

using namespace ondivar;

// Opens each triangles lesson on the real host, clicks its glossary button and, while the modal
// box is up, lets a 20 ms poll read the box's buttons and title and press OK or Cancel. The checks
// then show that the box is gone, that the lesson is the only open screen and that each of its
// buttons is still enabled. init gives every row a fresh host and desktop; cleanup ends the
// program and drops the desktop, which was made from the host, before the host.
class TestGlossaryBoxes : public QObject {
    Q_OBJECT

    std::unique_ptr<view::QtHost> host;
    std::unique_ptr<ui::Desktop> desktop;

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
        // Windows closed during the row are deleted only through posted deferred deletes, so they
        // are flushed here before the next row builds a new host.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ok_or_cancel_only_closes_the_box_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("dico");
        QTest::addColumn<int>("closer");
        QTest::newRow("triangl, OK") << "triangl" << "Command3" << int(QDialogButtonBox::Ok);
        QTest::newRow("triangl, Cancel") << "triangl" << "Command3" << int(QDialogButtonBox::Cancel);
        QTest::newRow("triangl1, OK") << "triangl1" << "Command4" << int(QDialogButtonBox::Ok);
        QTest::newRow("triangl1, Cancel") << "triangl1" << "Command4" << int(QDialogButtonBox::Cancel);
    }
    void ok_or_cancel_only_closes_the_box() {
        QFETCH(QString, screen);
        QFETCH(QString, dico);
        QFETCH(int, closer);
        const std::string name = screen.toStdString();
        desktop->open(name);
        QWidget* window = host->window(name);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The box is modal: look at it and press one of its buttons once it is up.
        QDialogButtonBox::StandardButtons buttons;
        QString title;
        QTimer poll;
        // Runs inside the box's own event loop; it waits until the active modal widget is a
        // MessageDialog, then stops so the box is handled once.
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<view::MessageDialog*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            poll.stop();
            buttons = box->buttons().standardButtons();
            title = box->windowTitle();
            if (QAbstractButton* b = box->buttons().button(QDialogButtonBox::StandardButton(closer))) b->click();
            else box->close();  // no such button: the comparison below fails
        });
        poll.start(20);
        // Returns only once the box has closed, so buttons and title are filled by then.
        QTest::mouseClick(window->findChild<QPushButton*>(dico), Qt::LeftButton);

        QCOMPARE(buttons, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(title, QString::fromUtf8("Ondivar 96 v.1.00 {32 bits}  - Dico."));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The box left no other screen open.
        QCOMPARE(desktop->openScreens(), std::vector<std::string>{name});
        const ui::Screen& lesson = *desktop->screen(name);
        // Every button still enabled: closing the box ran no answer that would disable one.
        lesson.forEachControl([](const ui::Control& c) {
            if (c.kind == ui::Kind::Button) QVERIFY2(c.isEnabled, c.name.c_str());
        });
    }
};

QTEST_MAIN(TestGlossaryBoxes)
#include "tst_glossary_boxes.moc"
