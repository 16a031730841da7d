// The font files' table reader alone, fed broken files: offsets and lengths
// that wrap in 32 bits, tables cut short, counts beyond their tables, random
// bytes. Built with AddressSanitizer and UndefinedBehaviorSanitizer, so that
// any read beyond a table stops the test. A table it cannot read whole is
// refused, never read in part.
#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/qt/font_tables.h"

using namespace ondivar;

namespace {

const std::vector<QByteArray> kTags = {"head", "OS/2", "gasp", "cmap", "hhea", "hmtx", "maxp"};

QByteArray be16(quint16 v) {
    QByteArray b(2, '\0');
    qToBigEndian(v, b.data());
    return b;
}
QByteArray be32(quint32 v) {
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
void put16(QByteArray& b, qsizetype at, quint16 v) { qToBigEndian(v, b.data() + at); }
void put32(QByteArray& b, qsizetype at, quint32 v) { qToBigEndian(v, b.data() + at); }
quint32 get32(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }

// The glyphs of the small face below: 'A' to 'Z' are glyphs 1 to 26 in its
// basic map (format 4) and 101 to 126 in its full one (format 12); 'a' to
// 'c' are glyphs 27 to 29 through the basic map's array of glyphs.
constexpr int kGlyphs = 130;

// A basic map: 'A'-'Z' by a delta, 'a'-'c' by an array of glyphs, the end.
QByteArray basicMap() {
    const int segments = 3;
    QByteArray b;
    b += be16(4) + be16(0) + be16(0) + be16(2 * segments) + be16(4) + be16(1) + be16(2);
    b += be16('Z') + be16('c') + be16(0xFFFF);                   // ends
    b += be16(0);                                                // pad
    b += be16('A') + be16('a') + be16(0xFFFF);                   // starts
    b += be16(quint16(1 - 'A')) + be16(0) + be16(1);             // deltas
    b += be16(0) + be16(2 * 2) + be16(0);                        // range offsets: the second reads the array
    b += be16(27) + be16(28) + be16(29);                         // the array: a, b, c
    put16(b, 2, quint16(b.size()));
    return b;
}

// A full map: 'A'-'Z' from glyph 101.
QByteArray fullMap() {
    QByteArray b = be16(12) + be16(0) + be32(0) + be32(0) + be32(1);
    b += be32('A') + be32('Z') + be32(101);
    put32(b, 4, quint32(b.size()));
    return b;
}

// A character map of these subtables, each under its platform and encoding.
QByteArray characterMap(const std::vector<std::pair<std::pair<int, int>, QByteArray>>& subtables) {
    QByteArray b = be16(0) + be16(quint16(subtables.size()));
    qsizetype offset = 4 + 8 * qsizetype(subtables.size());
    QByteArray data;
    for (const auto& [ids, subtable] : subtables) {
        b += be16(quint16(ids.first)) + be16(quint16(ids.second)) + be32(quint32(offset + data.size()));
        data += subtable;
    }
    return b + data;
}

QByteArray zeros(int n) { return QByteArray(n, '\0'); }

struct Table {
    QByteArray tag;
    QByteArray data;
};

// A small face: every table the reader reads, the character map with both
// subtables.
std::vector<Table> smallFace() {
    QByteArray head = zeros(54);
    put16(head, 18, 2048);
    QByteArray os2 = zeros(78);
    put16(os2, 74, 1854);
    put16(os2, 76, 434);
    QByteArray hhea = zeros(36);
    put16(hhea, 34, kGlyphs);
    QByteArray hmtx;
    for (int g = 0; g < kGlyphs; ++g) hmtx += be16(quint16(1000 + g)) + be16(0);
    QByteArray maxp = be32(0x00005000) + be16(kGlyphs);
    const QByteArray gasp = be16(1) + be16(2) + be16(8) + be16(0x0001) + be16(0xFFFF) + be16(0x000F);
    return {{"head", head},
            {"OS/2", os2},
            {"gasp", gasp},
            {"cmap", characterMap({{{3, 1}, basicMap()}, {{3, 10}, fullMap()}})},
            {"hhea", hhea},
            {"hmtx", hmtx},
            {"maxp", maxp}};
}

// The file of these tables: its header, its directory, the tables in order.
QByteArray fontFile(const std::vector<Table>& tables) {
    QByteArray file = be32(0x00010000) + be16(quint16(tables.size())) + be16(0) + be16(0) + be16(0);
    qsizetype offset = 12 + 16 * qsizetype(tables.size());
    QByteArray data;
    for (const Table& t : tables) {
        file += t.tag + be32(0) + be32(quint32(offset + data.size())) + be32(quint32(t.data.size()));
        data += t.data;
        while (data.size() % 4 != 0) data += '\0';
    }
    return file + data;
}

// Where a table's record lies in the file's directory.
qsizetype recordOf(const QByteArray& file, const QByteArray& tag) {
    const int count = qFromBigEndian<quint16>(file.constData() + 4);
    for (int i = 0; i < count; ++i) {
        if (file.mid(12 + 16 * i, 4) == tag) return 12 + 16 * i;
    }
    return -1;
}

// Where a table lies in the file.
qsizetype tableAt(const QByteArray& file, const QByteArray& tag) { return get32(file, recordOf(file, tag) + 8); }

view::FontTables tablesOf(const QByteArray& file) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return view::tablesOf(buffer, kTags);
}

// Everything a face read from these bytes answers, at characters all over
// the basic plane, its ends and every letter of the small face among them,
// and at every size the screens use: the sanitizers stop the test at any
// read beyond a table.
view::FaceTables readAndAskEverything(const QByteArray& file) {
    const view::FaceTables t = view::readFaceTables(tablesOf(file));
    for (int size = 0; size <= 40; ++size) (void)t.smoothedAt(size);
    if (!t.hasGlyphs()) return t;
    for (char32_t c = 0; c <= 0xFFFF; c += c < 0x180 || c >= 0xFFF0 ? 1 : 97) (void)t.advance(t.glyph(char16_t(c)), 11);
    for (const quint32 g : {0u, 1u, 0xFFFFu, 0xFFFFFFFFu}) (void)t.advance(g, 11);
    return t;
}

const char kLiberationSans[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

QByteArray liberationSans() {
    QFile f(QString::fromLatin1(kLiberationSans));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file with every record of its character map pointing at this offset.
QByteArray withMapRecordsAt(QByteArray file, quint32 offset) {
    const qsizetype cmap = tableAt(file, "cmap");
    const int count = qFromBigEndian<quint16>(file.constData() + cmap + 2);
    for (int i = 0; i < count; ++i) put32(file, cmap + 8 + 8 * i, offset);
    return file;
}

using Change = std::function<QByteArray(QByteArray)>;

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestFontTables : public QObject {
    Q_OBJECT

private slots:
    void a_whole_face_is_read() {
        const view::FaceTables t = readAndAskEverything(fontFile(smallFace()));
        QVERIFY(t.hasLineMetrics());
        QCOMPARE(t.unitsPerEm, 2048);
        QCOMPARE(t.winAscent, 1854);
        QCOMPARE(t.winDescent, 434);
        QVERIFY(t.hasGlyphs());
        QCOMPARE(t.glyph(u'A'), 101u);  // the full map first
        QCOMPARE(t.glyph(u'Z'), 126u);
        QCOMPARE(t.glyph(u'a'), 0u);
        QCOMPARE(t.advance(101, 2048), 1101 * 64);  // one unit a pixel at 2048 pixels
        QVERIFY(!t.smoothedAt(8));
        QVERIFY(t.smoothedAt(9));
    }

    void the_basic_map_is_read_where_the_face_has_no_full_one() {
        std::vector<Table> face = smallFace();
        face[3].data = characterMap({{{3, 1}, basicMap()}});
        const view::FaceTables t = readAndAskEverything(fontFile(face));
        QVERIFY(t.hasGlyphs());
        QCOMPARE(t.glyph(u'A'), 1u);
        QCOMPARE(t.glyph(u'Z'), 26u);
        QCOMPARE(t.glyph(u'b'), 28u);
        QCOMPARE(t.glyph(u'd'), 0u);
    }

    // A broken part of the face: what is read of it then, and a glyph it
    // still gives ('A': 101 from the full map, 1 from the basic one, 0 where
    // the face gives none and Qt lays the text out).
    void a_broken_face_is_refused_where_it_is_broken_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("read");      // tables read from the file at all
        QTest::addColumn<bool>("glyphs");    // glyphs and advances from the file
        QTest::addColumn<quint32>("glyphA");

        const auto mapAt = [](const QByteArray& file) { return tableAt(file, "cmap"); };
        // Where the subtables lie in the character map of the small face.
        const qsizetype basic = 4 + 8 * 2;
        const qsizetype full = basic + basicMap().size();

        for (const quint32 offset : {0xFFFFFFFCu, 0xFFFFFFF8u, 0xFFFFFFFFu, 0x80000000u}) {
            QTest::addRow("character map records at 0x%08X (offset + 8 wraps in 32 bits)", offset)
                << Change([offset](QByteArray f) { return withMapRecordsAt(f, offset); }) << true << false << 0u;
        }
        QTest::newRow("character map records just short of its end")
            << Change([](QByteArray f) {
                   const qsizetype size = get32(f, recordOf(f, "cmap") + 12);
                   return withMapRecordsAt(f, quint32(size - 7));
               })
            << true << false << 0u;
        QTest::newRow("full map's length wraps its end to the map's start")
            << Change([=](QByteArray f) {
                   put32(f, mapAt(f) + full + 4, quint32(0x100000000 - full + 16));
                   return f;
               })
            << true << true << 1u;
        QTest::newRow("full map one byte longer than the character map")
            << Change([=](QByteArray f) {
                   put32(f, mapAt(f) + full + 4, quint32(fullMap().size() + 1));
                   return f;
               })
            << true << true << 1u;
        for (const quint32 groups : {2u, 0x15555556u, 0xFFFFFFFFu}) {
            QTest::addRow("full map of %u groups, room for one (12 x count wraps from 0x15555556)", groups)
                << Change([=](QByteArray f) {
                       put32(f, mapAt(f) + full + 12, groups);
                       return f;
                   })
                << true << true << 1u;
        }
        QTest::newRow("basic map's segments beyond its length, no full map")
            << Change([=](QByteArray f) {
                   f = withMapRecordsAt(f, quint32(basic));
                   put16(f, mapAt(f) + basic + 6, 0xFFFE);
                   return f;
               })
            << true << false << 0u;
        QTest::newRow("basic map's array of glyphs read beyond its end, no full map")
            << Change([=](QByteArray f) {
                   f = withMapRecordsAt(f, quint32(basic));
                   put16(f, mapAt(f) + basic + 16 + 6 * 3 + 2, 0xFFFE);  // the second segment's range offset
                   return f;
               })
            << true << true << 1u;
        QTest::newRow("a glyph beyond the face's glyphs")
            << Change([=](QByteArray f) {
                   put32(f, mapAt(f) + full + 24, 0xFFFFFFF0);  // 'A' to 'Z' from there, past 'P' wrapped to 0
                   return f;
               })
            << true << true << 0u;
        QTest::newRow("character map of 65535 records")
            << Change([](QByteArray f) {
                   put16(f, tableAt(f, "cmap") + 2, 0xFFFF);
                   return f;
               })
            << true << true << 101u;
        QTest::newRow("more advances than the advances' table holds")
            << Change([](QByteArray f) {
                   put16(f, tableAt(f, "hhea") + 34, 0xFFFF);
                   return f;
               })
            << true << true << 101u;
        QTest::newRow("rendering by size of 65535 ranges")
            << Change([](QByteArray f) {
                   put16(f, tableAt(f, "gasp") + 2, 0xFFFF);
                   return f;
               })
            << true << true << 101u;
        for (const auto& [tag, offset, length] : {std::tuple<const char*, quint32, quint32>{"cmap", 0xFFFFFFF0, 0x20},
                                                  {"cmap", 0xFFFFFFFF, 0xFFFFFFFF},
                                                  {"hmtx", 16, 0xFFFFFFFF},
                                                  {"head", 0x7FFFFFFF, 0x80000010}}) {
            QTest::addRow("directory: %s at 0x%08X, 0x%08X long", tag, offset, length)
                << Change([tag, offset, length](QByteArray f) {
                       put32(f, recordOf(f, tag) + 8, offset);
                       put32(f, recordOf(f, tag) + 12, length);
                       return f;
                   })
                << false << false << 0u;
        }
        QTest::newRow("directory of 65535 tables")
            << Change([](QByteArray f) {
                   put16(f, 4, 0xFFFF);
                   return f;
               })
            << false << false << 0u;
        QTest::newRow("the last table cut short") << Change([](QByteArray f) { return f.left(f.size() - 4); })
                                                  << false << false << 0u;
    }
    void a_broken_face_is_refused_where_it_is_broken() {
        QFETCH(Change, change);
        QFETCH(bool, read);
        QFETCH(bool, glyphs);
        QFETCH(quint32, glyphA);
        const QByteArray file = change(fontFile(smallFace()));
        QCOMPARE(!tablesOf(file).empty(), read);
        const view::FaceTables t = readAndAskEverything(file);
        QCOMPARE(t.hasLineMetrics(), read);
        QCOMPARE(t.hasGlyphs(), glyphs);
        if (glyphs) QCOMPARE(t.glyph(u'A'), glyphA);
    }

    // Each table of the face cut short at every length, the file around it whole.
    void tables_cut_short_are_read_no_further_than_they_go() {
        for (std::size_t i = 0; i < smallFace().size(); ++i) {
            const qsizetype whole = smallFace()[i].data.size();
            for (qsizetype size = 0; size < whole; ++size) {
                std::vector<Table> face = smallFace();
                face[i].data.truncate(size);
                const view::FaceTables t = readAndAskEverything(fontFile(face));
                if (t.hasGlyphs()) {
                    QVERIFY2(QList<quint32>({0u, 1u, 101u}).contains(t.glyph(u'A')), face[i].tag.constData());
                }
            }
        }
    }

    void a_file_cut_short_is_refused() {
        const QByteArray file = fontFile(smallFace());
        const qsizetype end = tableAt(file, "maxp") + get32(file, recordOf(file, "maxp") + 12);  // the last table's
        QVERIFY(!tablesOf(file.left(end)).empty());
        for (qsizetype size = 0; size < end; ++size) {
            QVERIFY2(tablesOf(file.left(size)).empty(), qPrintable(QString::number(size)));
        }
    }

    // Bytes of the face changed at random (a fixed seed), and random files.
    void random_bytes_are_read_no_further_than_they_go() {
        QRandomGenerator random(96);
        const QByteArray face = fontFile(smallFace());
        for (int round = 0; round < 3000; ++round) {
            QByteArray file = face;
            const int changes = 1 + int(random.bounded(8));
            for (int c = 0; c < changes; ++c) file[random.bounded(int(file.size()))] = char(random.bounded(256));
            readAndAskEverything(file);
        }
        for (int round = 0; round < 200; ++round) {
            QByteArray file(int(random.bounded(2048)), '\0');
            for (char& b : file) b = char(random.bounded(256));
            readAndAskEverything(file);
        }
    }

    // The fault met in the field: the faces' own file, its character map's
    // records pointing 4 GB on.
    void liberation_sans_with_its_map_records_at_0xFFFFFFFC_gives_no_glyphs() {
        const QByteArray file = liberationSans();
        if (file.isEmpty()) QSKIP("fonts-liberation2 is not installed");
        const view::FaceTables whole = readAndAskEverything(file);
        QVERIFY(whole.hasGlyphs());
        QVERIFY(whole.glyph(u'é') != 0);
        const view::FaceTables broken = readAndAskEverything(withMapRecordsAt(file, 0xFFFFFFFC));
        QVERIFY(broken.hasLineMetrics());
        QVERIFY(!broken.hasGlyphs());
    }
};

QTEST_GUILESS_MAIN(TestFontTables)
#include "tst_font_tables.moc"
