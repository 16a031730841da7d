// The tutor with broken font files: copies of the faces' files whose
// character map's records point 4 GB beyond its end, and whose table of
// rendering by size does too, so that the reader of font tables refuses
// them; under a font configuration with no fonts of its own (ctest gives it
// one), so that the faces come from those files alone.
#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "ui/qt/drawing/drawn_fonts.h"
#include "ui/qt/drawing/font_faces.h"
#include "ui/qt/drawing/line_glyphs.h"
#include "ui/qt/screen_window.h"
#include "../every_screen.h"

using namespace ondivar;

namespace {

const char kFontFolder[] = "/usr/share/fonts/truetype/liberation2";

// The font file with every record of its character map, and the record of
// its table of rendering by size ("gasp") in its directory, at this offset.
QByteArray withRecordsAt(QByteArray file, quint32 offset) {
    const int tables = qFromBigEndian<quint16>(file.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const char* record = file.constData() + 12 + 16 * i;
        if (QByteArray(record, 4) == "gasp") qToBigEndian(offset, file.data() + 12 + 16 * i + 8);
        if (QByteArray(record, 4) != "cmap") continue;
        const qsizetype cmap = qFromBigEndian<quint32>(record + 8);
        const int count = qFromBigEndian<quint16>(file.constData() + cmap + 2);
        for (int r = 0; r < count; ++r) qToBigEndian(offset, file.data() + cmap + 8 + 8 * r);
    }
    return file;
}

}  // namespace

class TestBrokenFonts : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        const QStringList files = QDir(QString::fromLatin1(kFontFolder)).entryList({"Liberation*.ttf"});
        QVERIFY(!files.isEmpty());
        for (const QString& name : files) {
            QFile in(QDir(QString::fromLatin1(kFontFolder)).filePath(name));
            QFile out(folder.filePath(name));
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            out.write(withRecordsAt(in.readAll(), 0xFFFFFFFC));
        }
        // The reader refuses them: the faces' tables come from Qt's fonts.
        QVERIFY(view::tablesOfFile(folder.filePath(files.first()), {"head", "OS/2", "gasp"}).empty());
        // Qt takes the faces all the same: its font engine passes the broken records over.
        // These faces alone, not view::setUp, which would load the good files too.
        QCOMPARE(view::loadFaces(folder.path()), QString());
    }

    // Qt's font engine passes the broken character maps over and reads the
    // faces' glyph names instead: the labels still find every glyph.
    void labels_find_their_glyphs() {
        const QString text = QStringLiteral("Le carré");
        for (const ui::Font& font : {ui::fonts::sans, ui::fonts::sansBold, ui::fonts::timesBoldItalic975}) {
            const QFont f = view::toQFont(font);
            const QList<quint32> glyphs = view::lineGlyphs(text, f).glyphs();
            QCOMPARE(glyphs, QRawFont::fromFont(f).glyphIndexesForString(text));
            QVERIFY(!glyphs.contains(0u));
        }
    }

    void every_screen_opens_and_draws() {
        testing_screens::forEveryScreen([](ui::Screen& screen, ui::Desktop& desktop) {
            const auto window = view::createWindow(screen, desktop);
            window->show();
            QVERIFY2(!window->grab().isNull(), screen.name.c_str());
        });
    }
};

QTEST_MAIN(TestBrokenFonts)
#include "tst_broken_fonts.moc"
