#include "ui/qt/drawing/drawn_fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "ui/qt/drawing/font_faces.h"

namespace ondivar::view {

namespace {

QString familyFor(const std::string& face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (face == "Times New Roman" || face == "Symbol") return QStringLiteral("Liberation Serif");
    return QString::fromStdString(face);
}

// The Symbol font's letters: a b c ... z and A B C ... Z.
const char16_t kSymbolSmall[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
const char16_t kSymbolCapital[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

// Whether the font file's table of rendering by size (its "gasp" table) asks
// for grey, anti-aliased pixels at the font's size.
bool smoothedAtItsSize(const QFont& font) { return faceTables(font).smoothedAt(font.pixelSize()); }

}  // namespace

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

}  // namespace ondivar::view
