#include "ui/qt/font_tables.h"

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

// Whether a subtable of the character map holds what its header says: a
// full map (format 12) its groups, a basic one (format 4) its four arrays of
// segments. The glyph arrays that a basic map's segments point into are
// checked at each read.
bool wholeMap(const QByteArray& map, int format) {
    if (!within(0, 16, map.size())) return false;
    if (format == 12) return within(16, 12 * qint64(u32(map, 12)), map.size());
    return within(16, 8 * qint64(u16(map, 6) / 2), map.size());
}

// The subtable of the character map that FreeType (and so Qt) reads a face's
// characters by: Unicode's full range (Windows, format 12) where the face has
// one, else its basic plane (format 4). A subtable that is not whole within
// the map is passed over.
void takeUnicodeMap(const QByteArray& cmap, FaceTables& t) {
    if (!within(0, 4, cmap.size())) return;
    const qint64 count = u16(cmap, 2);
    int best = 0;
    for (qint64 i = 0; i < count && within(4 + 8 * i, 8, cmap.size()); ++i) {
        const int platform = u16(cmap, 4 + 8 * i);
        const int encoding = u16(cmap, 6 + 8 * i);
        const qint64 offset = u32(cmap, 8 + 8 * i);
        if (!within(offset, 8, cmap.size())) continue;
        const int format = u16(cmap, offset);
        const bool full = format == 12 && ((platform == 3 && encoding == 10) || (platform == 0 && encoding >= 4));
        const bool basic = format == 4 && (platform == 3 && encoding == 1);
        const int rank = full ? 2 : basic ? 1 : 0;
        if (rank <= best) continue;
        const qint64 length = format == 12 ? u32(cmap, offset + 4) : u16(cmap, offset + 2);
        if (!within(offset, length, cmap.size())) continue;
        const QByteArray map = cmap.mid(offset, length);
        if (!wholeMap(map, format)) continue;
        best = rank;
        t.cmap = map;
        t.cmapFormat = format;
    }
}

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
    takeUnicodeMap(table("cmap"), t);
    const QByteArray& hhea = table("hhea");
    const QByteArray& maxp = table("maxp");
    t.hmtx = table("hmtx");
    if (within(34, 2, hhea.size())) t.advanceCount = int(std::min<qint64>(u16(hhea, 34), t.hmtx.size() / 4));
    if (within(4, 2, maxp.size())) t.glyphCount = u16(maxp, 4);
    return t;
}

quint32 FaceTables::glyph(char16_t c) const {
    // A glyph beyond the face's is none, as FreeType has it.
    const auto known = [this](qint64 g) { return g < glyphCount ? quint32(g) : 0; };
    if (cmapFormat == 12) {
        // Groups of codes, their first glyph; as many as the map holds (takeUnicodeMap).
        const qint64 groups = u32(cmap, 12);
        for (qint64 i = 0; i < groups; ++i) {
            const quint32 first = u32(cmap, 16 + 12 * i);
            const quint32 last = u32(cmap, 20 + 12 * i);
            if (c < first) return 0;
            if (c <= last) return known(qint64(u32(cmap, 24 + 12 * i)) + (c - first));
        }
        return 0;
    }
    if (cmapFormat != 4) return 0;
    // Format 4: segments of codes, each with its ends, a delta and maybe an
    // array of glyphs of its own; the four arrays within the map
    // (takeUnicodeMap), the glyph arrays checked here.
    const qint64 segments = u16(cmap, 6) / 2;
    const qint64 ends = 14, starts = 16 + 2 * segments, deltas = 16 + 4 * segments, ranges = 16 + 6 * segments;
    for (qint64 i = 0; i < segments; ++i) {
        if (c > u16(cmap, ends + 2 * i)) continue;
        const quint16 start = u16(cmap, starts + 2 * i);
        if (c < start) return 0;
        const quint16 delta = u16(cmap, deltas + 2 * i);
        const quint16 range = u16(cmap, ranges + 2 * i);
        if (range == 0) return known(quint16(c + delta));
        const qint64 at = ranges + 2 * i + range + 2 * (c - start);
        if (!within(at, 2, cmap.size())) return 0;
        const quint16 g = u16(cmap, at);
        return g == 0 ? 0 : known(quint16(g + delta));
    }
    return 0;
}

// The file's advance scaled as FreeType scales it (its "linear" advance,
// whole 1/64 pixels). A glyph beyond the advances takes the last one, as in
// the file's own rule.
int FaceTables::advance(quint32 glyph, int pixelSize) const {
    if (!hasGlyphs()) return 0;
    const qint64 units = u16(hmtx, 4 * std::min<qint64>(glyph, advanceCount - 1));
    const qint64 scale = ((qint64(pixelSize) * 64 << 16) + unitsPerEm / 2) / unitsPerEm;  // 16.16
    const qint64 linear = (units * scale + 32) / 64;                                        // 16.16 pixels
    return static_cast<int>(linear >> 10);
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
