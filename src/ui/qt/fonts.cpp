#include "ui/qt/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include <fontconfig/fontconfig.h>

#include "ui/qt/font_tables.h"

namespace ondivar::view {

namespace {

// The faces the screens are drawn in, from the files of fonts-liberation2.
const char kFontFolder[] = "/usr/share/fonts/truetype/liberation2";
struct Face {
    const char* file;
    const char* family;
    bool bold;
    bool italic;
};
const Face kFaces[] = {
    {"LiberationSans-Regular.ttf", "Liberation Sans", false, false},
    {"LiberationSans-Bold.ttf", "Liberation Sans", true, false},
    {"LiberationSerif-Regular.ttf", "Liberation Serif", false, false},
    {"LiberationSerif-Bold.ttf", "Liberation Serif", true, false},
    {"LiberationSerif-Italic.ttf", "Liberation Serif", false, true},
    {"LiberationSerif-BoldItalic.ttf", "Liberation Serif", true, true},
};

// Whether a face that could not be loaded from its file is there all the
// same, from the desktop's own font configuration, instead of another face.
bool foundElsewhere(const Face& face) {
    QFont f(QString::fromLatin1(face.family));
    f.setBold(face.bold);
    f.setItalic(face.italic);
    const QFontInfo info(f);
    return info.family() == QLatin1String(face.family) && info.bold() == face.bold && info.italic() == face.italic;
}

QString faceName(const Face& face) {
    QString name = QString::fromLatin1(face.family);
    if (face.bold) name += QStringLiteral(" gras");
    if (face.italic) name += QStringLiteral(" italique");
    return name;
}

// What the desktop's font configuration, which Qt's font database reads at
// its start, holds of a face: that very file (Qt knows its faces then, and
// adding it again would only read it again), and how many fonts of the face.
struct OnTheDesktop {
    bool file = false;
    int fonts = 0;
};
OnTheDesktop onTheDesktop(const Face& face, const char* file) {
    OnTheDesktop found;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        FcChar8* path = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(path), file) == 0) {
            found.file = true;
        }
        bool named = false;
        FcChar8* family = nullptr;
        for (int n = 0; !named && FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            named = std::strcmp(reinterpret_cast<const char*>(family), face.family) == 0;
        }
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        if (named && (weight >= FC_WEIGHT_DEMIBOLD) == face.bold && (slant != FC_SLANT_ROMAN) == face.italic) {
            ++found.fonts;
        }
    }
    return found;
}

// The file that alone gives Qt each face, where one does: the face's tables
// are read from it, with no font of Qt's made for that.
QHash<QString, QString>& soleFiles() {
    static QHash<QString, QString> files;
    return files;
}
QString faceKey(const QString& family, bool bold, bool italic) {
    return family + (bold ? QStringLiteral(" bold") : QString()) + (italic ? QStringLiteral(" italic") : QString());
}

QString familyFor(const std::string& face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (face == "Times New Roman" || face == "Symbol") return QStringLiteral("Liberation Serif");
    return QString::fromStdString(face);
}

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

