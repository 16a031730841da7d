// The modal box a model's message box becomes, looked at before it is shown.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "assets/painter.h"
#include "assets/pictures.h"
#include "ui/qt/application.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/fonts.h"
#include "ui/qt/message_dialog.h"

using namespace ondivar;

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void lines_blank_lines_and_trailing_blanks_are_kept() {
        const ui::MessageBox box{"Ondivar 96 - Dico.", ui::joinLines({"", "Angle droit : 90°   ", "", "fin"}), 64};
        const auto dialog = view::makeMessageBox(box);
        QCOMPARE(dialog->textFormat(), Qt::PlainText);  // « » and < stay as they are
        const QString nbsp(QChar(0x00A0));
        QCOMPARE(dialog->text(), QString::fromUtf8("\nAngle droit : 90°") + nbsp + nbsp + nbsp + "\n\nfin");
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Ondivar 96 - Dico."));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    }

    void text_is_shown_as_plain_text() {
        const auto dialog = view::makeMessageBox({"t", "<b>a</b> & b", 64});
        QCOMPARE(dialog->text(), QStringLiteral("<b>a</b> & b"));
        QCOMPARE(dialog->textFormat(), Qt::PlainText);
    }

    void style_gives_icon_and_buttons_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::newRow("16 critical") << 16 << QMessageBox::Critical << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("32 question") << 32 << QMessageBox::Question << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("48 exclamation") << 48 << QMessageBox::Warning << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("64 information") << 64 << QMessageBox::Information << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("65 information, OK and Cancel")
            << 65 << QMessageBox::Information << (QMessageBox::Ok | QMessageBox::Cancel);
    }
    void style_gives_icon_and_buttons() {
        QFETCH(int, style);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButtons, buttons);
        const auto dialog = view::makeMessageBox({"t", "p", style});
        QCOMPARE(dialog->icon(), icon);
        QCOMPARE(dialog->standardButtons(), buttons);
        QCOMPARE(static_cast<QAbstractButton*>(dialog->defaultButton()), dialog->button(QMessageBox::Ok));
    }

    void drawn_in_the_screens_plain_face_at_their_size() {
        view::installFonts();
        const auto dialog = view::makeMessageBox({"t", "p", 64});
        const QFontInfo info(dialog->findChild<QLabel*>("qt_msgbox_label")->font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(info.pixelSize(), 11);
        QVERIFY(!info.bold());
    }

    // A line as wide as this many of the box's widest lines (two thirds of the
    // screen, less the icon and margins): on one line while it fits, broken at
    // blanks beyond, and the box never wider than two thirds of the screen.
    void lines_wrap_only_beyond_two_thirds_of_the_screen_data() {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("lines");
        QTest::newRow("wider than Qt's own boxes allow, one line") << 0.9 << 1;
        QTest::newRow("wider than the box may be: two lines") << 1.5 << 2;
    }
    void lines_wrap_only_beyond_two_thirds_of_the_screen() {
        QFETCH(double, share);
        QFETCH(int, lines);
        view::installFonts();
        const auto probe = view::makeMessageBox({"t", "p", 64});
        probe->show();
        const auto* probeLabel = probe->findChild<QLabel*>("qt_msgbox_label");
        const int screenWidth = probe->screen()->availableGeometry().width();
        const int widest = screenWidth * 2 / 3 - (probe->width() - probeLabel->width());
        QString line = "Angle : ";
        while (view::lineWidth(line, probeLabel->font()) < widest * share) line += "mot ";

        const auto dialog = view::makeMessageBox({"t", line.trimmed().toStdString(), 64});
        dialog->show();
        QTest::qWait(50);  // the layout requests that follow the showing
        const auto* label = dialog->findChild<QLabel*>("qt_msgbox_label");
        QCOMPARE(label->text().split(u'\n').size(), lines);
        QVERIFY(label->text().startsWith("Angle : mot"));
        QVERIFY(dialog->width() <= screenWidth * 2 / 3);
        QVERIFY(label->width() >= label->sizeHint().width());  // nothing cut
        // Qt's own boxes wrap where they would grow wider than half the screen, or 500 pixels.
        if (lines == 1) QVERIFY(dialog->width() > std::min(screenWidth / 2, 500));
    }

    // A box has no icon of its own: it carries the program's, at every size
    // of the desktop's icon themes.
    void boxes_carry_the_program_icon() {
        view::identifyProgram();
        const QIcon icon = view::makeMessageBox({"t", "p", 64})->windowIcon();
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
        const QImage program = assets::image(assets::programIcon(), 1).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), program);
    }

    void buttons_read_in_french() {
        QVERIFY(view::installFrenchTranslation());
        const auto dialog = view::makeMessageBox({"t", "p", 65});
        QCOMPARE(dialog->button(QMessageBox::Ok)->text().remove('&'), QStringLiteral("OK"));
        QCOMPARE(dialog->button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Annuler"));
    }

    // A window manager may minimise any window, a modal box too; the box
    // comes straight back, or every window of the tutor would stay deaf.
    void a_minimised_box_comes_straight_back() {
        const auto dialog = view::makeMessageBox({"t", "p", 64});
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
        QVERIFY(dialog->isMinimized());
        QTRY_VERIFY(!dialog->isMinimized());
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
