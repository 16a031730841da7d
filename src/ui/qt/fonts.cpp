#include "ui/qt/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

#include <fontconfig/fontconfig.h>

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

// The font files' own tables that the view reads: they are the face's,
// whatever its size, hinting or smoothing; read once a face.
struct FaceTables {
    int unitsPerEm = 0;
    int winAscent = 0;
    int winDescent = 0;
    QByteArray gasp;  // rendering by size
    // Read from the face's own file: its Unicode character map (the
    // subtable) and its advances ("hmtx", and how many it holds).
    bool fromFile = false;
    QByteArray cmap;
    int cmapFormat = 0;
    QByteArray hmtx;
    int advanceCount = 0;

    bool hasLineMetrics() const { return unitsPerEm > 0; }
    bool hasGlyphs() const { return fromFile && hasLineMetrics() && cmapFormat != 0 && advanceCount > 0; }
    quint32 glyph(char16_t c) const;
    int advance(quint32 glyph, int pixelSize) const;
};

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

// A glyph's advance at a size, in 1/64 pixel, unhinted: the file's advance
// scaled as FreeType scales it (its "linear" advance, whole 1/64 pixels).
int FaceTables::advance(quint32 glyph, int pixelSize) const {
    const qint64 units = u16(hmtx, 4 * std::min<qint64>(glyph, advanceCount - 1));
    const qint64 scale = ((qint64(pixelSize) * 64 << 16) + unitsPerEm / 2) / unitsPerEm;  // 16.16
    const qint64 linear = (units * scale + 32) / 64;                                        // 16.16 pixels
    return static_cast<int>(linear >> 10);
}

// The tables of a font file, by their tags; none if it cannot be read.
std::map<QByteArray, QByteArray> tablesOfFile(const QString& path, const std::vector<QByteArray>& tags) {
    std::map<QByteArray, QByteArray> tables;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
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

const FaceTables& faceTables(const QFont& font) {
    static QHash<FontKey, FaceTables> cache;
    const FontKey face{font.family(), 0, font.weight(), font.italic(), 0, 0};
    if (auto it = cache.constFind(face); it != cache.constEnd()) return *it;
    std::map<QByteArray, QByteArray> tables;
    if (const QString file = soleFiles().value(faceKey(font.family(), font.bold(), font.italic())); !file.isEmpty()) {
        tables = tablesOfFile(file, {"head", "OS/2", "gasp", "cmap", "hhea", "hmtx"});
    }
    FaceTables t;
    t.fromFile = !tables.empty();
    if (!t.fromFile) {
        const QRawFont raw = QRawFont::fromFont(font);
        for (const char* tag : {"head", "OS/2", "gasp"}) tables[tag] = raw.fontTable(tag);
    }
    const QByteArray& head = tables["head"];
    const QByteArray& os2 = tables["OS/2"];
    if (head.size() >= 20 && os2.size() >= 78) {
        t.unitsPerEm = qFromBigEndian<quint16>(head.constData() + 18);
        t.winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
        t.winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
    }
    t.gasp = tables["gasp"];
    if (t.fromFile) {
        takeUnicodeMap(tables["cmap"], t);
        const QByteArray& hhea = tables["hhea"];
        t.hmtx = tables["hmtx"];
        if (hhea.size() >= 36) t.advanceCount = std::min<int>(u16(hhea, 34), t.hmtx.size() / 4);
    }
    return *cache.insert(face, t);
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
// for grey, anti-aliased pixels at the font's size; a font without one is
// smoothed at every size.
bool smoothedAtItsSize(const QFont& font) {
    constexpr quint16 kDoGray = 0x0002;
    const QByteArray& gasp = faceTables(font).gasp;
    if (gasp.size() < 4) return true;
    const int ranges = qFromBigEndian<quint16>(gasp.constData() + 2);
    for (int i = 0; i < ranges && 8 + 4 * i <= gasp.size(); ++i) {
        const int maxPixels = qFromBigEndian<quint16>(gasp.constData() + 4 + 4 * i);
        if (font.pixelSize() > maxPixels) continue;
        return (qFromBigEndian<quint16>(gasp.constData() + 6 + 4 * i) & kDoGray) != 0;
    }
    return true;
}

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
