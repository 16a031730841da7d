#include "ui/qt/drawing/line_glyphs.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ui/qt/drawing/drawn_fonts.h"

namespace ondivar::view {

size_t qHash(const FontKey& k, size_t seed) {
    return qHashMulti(seed, k.family, k.pixelSize, k.weight, k.italic, k.hinting, k.strategy);
}
FontKey keyOf(const QFont& f) {
    return {f.family(), f.pixelSize(), f.weight(), f.italic(), int(f.hintingPreference()), int(f.styleStrategy())};
}

namespace {

// The font that Qt lays a text out in where the labels let it: hinting off
// (full hinting rounds each glyph's advance to whole pixels, which design
// metrics alone do not undo; unhinted, the advances are the file's own), and
// the text shaped, whatever the font drawn prefers.
QFont layoutFont(const QFont& font) {
    QFont f = font;
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() & ~QFont::PreferNoShaping));
    return f;
}

// The font as Qt draws it, kept: QRawFont::fromFont looks its engine up anew at each call.
const QRawFont& rawFont(const QFont& font) {
    static QHash<FontKey, QRawFont> cache;
    const FontKey key = keyOf(font);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    return *cache.insert(key, QRawFont::fromFont(font));
}

// Lines laid out by the font file's own advances, unchanged by hinting.
QTextOption designMetrics() {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// One line of text laid out by Qt (its shaping, and other faces for the
// characters this one lacks), by the font file's own advances.
std::unique_ptr<QTextLayout> layOutByQt(const QString& text, const QFont& font) {
    static const QTextOption option = designMetrics();
    auto layout = std::make_unique<QTextLayout>(text, layoutFont(font));
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

}  // namespace

LineGlyphs::LineGlyphs(const QString& text, const QFont& font) : text_(text), font_(font) {
    if (oneGlyphEach(text)) {
        // Each character's glyph from the face's character map, and its
        // advance in design metrics (the file's own, whatever the font's
        // hinting), in 1/64 pixel.
        x_.reserve(text.size() + 1);
        x_.append(0);
        if (const QRawFont& raw = rawFont(font); raw.isValid()) {
            glyphs_ = raw.glyphIndexesForString(text);
            const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs_, QRawFont::UseDesignMetrics);
            for (const QPointF& advance : advances) x_.append(x_.last() + qRound(advance.x() * 64));
        }
        if (glyphs_.size() == text.size() && !glyphs_.contains(0u)) return;
    }
    glyphs_.clear();
    x_.clear();
    layout_ = layOutByQt(text, font);
}

LineGlyphs::~LineGlyphs() = default;

int LineGlyphs::width(qsizetype from, qsizetype to) const {
    if (!layout_) return static_cast<int>(std::lround((x_[to] - x_[from]) / 64.0));
    const auto betweenWords = [&](qsizetype at) {
        return at == 0 || at == text_.size() || text_[at] == u' ' || text_[at - 1] == u' ';
    };
    const QTextLine line = layout_->lineAt(0);
    if (!line.isValid() || !betweenWords(from) || !betweenWords(to)) {
        // Glyphs may change with their neighbours: the part is laid out alone.
        return LineGlyphs(text_.mid(from, to - from), font_).width(0, to - from);
    }
    return static_cast<int>(std::lround(line.cursorToX(int(to)) - line.cursorToX(int(from))));
}

qreal LineGlyphs::offset(qsizetype from, qsizetype at) const {
    return layout_ ? width(from, at) : (x_[at] - x_[from]) / 64.0;
}

void LineGlyphs::draw(QPainter& painter, qsizetype from, qsizetype to, qreal x, qreal y, int spread) const {
    if (from >= to) return;
    const auto blanks = spread != 0 ? std::count(text_.begin() + from, text_.begin() + to, u' ') : 0;
    if (blanks > 0) {
        // Word by word, each moved on by the share of the blanks before it.
        qsizetype blanksBefore = 0;
        for (qsizetype a = from; a < to;) {
            if (text_[a] == u' ') {
                ++blanksBefore;
                ++a;
                continue;
            }
            qsizetype b = a;
            while (b < to && text_[b] != u' ') ++b;
            draw(painter, a, b, x + offset(from, a) + qreal(spread * blanksBefore / blanks) / 64.0, y);
            a = b;
        }
        return;
    }
    if (!layout_) {
        QList<QPointF> positions;
        positions.reserve(to - from);
        for (qsizetype i = from; i < to; ++i) positions.append(QPointF((x_[i] - x_[from]) / 64.0, 0));
        QGlyphRun run;
        run.setRawFont(rawFont(painter.font()));
        run.setGlyphIndexes(glyphs_.mid(from, to - from));
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(x, y), run);
        return;
    }
    // Qt's layout of the part alone, its glyphs drawn in the painter's (hinted, perhaps crisp) font.
    const auto part = layOutByQt(text_.mid(from, to - from), font_);
    const QTextLine line = part->lineAt(0);
    if (!line.isValid()) return;
    const QRawFont& drawn = rawFont(painter.font());
    for (QGlyphRun run : line.glyphRuns()) {
        run.setRawFont(drawn);
        painter.drawGlyphRun(QPointF(x, y - line.ascent()), run);
    }
}

const LineGlyphs& lineGlyphs(const QString& text, const QFont& font) {
    struct Key {
        QString text;
        FontKey font;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.text, k.font); }
    };
    static std::unordered_map<Key, std::unique_ptr<const LineGlyphs>, Hash> cache;
    auto& line = cache[Key{text, keyOf(font)}];
    if (!line) line = std::make_unique<const LineGlyphs>(text, font);
    return *line;
}

int lineWidth(const QString& text, const QFont& font) { return lineGlyphs(text, font).width(0, text.size()); }

}  // namespace ondivar::view