// The Symbol font's letters: a b c ... z and A B C ... Z.
const char16_t kSymbolSmall[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
const char16_t kSymbolCapital[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

}  // namespace

QString loadFaces(const QString& folder) {
    QStringList missing;
    for (const Face& face : kFaces) {
        const QString file = QDir(folder).filePath(QString::fromLatin1(face.file));
        const QString key = faceKey(QString::fromLatin1(face.family), face.bold, face.italic);
        soleFiles().remove(key);
        const OnTheDesktop desktop = onTheDesktop(face, file.toLocal8Bit().constData());
        if (desktop.file) {
            if (desktop.fonts == 1) soleFiles().insert(key, file);
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(file);
        const bool loaded = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(face.family));
        if (loaded && desktop.fonts == 0) soleFiles().insert(key, file);
        if (!loaded && !foundElsewhere(face)) missing << faceName(face);
    }
    if (missing.isEmpty()) return {};
    return QStringLiteral("Ondivar 96 : polices introuvables dans %1 : %2. Les textes seront dessinés dans une "
                          "autre police et des lignes pourront être coupées. Installez le paquet fonts-liberation2 "
                          "(apt-get install fonts-liberation2).")
        .arg(folder, missing.join(QStringLiteral(", ")));
}

void installFonts() {
    static const bool installed = [] {
        const QString warning = loadFaces(QString::fromLatin1(kFontFolder));
        if (!warning.isEmpty()) std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
        return true;
    }();
    (void)installed;
}

QFont toQFont(const ui::Font& font) {
    QFont f(familyFor(font.face));
    f.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setKerning(false);
    // The font file's own hinting instructions, whatever the desktop prefers:
    // they keep the circumflex of â ê î ô clear of the letter's body and the
    // tops and bars of small letters on whole pixels. Line widths do not
    // change: the labels lay their lines out by the file's own advances.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QString shownText(const std::string& text, const ui::Font& font) {
    QString shown = QString::fromStdString(text);
    if (font.face != "Symbol") return shown;
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z') c = QChar(kSymbolSmall[u - 'a']);
        else if (u >= 'A' && u <= 'Z') c = QChar(kSymbolCapital[u - 'A']);
    }
    return shown;
}

namespace {

// A font as far as its glyphs and their advances go: face and size, and the
// hinting and smoothing it is drawn with. QFont::key() would do, but spells
// the whole font out at every call.
struct FontKey {
    QString family;
    int pixelSize;
    int weight;
    bool italic;
    int hinting;
    int strategy;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};
size_t qHash(const FontKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.family, k.pixelSize, k.weight, k.italic, k.hinting, k.strategy);
}
FontKey keyOf(const QFont& f) {
    return {f.family(), f.pixelSize(), f.weight(), f.italic(), int(f.hintingPreference()), int(f.styleStrategy())};
}

// The face's tables, read once a face: from the face's own file where that
// file alone gives Qt the face, with its character map and advances; else
// from Qt's font, without them.
const FaceTables& faceTables(const QFont& font) {
    static QHash<FontKey, FaceTables> cache;
    const FontKey face{font.family(), 0, font.weight(), font.italic(), 0, 0};
    if (auto it = cache.constFind(face); it != cache.constEnd()) return *it;
    FontTables tables;
    if (const QString file = soleFiles().value(faceKey(font.family(), font.bold(), font.italic())); !file.isEmpty()) {
        tables = tablesOfFile(file, {"head", "OS/2", "gasp", "cmap", "hhea", "hmtx", "maxp"});
    }
    if (tables.empty()) {
        const QRawFont raw = QRawFont::fromFont(font);
        for (const char* tag : {"head", "OS/2", "gasp"}) tables[tag] = raw.fontTable(tag);
    }
    return *cache.insert(face, readFaceTables(tables));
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

// Whether the font file's table of rendering by size (its "gasp" table) asks
// for grey, anti-aliased pixels at the font's size.
bool smoothedAtItsSize(const QFont& font) { return faceTables(font).smoothedAt(font.pixelSize()); }

// Whether the characters can be taken one by one from the face's character
// map: no control or format characters (tabs, soft hyphens, joiners), no
// marks that combine with their letter, no pairs of surrogates; the glyphs
// that Qt's shaping would give them in this face are then their own, and no
// feature that the shaping turns on by default moves them.
bool oneGlyphEach(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return false;
        default: return true;
        }
    });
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

LineMetrics lineMetrics(const QFont& font) {
    const FaceTables& t = faceTables(font);
    if (!t.hasLineMetrics()) {
        const QFontMetrics fm(font);
        return LineMetrics{fm.ascent(), fm.descent()};
    }
    const double px = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    return LineMetrics{static_cast<int>(std::lround(px * t.winAscent / t.unitsPerEm)),
                       static_cast<int>(std::lround(px * t.winDescent / t.unitsPerEm))};
}

