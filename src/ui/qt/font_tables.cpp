#include "ui/qt/font_tables.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace ondivar::view {

namespace {

quint16 u16(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }

// The subtable of the character map that FreeType (and so Qt) reads a face's
// characters by: Unicode's full range (Windows, format 12) where the face has
// one, else its basic plane (format 4).
void takeUnicodeMap(const QByteArray& cmap, FaceTables& t) {
    if (cmap.size() < 4) return;
    const int count = u16(cmap, 2);
    int best = 0;
    for (int i = 0; i < count && 4 + 8 * (i + 1) <= cmap.size(); ++i) {
        const int platform = u16(cmap, 4 + 8 * i);
        const int encoding = u16(cmap, 6 + 8 * i);
        const quint32 offset = u32(cmap, 8 + 8 * i);
        if (offset + 8 > quint32(cmap.size())) continue;
        const int format = u16(cmap, offset);
        const bool full = format == 12 && ((platform == 3 && encoding == 10) || (platform == 0 && encoding >= 4));
        const bool basic = format == 4 && (platform == 3 && encoding == 1);
        const int rank = full ? 2 : basic ? 1 : 0;
        if (rank <= best) continue;
        const quint32 length = format == 12 ? u32(cmap, offset + 4) : u16(cmap, offset + 2);
        if (length < 16 || offset + length > quint32(cmap.size())) continue;
        best = rank;
        t.cmap = cmap.mid(offset, length);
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
    FontTables tables;
    const QByteArray header = file.read(12);
    if (header.size() < 12) return {};
    const int count = qFromBigEndian<quint16>(header.constData() + 4);
    const QByteArray directory = file.read(16 * count);
    if (directory.size() < 16 * count) return {};
    for (int i = 0; i < count; ++i) {
        const char* entry = directory.constData() + 16 * i;
        const QByteArray tag(entry, 4);
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) continue;
        if (!file.seek(qFromBigEndian<quint32>(entry + 8))) return {};
        tables[tag] = file.read(qFromBigEndian<quint32>(entry + 12));
    }
    return tables;
}

FaceTables readFaceTables(const FontTables& tables) {
    const auto table = [&](const char* tag) {
        const auto it = tables.find(tag);
        return it != tables.end() ? it->second : QByteArray();
    };
    FaceTables t;
    const QByteArray head = table("head");
    const QByteArray os2 = table("OS/2");
    if (head.size() >= 20 && os2.size() >= 78) {
        t.unitsPerEm = u16(head, 18);
        t.winAscent = u16(os2, 74);
        t.winDescent = u16(os2, 76);
    }
    t.gasp = table("gasp");
    takeUnicodeMap(table("cmap"), t);
    const QByteArray hhea = table("hhea");
    t.hmtx = table("hmtx");
    if (hhea.size() >= 36) t.advanceCount = std::min<int>(u16(hhea, 34), t.hmtx.size() / 4);
    return t;
}

quint32 FaceTables::glyph(char16_t c) const {
    if (cmapFormat == 12) {
        const quint32 groups = u32(cmap, 12);
        for (quint32 i = 0; i < groups && 16 + 12 * (i + 1) <= quint32(cmap.size()); ++i) {
            const quint32 first = u32(cmap, 16 + 12 * i);
            const quint32 last = u32(cmap, 20 + 12 * i);
            if (c < first) return 0;
            if (c <= last) return u32(cmap, 24 + 12 * i) + (c - first);
        }
        return 0;
    }
    // Format 4: segments of codes, each with its ends, a delta and maybe an
    // array of glyphs of its own.
    const int segments = u16(cmap, 6) / 2;
    const qsizetype ends = 14, starts = 16 + 2 * segments, deltas = 16 + 4 * segments, ranges = 16 + 6 * segments;
    if (ranges + 2 * segments > cmap.size()) return 0;
    for (int i = 0; i < segments; ++i) {
        if (c > u16(cmap, ends + 2 * i)) continue;
        const quint16 start = u16(cmap, starts + 2 * i);
        if (c < start) return 0;
        const quint16 delta = u16(cmap, deltas + 2 * i);
        const quint16 range = u16(cmap, ranges + 2 * i);
        if (range == 0) return quint16(c + delta);
        const qsizetype at = ranges + 2 * i + range + 2 * (c - start);
        if (at + 2 > cmap.size()) return 0;
        const quint16 g = u16(cmap, at);
        return g == 0 ? 0 : quint16(g + delta);
    }
    return 0;
}

// The file's advance scaled as FreeType scales it (its "linear" advance,
// whole 1/64 pixels).
int FaceTables::advance(quint32 glyph, int pixelSize) const {
    const qint64 units = u16(hmtx, 4 * std::min<qint64>(glyph, advanceCount - 1));
    const qint64 scale = ((qint64(pixelSize) * 64 << 16) + unitsPerEm / 2) / unitsPerEm;  // 16.16
    const qint64 linear = (units * scale + 32) / 64;                                        // 16.16 pixels
    return static_cast<int>(linear >> 10);
}

bool FaceTables::smoothedAt(int pixelSize) const {
    constexpr quint16 kDoGray = 0x0002;
    if (gasp.size() < 4) return true;
    const int ranges = u16(gasp, 2);
    for (int i = 0; i < ranges && 8 + 4 * i <= gasp.size(); ++i) {
        const int maxPixels = u16(gasp, 4 + 4 * i);
        if (pixelSize > maxPixels) continue;
        return (u16(gasp, 6 + 4 * i) & kDoGray) != 0;
    }
    return true;
}

}  // namespace ondivar::view
