#include "ui/qt/drawing/font_tables.h"

#include <QFile>
#include <algorithm>

namespace ondivar::view {

namespace {

// Whether `length` bytes from `at` lie within `size` bytes. A font file's
// offsets and lengths are 32-bit numbers, a table's size well below 2^31:
// in 64 bits no sum of them wraps, so every bound of the reader is checked
// here.
bool within(qint64 at, qint64 length, qint64 size) { return at >= 0 && length >= 0 && at + length <= size; }

// Reads, big-endian, that the caller has checked to lie within the bytes.
quint16 u16(const QByteArray& b, qint64 at) { return quint16(quint8(b[at]) << 8 | quint8(b[at + 1])); }
quint32 u32(const QByteArray& b, qint64 at) { return quint32(u16(b, at)) << 16 | u16(b, at + 2); }

}  // namespace

FontTables tablesOfFile(const QString& path, const std::vector<QByteArray>& tags) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return tablesOf(file, tags);
}

FontTables tablesOf(QIODevice& file, const std::vector<QByteArray>& tags) {
    const qint64 size = file.size();
    const QByteArray header = file.read(12);
    if (header.size() < 12) return {};
    const qint64 count = u16(header, 4);
    const QByteArray directory = file.read(16 * count);
    if (directory.size() < 16 * count) return {};
    FontTables tables;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = 16 * i;
        const QByteArray tag = directory.mid(entry, 4);
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) continue;
        const qint64 offset = u32(directory, entry + 8);
        const qint64 length = u32(directory, entry + 12);
        // A table that is not whole within the file: the file cannot be read.
        if (!within(offset, length, size) || !file.seek(offset)) return {};
        QByteArray table = file.read(length);
        if (table.size() != length) return {};
        tables[tag] = std::move(table);
    }
    return tables;
}

FaceTables readFaceTables(const FontTables& tables) {
    static const QByteArray none;
    const auto table = [&](const char* tag) -> const QByteArray& {
        const auto it = tables.find(tag);
        return it != tables.end() ? it->second : none;
    };
    FaceTables t;
    const QByteArray& head = table("head");
    const QByteArray& os2 = table("OS/2");
    if (within(18, 2, head.size()) && within(74, 4, os2.size())) {
        t.unitsPerEm = u16(head, 18);
        t.winAscent = u16(os2, 74);
        t.winDescent = u16(os2, 76);
    }
    t.gasp = table("gasp");
    return t;
}

bool FaceTables::smoothedAt(int pixelSize) const {
    constexpr quint16 kDoGray = 0x0002;
    if (!within(0, 4, gasp.size())) return true;
    const qint64 ranges = u16(gasp, 2);
    for (qint64 i = 0; i < ranges && within(4 + 4 * i, 4, gasp.size()); ++i) {
        const int maxPixels = u16(gasp, 4 + 4 * i);
        if (pixelSize > maxPixels) continue;
        return (u16(gasp, 6 + 4 * i) & kDoGray) != 0;
    }
    return true;
}

}  // namespace ondivar::view