QFont drawnFont(const QFont& font, qreal devicePixelRatio) {
    QFont drawn = font;
    // Not shaped (see drawnFontFor); the same font, and so the same font
    // engine, whatever draws with it.
    QFont::StyleStrategy strategy = QFont::PreferNoShaping;
    if (devicePixelRatio <= 1 && !smoothedAtItsSize(font)) strategy = QFont::StyleStrategy(strategy | QFont::NoAntialias);
    drawn.setStyleStrategy(strategy);
    return drawn;
}

QFont drawnFontFor(const QString& text, const QFont& font, qreal devicePixelRatio) {
    QFont drawn = drawnFont(font, devicePixelRatio);
    if (!oneGlyphEach(text)) drawn.setStyleStrategy(QFont::StyleStrategy(drawn.styleStrategy() & ~QFont::PreferNoShaping));
    return drawn;
}

// --- shaped text -------------------------------------------------------------

ShapedText::ShapedText(const QString& text, const QFont& font) : text_(text), font_(font) {
    if (oneGlyphEach(text)) {
        // The advances as the face gives them, hinted or not: its own, in 1/64 pixel.
        x_.reserve(text.size() + 1);
        x_.append(0);
        if (const FaceTables& face = faceTables(font); face.hasGlyphs() && font.pixelSize() > 0) {
            // Straight from the font file, with no font of Qt's made to measure.
            for (const QChar c : text) {
                quint32 glyph = face.glyph(c.unicode());
                if (glyph == 0 && c == QChar::Nbsp) glyph = face.glyph(u' ');  // as Qt does
                glyphs_.append(glyph);
                x_.append(x_.last() + face.advance(glyph, font.pixelSize()));
            }
        } else if (const QRawFont& raw = rawFont(font); raw.isValid()) {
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

ShapedText::~ShapedText() = default;

int ShapedText::width(qsizetype from, qsizetype to) const {
    if (!layout_) return static_cast<int>(std::lround((x_[to] - x_[from]) / 64.0));
    const auto betweenWords = [&](qsizetype at) {
        return at == 0 || at == text_.size() || text_[at] == u' ' || text_[at - 1] == u' ';
    };
    const QTextLine line = layout_->lineAt(0);
    if (!line.isValid() || !betweenWords(from) || !betweenWords(to)) {
        // Glyphs may change with their neighbours: the part is laid out alone.
        return ShapedText(text_.mid(from, to - from), font_).width(0, to - from);
    }
    return static_cast<int>(std::lround(line.cursorToX(int(to)) - line.cursorToX(int(from))));
}

qreal ShapedText::offset(qsizetype from, qsizetype at) const {
    return layout_ ? width(from, at) : (x_[at] - x_[from]) / 64.0;
}

void ShapedText::draw(QPainter& painter, qsizetype from, qsizetype to, qreal x, qreal y, int spread) const {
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

const ShapedText& shapedText(const QString& text, const QFont& font) {
    struct Key {
        QString text;
        FontKey font;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.text, k.font); }
    };
    static std::unordered_map<Key, std::unique_ptr<const ShapedText>, Hash> cache;
    auto& shaped = cache[Key{text, keyOf(font)}];
    if (!shaped) shaped = std::make_unique<const ShapedText>(text, font);
    return *shaped;
}

int lineWidth(const QString& text, const QFont& font) { return shapedText(text, font).width(0, text.size()); }

namespace {

// One paragraph (no line break inside), up to n, broken into lines of at
// most width pixels.
void wrapParagraph(const ShapedText& shaped, int width, qsizetype n, std::vector<TextLine>& lines) {
    const QString& text = shaped.text();
    const auto line = [&](qsizetype from, qsizetype to) {
        lines.push_back(TextLine{&shaped, from, to, shaped.width(from, to)});
    };
    qsizetype lineStart = 0;  // where the line begins in the paragraph
    qsizetype lineEnd = 0;    // and ends so far
    bool lineHasWord = false;
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && text[j] == u' ') ++j;
        qsizetype k = j;
        while (k < n && text[k] != u' ') ++k;
        i = k;

        if (shaped.width(lineStart, k) <= width) {  // the line, the blanks and the word
            lineEnd = k;
            lineHasWord = lineHasWord || k > j;
            continue;
        }
        if (k == j) continue;  // blanks at the end of a full line go
        if (lineHasWord) {
            line(lineStart, lineEnd);
            lineStart = lineEnd = j;
            if (shaped.width(j, k) <= width) {
                lineEnd = k;
                lineHasWord = true;
                continue;
            }
        } else {
            lineEnd = j;  // the blanks
        }
        // A word wider than the whole line: as many letters as fit on each line.
        for (qsizetype c = j; c < k; ++c) {
            const bool lineHasInk = !QStringView(text).sliced(lineStart, lineEnd - lineStart).trimmed().isEmpty();
            if (lineHasInk && shaped.width(lineStart, c + 1) > width) {
                line(lineStart, lineEnd);
                lineStart = c;
            }
            lineEnd = c + 1;
        }
        lineHasWord = true;
    }
    line(lineStart, lineEnd);
}

// The paragraph ending on a line of its own that ends at `end` pixels (see
// laidOutText).
void wrapParagraphEndingAt(const ShapedText& shaped, int width, int end, std::vector<TextLine>& lines) {
    const QString& text = shaped.text();
    const qsizetype n = text.size();
    // The last line: its last word, and the words before it while they fit.
    qsizetype start = -1;
    for (qsizetype at = n - 1; at >= 0; --at) {
        if (text[at] == u' ' || (at > 0 && text[at - 1] != u' ')) continue;
        if (start >= 0 && shaped.width(at, n) > end) break;
        start = at;
    }
    if (start < 0) {  // no word
        wrapParagraph(shaped, width, n, lines);
        return;
    }
    qsizetype before = start;  // the blanks before the last line go
    while (before > 0 && text[before - 1] == u' ') --before;
    if (before > 0) wrapParagraph(shaped, width, before, lines);
    const int natural = shaped.width(start, n);
    if (natural >= end || !QStringView(text).sliced(start).contains(u' ')) {
        lines.push_back(TextLine{&shaped, start, n, natural});
        return;
    }
    lines.push_back(TextLine{&shaped, start, n, end, (end - natural) * 64});
}

}  // namespace

const std::vector<TextLine>& laidOutText(const QString& text, const QFont& font, int width, int lastLineEnd) {
    struct Key {
        QString text;
        FontKey font;
        int width;
        int lastLineEnd;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.text, k.font, k.width, k.lastLineEnd); }
    };
    static std::unordered_map<Key, std::vector<TextLine>, Hash> cache;
    const auto [it, added] = cache.try_emplace(Key{text, keyOf(font), width, lastLineEnd});
    if (added) {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList paragraphs = plain.split(u'\n');
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const ShapedText& shaped = shapedText(paragraphs[i], font);
            if (lastLineEnd >= 0 && i == paragraphs.size() - 1) {
                wrapParagraphEndingAt(shaped, width, lastLineEnd, it->second);
            } else {
                wrapParagraph(shaped, width, shaped.text().size(), it->second);
            }
        }
    }
    return it->second;
}

QStringList wrapText(const QString& text, const QFont& font, int width, int lastLineEnd) {
    QStringList lines;
    for (const TextLine& line : laidOutText(text, font, width, lastLineEnd)) {
        lines << line.paragraph->text().mid(line.from, line.to - line.from);
    }
    return lines;
}

}  // namespace ondivar::view
