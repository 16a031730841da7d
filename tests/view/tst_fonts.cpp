// Where the screens' faces come from, under a font configuration with no
// fonts of its own (ctest gives it one), so that a face missing from its file
// cannot be found elsewhere.
#include <QDir>
#include <QFontInfo>
#include <QTest>

#include "ui/qt/drawing/drawn_fonts.h"
#include "ui/qt/drawing/font_faces.h"

using namespace ondivar;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    // Run first, while no face is loaded: every face is missing.
    void faces_that_cannot_be_loaded_are_told_in_one_line_naming_the_package() {
        const QString warning = view::loadFaces(QDir::temp().filePath(QStringLiteral("no-such-font-folder")));
        QVERIFY(!warning.contains(u'\n'));
        QVERIFY(warning.contains(QStringLiteral("apt-get install fonts-liberation2")));
        for (const char* face : {"Liberation Sans,", "Liberation Sans gras", "Liberation Serif,", "Liberation Serif gras,",
                                 "Liberation Serif italique", "Liberation Serif gras italique"}) {
            QVERIFY2(warning.contains(QString::fromLatin1(face)), face);
        }
    }

    void faces_loaded_from_their_files_need_no_word() {
        QCOMPARE(view::loadFaces(QStringLiteral("/usr/share/fonts/truetype/liberation2")), QString());
        QCOMPARE(QFontInfo(view::toQFont(ui::fonts::sansBold)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(view::toQFont(ui::fonts::timesBoldItalic975)).family(), QStringLiteral("Liberation Serif"));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
