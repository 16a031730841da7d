// The modal box a model's message box becomes, looked at before it is shown.
#include <QPushButton>
#include <QTest>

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

    void buttons_read_in_french() {
        QVERIFY(view::installFrenchTranslation());
        const auto dialog = view::makeMessageBox({"t", "p", 65});
        QCOMPARE(dialog->button(QMessageBox::Ok)->text().remove('&'), QStringLiteral("OK"));
        QCOMPARE(dialog->button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Annuler"));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
