// The modal box a model's message box becomes, looked at before it is shown.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "pictures/pictures.h"
#include "screens.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/message_dialog.h"
#include "ui/qt/painters/painter.h"
#include "ui/qt/set_up.h"
#include "ui/qt/translation.h"
#include "ui/recording_host.h"

using namespace ondivar;
using ondivar::ui::BoxStyle;

Q_DECLARE_METATYPE(ondivar::ui::BoxStyle)

namespace {

// The button that Return presses.
QPushButton* defaultButton(const view::MessageDialog& box) {
    for (QPushButton* b : box.buttons().findChildren<QPushButton*>()) {
        if (b->isDefault()) return b;
    }
    return nullptr;
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { view::setUp(); }

    void lines_blank_lines_and_trailing_blanks_are_kept() {
        const ui::MessageBox box{"Ondivar 96 - Dico.", ui::joinLines({"", "Angle droit : 90°   ", "", "fin"}),
                                 BoxStyle::information};
        const auto dialog = view::makeMessageBox(box);
        QCOMPARE(dialog->lines().textFormat(), Qt::PlainText);  // « » and < stay as they are
        const QString nbsp(QChar(0x00A0));
        QCOMPARE(dialog->text(), QString::fromUtf8("\nAngle droit : 90°") + nbsp + nbsp + nbsp + "\n\nfin");
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Ondivar 96 - Dico."));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    }

    void text_is_shown_as_plain_text() {
        const auto dialog = view::makeMessageBox({"t", "<b>a</b> & b", BoxStyle::information});
        QCOMPARE(dialog->text(), QStringLiteral("<b>a</b> & b"));
        QCOMPARE(dialog->lines().text(), QStringLiteral("<b>a</b> & b"));
        QCOMPARE(dialog->lines().textFormat(), Qt::PlainText);
    }

    void style_gives_icon_and_buttons_data() {
        QTest::addColumn<BoxStyle>("style");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QDialogButtonBox::StandardButtons>("buttons");
        const QDialogButtonBox::StandardButtons ok(QDialogButtonBox::Ok);
        QTest::newRow("critical") << BoxStyle::critical << QMessageBox::Critical << ok;
        QTest::newRow("question") << BoxStyle::question << QMessageBox::Question << ok;
        QTest::newRow("exclamation") << BoxStyle::exclamation << QMessageBox::Warning << ok;
        QTest::newRow("information") << BoxStyle::information << QMessageBox::Information << ok;
        QTest::newRow("information, OK and Cancel") << BoxStyle::informationOkCancel << QMessageBox::Information
                                                    << (QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }
    // The icon is the picture Qt's own boxes show for that kind of box.
    void style_gives_icon_and_buttons() {
        QFETCH(BoxStyle, style);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QDialogButtonBox::StandardButtons, buttons);
        const auto dialog = view::makeMessageBox({"t", "p", style});
        QMessageBox qts;
        qts.setIcon(icon);
        QCOMPARE(dialog->icon().pixmap().toImage(), qts.iconPixmap().toImage());
        QCOMPARE(dialog->buttons().standardButtons(), buttons);
        QCOMPARE(defaultButton(*dialog), dialog->buttons().button(QDialogButtonBox::Ok));
    }

    // Return presses the default button, OK; Escape and the close box press
    // Cancel, or OK where the box has no Cancel; exec() returns the button.
    void keys_and_the_close_box_press_a_button_data() {
        QTest::addColumn<BoxStyle>("style");
        QTest::addColumn<int>("key");  // 0: the close box
        QTest::addColumn<QDialogButtonBox::StandardButton>("pressed");
        QTest::newRow("OK, Return") << BoxStyle::information << int(Qt::Key_Return) << QDialogButtonBox::Ok;
        QTest::newRow("OK, Escape") << BoxStyle::critical << int(Qt::Key_Escape) << QDialogButtonBox::Ok;
        QTest::newRow("OK, close box") << BoxStyle::exclamation << 0 << QDialogButtonBox::Ok;
        QTest::newRow("OK and Cancel, Return") << BoxStyle::informationOkCancel << int(Qt::Key_Return)
                                               << QDialogButtonBox::Ok;
        QTest::newRow("OK and Cancel, Escape") << BoxStyle::informationOkCancel << int(Qt::Key_Escape)
                                               << QDialogButtonBox::Cancel;
        QTest::newRow("OK and Cancel, close box") << BoxStyle::informationOkCancel << 0 << QDialogButtonBox::Cancel;
    }
    void keys_and_the_close_box_press_a_button() {
        QFETCH(BoxStyle, style);
        QFETCH(int, key);
        QFETCH(QDialogButtonBox::StandardButton, pressed);
        const auto dialog = view::makeMessageBox({"t", "p", style});
        QTimer::singleShot(50, dialog.get(), [&] {
            QWidget* focused = QApplication::focusWidget();
            if (key == 0) dialog->close();
            else QTest::keyClick(focused != nullptr ? focused : dialog.get(), Qt::Key(key));
            if (dialog->isVisible()) dialog->done(-1);  // not closed: the comparison below fails
        });
        QCOMPARE(dialog->exec(), int(pressed));
    }

    void drawn_in_the_screens_plain_face_at_their_size() {
        const auto dialog = view::makeMessageBox({"t", "p", BoxStyle::information});
        const QFontInfo info(dialog->lines().font());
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
        const auto probe = view::makeMessageBox({"t", "p", BoxStyle::information});
        probe->show();
        const auto* probeLabel = &probe->lines();
        const int screenWidth = probe->screen()->availableGeometry().width();
        const int widest = screenWidth * 2 / 3 - (probe->width() - probeLabel->width());
        QString line = "Angle : ";
        while (view::lineWidth(line, probeLabel->font()) < widest * share) line += "mot ";

        const auto dialog = view::makeMessageBox({"t", line.trimmed().toStdString(), BoxStyle::information});
        dialog->show();
        QTest::qWait(50);  // the layout requests that follow the showing
        const auto* label = &dialog->lines();
        QCOMPARE(label->text().split(u'\n').size(), lines);
        QVERIFY(label->text().startsWith("Angle : mot"));
        QVERIFY(dialog->width() <= screenWidth * 2 / 3);
        QVERIFY(label->width() >= label->sizeHint().width());  // nothing cut
        // Qt's own boxes wrap where they would grow wider than half the screen, or 500 pixels.
        if (lines == 1) QVERIFY(dialog->width() > std::min(screenWidth / 2, 500));
    }

    // Answer boxes whose lines are narrower than their titles. Each is wide
    // enough for a title bar to show its title whole: the style's title bar at
    // the box's width, with the icon and the minimise, maximise and close
    // buttons a window manager puts on a box, has room for the title (in the
    // title-bar font, bold) centred in it. Its lines and height are those of
    // the same box under a short title.
    void a_box_is_wide_enough_for_its_title_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("answer");
        QTest::newRow("qcarre, a wrong answer") << "qcarre" << "Command1";
        QTest::newRow("Qtr_rct, a wrong answer") << "Qtr_rct" << "Command1";
        QTest::newRow("qlos2, a wrong answer") << "qlos2" << "Command2";
    }
    void a_box_is_wide_enough_for_its_title() {
        QFETCH(QString, screen);
        QFETCH(QString, answer);
        ui::RecordingHost host;
        ui::Desktop desktop(allScreens(), host);
        desktop.open(screen.toStdString());
        desktop.click(screen.toStdString(), answer.toStdString());
        QCOMPARE(host.boxes.size(), std::size_t{1});
        const ui::MessageBox box = host.boxes.back();

        const auto dialog = view::makeMessageBox(box);
        dialog->show();
        const auto untitled = view::makeMessageBox({"t", box.prompt, box.style});
        untitled->show();
        QTest::qWait(50);  // the layout requests that follow the showing
        const auto* label = &dialog->lines();
        QCOMPARE(label->text(), untitled->lines().text());
        QCOMPARE(dialog->height(), untitled->height());
        QVERIFY2(dialog->width() > untitled->width(), "the lines are narrower than the title");

        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        QStyleOptionTitleBar bar;
        bar.fontMetrics = QFontMetrics(font);
        bar.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        bar.rect = QRect(0, 0, dialog->width(), dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar));
        const QRect room = dialog->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel);
        const int middle = bar.rect.width() / 2;
        const int title = bar.fontMetrics.horizontalAdvance(QString::fromStdString(box.title));
        QVERIFY2(middle - room.left() >= (title + 1) / 2 && room.right() + 1 - middle >= (title + 1) / 2,
                 qPrintable(QStringLiteral("%1 pixels wide, its title %2").arg(dialog->width()).arg(title)));
    }

    // A box has no icon of its own: it carries the program's, at every size
    // of the desktop's icon themes.
    void boxes_carry_the_program_icon() {
        const QIcon icon = view::makeMessageBox({"t", "p", BoxStyle::information})->windowIcon();
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
        const QImage program = painters::image(pictures::programIcon(), 1).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), program);
    }

    void buttons_read_in_french() {
        const auto dialog = view::makeMessageBox({"t", "p", BoxStyle::informationOkCancel});
        QCOMPARE(dialog->buttons().button(QDialogButtonBox::Ok)->text().remove('&'), QStringLiteral("OK"));
        QCOMPARE(dialog->buttons().button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Annuler"));
    }

    // Where Qt's catalogue is not installed, the tutor goes on with Qt's
    // English words, and one French line tells the administrator which
    // package to install.
    void a_missing_french_translation_is_told_in_one_line_naming_the_package() {
        const QTemporaryDir empty;
        QVERIFY(empty.isValid());
        const QString warning = view::loadFrenchTranslation(empty.path());
        QVERIFY(!warning.contains(u'\n'));
        QVERIFY(warning.startsWith(QStringLiteral("Ondivar 96 : traduction française de Qt introuvable dans ") +
                                   empty.path()));
        QVERIFY(warning.contains(QStringLiteral("apt-get install qt6-translations-l10n")));
    }

    // A window manager may minimise any window, a modal box too; the box
    // comes straight back, or every window of the tutor would stay deaf.
    void a_minimised_box_comes_straight_back() {
        const auto dialog = view::makeMessageBox({"t", "p", BoxStyle::information});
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
