#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

class QIODevice;

namespace ondivar::view {

// A font file's tables by their tags ("head", "OS/2", ...).
using FontTables = std::map<QByteArray, QByteArray>;

// The tables of those tags of a font file, each read whole; none at all if
// the file cannot be read or a table of those tags does not lie whole within
// it: the face's tables are then taken from Qt's font of it.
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

    // Line metrics from "head" and "OS/2".
    bool hasLineMetrics() const { return unitsPerEm > 0; }
    // Whether the face's table of rendering by size ("gasp") asks for grey,
    // anti-aliased pixels at that size; a face without one is smoothed at
    // every size.
    bool smoothedAt(int pixelSize) const;
};

// Reads the tables the view uses ("head", "OS/2", "gasp"): whatever is
// missing or cannot be read whole stays empty, and a face without line
// metrics (hasLineMetrics) takes Qt's. Every read lies within its table,
// whatever the tables hold.
FaceTables readFaceTables(const FontTables& tables);

}  // namespace ondivar::view
