#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "ui/font.h"

namespace ondivar::view {

// The fonts the layouts' fonts are drawn in: the face and size a layout's
// font maps to, the text as that font shows it, its line metrics, and how it
// is drawn at a pixel ratio. The faces come from installFonts (font_faces.h).

// The font a layout's font is drawn with: "MS Sans Serif" as Liberation Sans,
// "Times New Roman" and "Symbol" as Liberation Serif; sizes in pixels at
// 96 dots per inch, so that the display's dpi setting does not move any text.
QFont toQFont(const ui::Font& font);

// The text as the font shows it: the Symbol font draws Latin letters as Greek
// ones ("p" is pi, "a" is alpha).
QString shownText(const std::string& text, const ui::Font& font);

// Line metrics as the Windows metrics of the font file give them (its
// usWinAscent and usWinDescent), which leave room for accents over capitals.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
LineMetrics lineMetrics(const QFont& font);

// The font as it is drawn on a device of this pixel ratio. At ratio 1 the
// sizes that the font file itself wants without grey (Liberation Sans regular
// up to 17 pixels, say) are drawn without anti-aliasing, stems on whole
// pixels; the rest, and everything at higher ratios, is smoothed.
QFont drawnFont(const QFont& font, qreal devicePixelRatio);
// The font as drawn, for a text that Qt draws itself (a button's caption, a
// message box): where each character has its own glyph (all the tutor's
// texts), the glyphs come from the character map and the advances from the
// font, as shaping would give them with kerning off, without making the
// font's shaping tables for them; other texts are shaped.
QFont drawnFontFor(const QString& text, const QFont& font, qreal devicePixelRatio);

// Whether the characters can be taken one by one from the face's character
// map: no control or format characters (tabs, soft hyphens, joiners), no
// marks that combine with their letter, no pairs of surrogates; the glyphs
// that Qt's shaping would give them in this face are then their own, and no
// feature that the shaping turns on by default moves them.
bool oneGlyphEach(const QString& text);

}  // namespace ondivar::view
