#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

class QIODevice;

namespace ondivar::view {

// A font file's tables by their tags ("cmap", "hmtx", ...).
using FontTables = std::map<QByteArray, QByteArray>;

// The tables of those tags of a font file, each read whole; none at all if
// the file cannot be read or a table of those tags does not lie whole within
// it: the face is then drawn by Qt's own means.
FontTables tablesOfFile(const QString& path, const std::vector<QByteArray>& tags);
// The same from an open file.
FontTables tablesOf(QIODevice& file, const std::vector<QByteArray>& tags);

// What the view reads of a face's own tables: they are the face's, whatever
// its size, hinting or smoothing. Needs QtCore only.
struct FaceTables {
    int unitsPerEm = 0;
    int winAscent = 0;
    int winDescent = 0;
    QByteArray gasp;  // rendering by size
    // Its Unicode character map (the subtable) and its advances ("hmtx",
    // and how many it holds), where the face's file gave them.
    QByteArray cmap;
    int cmapFormat = 0;
    QByteArray hmtx;
    int advanceCount = 0;
    int glyphCount = 0;  // the face's glyphs ("maxp")

    // Line metrics from "head" and "OS/2".
    bool hasLineMetrics() const { return unitsPerEm > 0; }
    // Glyphs and advances from the character map and "hmtx".
    bool hasGlyphs() const { return hasLineMetrics() && cmapFormat != 0 && advanceCount > 0 && glyphCount > 0; }
    // A character's glyph, 0 where the face has none (or no map was read).
    quint32 glyph(char16_t c) const;
    // A glyph's advance at a size, in 1/64 pixel, unhinted; 0 without hasGlyphs().
    int advance(quint32 glyph, int pixelSize) const;
    // Whether the face's table of rendering by size ("gasp") asks for grey,
    // anti-aliased pixels at that size; a face without one is smoothed at
    // every size.
    bool smoothedAt(int pixelSize) const;
};

// Reads the tables the view uses ("head", "OS/2", "gasp", and for glyphs
// "cmap", "hhea", "hmtx", "maxp"): whatever is missing or cannot be read
// whole stays empty, and a face without glyphs (hasGlyphs) is laid out by Qt.
// Every read lies within its table, whatever the tables hold.
FaceTables readFaceTables(const FontTables& tables);

}  // namespace ondivar::view
