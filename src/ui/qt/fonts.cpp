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
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <cstring>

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

// Whether the desktop's font configuration, which Qt's font database reads
// at its start, already holds that very file: Qt knows its faces then, and
// adding it again would only read it again.
bool offeredByTheDesktop(const char* file) {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(path), file) == 0) {
            return true;
        }
    }
    return false;
}

QString familyFor(const std::string& face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (face == "Times New Roman" || face == "Symbol") return QStringLiteral("Liberation Serif");
    return QString::fromStdString(face);
}

// The font with hinting off. Full hinting rounds each glyph's advance to whole
// pixels, which design metrics alone do not undo; unhinted, the advances are
// the file's own.
QFont unhinted(const QFont& font) {
    QFont f = font;
    f.setHintingPreference(QFont::PreferNoHinting);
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
        if (offeredByTheDesktop(file.toLocal8Bit().constData())) continue;
        const int id = QFontDatabase::addApplicationFont(file);
        const bool loaded = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(face.family));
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

LineMetrics lineMetrics(const QFont& font) {
    static QHash<QString, LineMetrics> cache;
    const QString key = font.key();
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

    LineMetrics m;
    // The tables are the file's, whatever the hinting: read them from the
    // unhinted font, which the labels lay their lines out with anyway.
    const QRawFont raw = QRawFont::fromFont(unhinted(font));
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    const int unitsPerEm = head.size() >= 20 ? qFromBigEndian<quint16>(head.constData() + 18) : 0;
    if (os2.size() >= 78 && unitsPerEm > 0) {
        const double px = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
        m.ascent = static_cast<int>(std::lround(px * qFromBigEndian<quint16>(os2.constData() + 74) / unitsPerEm));
        m.descent = static_cast<int>(std::lround(px * qFromBigEndian<quint16>(os2.constData() + 76) / unitsPerEm));
    } else {
        const QFontMetrics fm(font);
        m = LineMetrics{fm.ascent(), fm.descent()};
    }
    cache.insert(key, m);
    return m;
}

namespace {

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
    static QHash<QString, bool> cache;
    const QString key = font.key();
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

    bool smoothed = true;
    const QByteArray gasp = QRawFont::fromFont(unhinted(font)).fontTable("gasp");
    if (gasp.size() >= 4) {
        const int ranges = qFromBigEndian<quint16>(gasp.constData() + 2);
        for (int i = 0; i < ranges && 8 + 4 * i <= gasp.size(); ++i) {
            const int maxPixels = qFromBigEndian<quint16>(gasp.constData() + 4 + 4 * i);
            if (font.pixelSize() > maxPixels) continue;
            smoothed = (qFromBigEndian<quint16>(gasp.constData() + 6 + 4 * i) & kDoGray) != 0;
            break;
        }
    }
    cache.insert(key, smoothed);
    return smoothed;
}

}  // namespace

int lineWidth(const QString& text, const QFont& font) {
    static const QTextOption option = designMetrics();
    return static_cast<int>(std::lround(QFontMetricsF(unhinted(font)).horizontalAdvance(text, option)));
}

LineWidths::LineWidths(const QString& text, const QFont& font) : text_(text), layout_(text, unhinted(font)) {
    layout_.setTextOption(designMetrics());
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
}

int LineWidths::width(qsizetype from, qsizetype to) const {
    const auto betweenWords = [&](qsizetype at) {
        return at == 0 || at == text_.size() || text_[at] == u' ' || text_[at - 1] == u' ';
    };
    if (!line_.isValid() || !betweenWords(from) || !betweenWords(to)) {
        return lineWidth(text_.mid(from, to - from), layout_.font());
    }
    // Between words the glyphs are those of the part alone, their advances summed exactly.
    return static_cast<int>(std::lround(line_.cursorToX(int(to)) - line_.cursorToX(int(from))));
}

void drawLine(QPainter& painter, const QFont& font, qreal x, qreal y, const QString& text) {
    // Glyphs placed by the unhinted layout of the font, as lineWidth measures
    // it, and drawn in the painter's own (hinted, perhaps crisp) font.
    QTextLayout layout(text, unhinted(font));
    layout.setTextOption(designMetrics());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return;
    const QRawFont drawn = QRawFont::fromFont(painter.font());
    for (QGlyphRun run : line.glyphRuns()) {
        run.setRawFont(drawn);
        painter.drawGlyphRun(QPointF(x, y - line.ascent()), run);
    }
}

QFont drawnFont(const QFont& font, qreal devicePixelRatio) {
    if (devicePixelRatio > 1 || smoothedAtItsSize(font)) return font;
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    return crisp;
}

}  // namespace ondivar::view
