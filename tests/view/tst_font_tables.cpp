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
#include <vector>

#include "ui/qt/drawing/font_tables.h"

using namespace ondivar;

namespace {

const std::vector<QByteArray> kTags = {"head", "OS/2", "gasp"};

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

QByteArray zeros(int n) { return QByteArray(n, '\0'); }

struct Table {
    QByteArray tag;
    QByteArray data;
};

// A small face: every table the reader reads.
std::vector<Table> smallFace() {
    QByteArray head = zeros(54);
    put16(head, 18, 2048);
    QByteArray os2 = zeros(78);
    put16(os2, 74, 1854);
    put16(os2, 76, 434);
    const QByteArray gasp = be16(1) + be16(2) + be16(8) + be16(0x0001) + be16(0xFFFF) + be16(0x000F);
    return {{"head", head}, {"OS/2", os2}, {"gasp", gasp}};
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

// Everything a face read from these bytes answers, at every size the
// screens use: the sanitizers stop the test at any read beyond a table. Each
// table is read from a copy of its own size, so that a read even two bytes
// beyond it leaves its memory.
view::FaceTables readAndAskEverything(const QByteArray& file) {
    view::FontTables tables;
    for (const auto& [tag, data] : tablesOf(file)) tables[tag] = QByteArray(data.constData(), data.size());
    const view::FaceTables t = view::readFaceTables(tables);
    for (int size = 0; size <= 40; ++size) (void)t.smoothedAt(size);
    return t;
}

const char kLiberationSans[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

QByteArray liberationSans() {
    QFile f(QString::fromLatin1(kLiberationSans));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
        QVERIFY(!t.smoothedAt(8));
        QVERIFY(t.smoothedAt(9));
    }

    // A broken part of the face: whether its tables are read from the file
    // at all (else the face's tables come from Qt's font of it).
    void a_broken_face_is_refused_where_it_is_broken_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("read");

        QTest::newRow("rendering by size of 65535 ranges, room for two, up to 16 pixels")
            << Change([](QByteArray f) {
                   put16(f, tableAt(f, "gasp") + 2, 0xFFFF);
                   put16(f, tableAt(f, "gasp") + 8, 16);  // sizes above it look further
                   return f;
               })
            << true;
        for (const auto& [tag, offset, length] : {std::tuple<const char*, quint32, quint32>{"gasp", 0xFFFFFFF0, 0x20},
                                                  {"gasp", 0xFFFFFFFF, 0xFFFFFFFF},
                                                  {"OS/2", 16, 0xFFFFFFFF},
                                                  {"head", 0x7FFFFFFF, 0x80000010}}) {
            QTest::addRow("directory: %s at 0x%08X, 0x%08X long", tag, offset, length)
                << Change([tag, offset, length](QByteArray f) {
                       put32(f, recordOf(f, tag) + 8, offset);
                       put32(f, recordOf(f, tag) + 12, length);
                       return f;
                   })
                << false;
        }
        QTest::newRow("directory of 65535 tables")
            << Change([](QByteArray f) {
                   put16(f, 4, 0xFFFF);
                   return f;
               })
            << false;
        QTest::newRow("the last table cut short") << Change([](QByteArray f) { return f.left(f.size() - 4); })
                                                  << false;
    }
    void a_broken_face_is_refused_where_it_is_broken() {
        QFETCH(Change, change);
        QFETCH(bool, read);
        const QByteArray file = change(fontFile(smallFace()));
        QCOMPARE(!tablesOf(file).empty(), read);
        const view::FaceTables t = readAndAskEverything(file);
        QCOMPARE(t.hasLineMetrics(), read);
    }

    // Each table of the face cut short at every length, the file around it
    // whole: the line metrics are read only from whole "head" and "OS/2"
    // tables' fields.
    void tables_cut_short_are_read_no_further_than_they_go() {
        for (std::size_t i = 0; i < smallFace().size(); ++i) {
            const qsizetype whole = smallFace()[i].data.size();
            for (qsizetype size = 0; size < whole; ++size) {
                std::vector<Table> face = smallFace();
                face[i].data.truncate(size);
                const view::FaceTables t = readAndAskEverything(fontFile(face));
                const bool metrics = (face[i].tag != "head" || size >= 20) && (face[i].tag != "OS/2" || size >= 78);
                const QByteArray where = face[i].tag + ' ' + QByteArray::number(size);
                QVERIFY2(t.hasLineMetrics() == metrics, where.constData());
            }
        }
    }

    void a_file_cut_short_is_refused() {
        const QByteArray file = fontFile(smallFace());
        const QByteArray last = smallFace().back().tag;
        const qsizetype end = tableAt(file, last) + get32(file, recordOf(file, last) + 12);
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

    // The faces' own file: its line metrics, and the plain face without grey
    // at the labels' 11 pixels.
    void liberation_sans_is_read() {
        const QByteArray file = liberationSans();
        if (file.isEmpty()) QSKIP("fonts-liberation2 is not installed");
        const view::FaceTables t = readAndAskEverything(file);
        QCOMPARE(t.unitsPerEm, 2048);
        QCOMPARE(t.winAscent, 1854);
        QCOMPARE(t.winDescent, 434);
        QVERIFY(!t.smoothedAt(11));
        QVERIFY(t.smoothedAt(18));
    }
};

QTEST_GUILESS_MAIN(TestFontTables)
#include "tst_font_tables.moc"
