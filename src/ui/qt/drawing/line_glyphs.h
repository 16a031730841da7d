#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace ondivar::view {

// One line of text (no line break in it) as the labels measure and draw it:
// each glyph placed by the font file's own advances, which hinting does not
// change, so that the font may be the one drawn (hinted, perhaps crisp) and
// still break and place its lines as the file's metrics say. Where every
// character has a glyph of its own in the face (all the screens' texts),
// glyphs and advances come straight from the face, without shaping: Qt's raw
// font of it gives each character's glyph from its character map and that
// glyph's unhinted advance. Otherwise Qt lays the text out. Made once for a
// text and a font and kept (lineGlyphs).
class LineGlyphs {
public:
    LineGlyphs(const QString& text, const QFont& font);
    ~LineGlyphs();
    LineGlyphs(const LineGlyphs&) = delete;
    LineGlyphs& operator=(const LineGlyphs&) = delete;

    const QString& text() const { return text_; }
    // The width in whole pixels of the part from `from` up to, not
    // including, `to`, as that part measures alone.
    int width(qsizetype from, qsizetype to) const;
    // Draws that part in the painter's font with its left end at x and its
    // baseline at y; spread, in 1/64 pixel, shared out equally among its
    // blanks, widens them.
    void draw(QPainter& painter, qsizetype from, qsizetype to, qreal x, qreal y, int spread = 0) const;
    // Where each character's glyph comes straight from the face: the glyphs,
    // one a character, and where each starts in 1/64 pixel, one more for the
    // end. Both empty where Qt lays the text out.
    const QList<quint32>& glyphs() const { return glyphs_; }
    const QList<int>& starts() const { return x_; }

private:
    // Where the character at `at` starts, in pixels from the one at `from`.
    qreal offset(qsizetype from, qsizetype at) const;

    QString text_;
    QFont font_;
    QList<quint32> glyphs_;  // one a character
    QList<int> x_;           // where each character starts, in 1/64 pixel; one more for the end
    std::unique_ptr<QTextLayout> layout_;  // where Qt lays the text out
};

// The text and font's LineGlyphs, made at its first use and kept.
const LineGlyphs& lineGlyphs(const QString& text, const QFont& font);

// A line's width in whole pixels as the labels lay it out.
int lineWidth(const QString& text, const QFont& font);

// A font as far as its glyphs and their advances go: face and size, and the
// hinting and smoothing it is drawn with; what the caches of laid-out text
// know a font by. QFont::key() would do, but spells the whole font out at
// every call.
struct FontKey {
    QString family;
    int pixelSize;
    int weight;
    bool italic;
    int hinting;
    int strategy;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};
size_t qHash(const FontKey& k, size_t seed = 0);
FontKey keyOf(const QFont& f);

}  // namespace ondivar::view
