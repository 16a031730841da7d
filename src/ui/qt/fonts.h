#pragma once

#include <QFont>
#include <QTextLayout>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "ui/font.h"

class QPainter;

namespace ondivar::view {

// Loads the free fonts that stand in for the faces the layouts name, from
// their files, so that no fallback of the system's font configuration (with
// other widths) decides where the texts wrap. Where a face can be had neither
// from its file nor from the desktop's fonts, it says so once on standard
// error, naming the package to install, and goes on. Once is enough; later
// calls do nothing. Needs the QApplication; createWindow calls it.
void installFonts();

// Loads the faces from the files in that folder. Returns, for the pupil's
// administrator, one line naming the faces that would be drawn in another
// face and the package to install; empty when every face is there.
QString loadFaces(const QString& folder);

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

// One line of text (no line break in it) as the labels measure and draw it:
// each glyph placed by the font file's own advances, which hinting does not
// change, so that the font may be the one drawn (hinted, perhaps crisp) and
// still break and place its lines as the file's metrics say. Where every
// character has a glyph of its own in the face (all the screens' texts),
// glyphs and advances come straight from the face; otherwise Qt lays the
// text out. Where the face comes from a file of its own (installFonts), the
// glyphs and advances are read from that file, with no font of Qt's made to
// measure them. Made once for a text and a font and kept (shapedText).
class ShapedText {
public:
    ShapedText(const QString& text, const QFont& font);
    ~ShapedText();
    ShapedText(const ShapedText&) = delete;
    ShapedText& operator=(const ShapedText&) = delete;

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

// The text and font's ShapedText, made at its first use and kept.
const ShapedText& shapedText(const QString& text, const QFont& font);

// A line's width in whole pixels as the labels lay it out.
int lineWidth(const QString& text, const QFont& font);

// A label's text broken into lines of at most width pixels: at blanks (the
// blanks at a break go), a word wider than the whole width between letters;
// "\r\n" and "\n" start a new line. Each line is a part of one paragraph.
//
// A text that must end at a given place (lastLineEnd pixels from the left,
// not -1) ends on a line of its own: the longest end of its last paragraph,
// from the start of a word, that fits within lastLineEnd; the blanks before
// it go, and what comes before it breaks as above. That line's blanks widen
// so that it ends there: this face's blanks and letters are narrower than
// those the layouts were drawn for, and a text set out with blanks to meet
// its figure would fall short of it.
struct TextLine {
    const ShapedText* paragraph;
    qsizetype from;
    qsizetype to;
    int width;       // pixels
    int spread = 0;  // 1/64 pixel shared out among the line's blanks
};
// Laid out once for a text, a font, a width and an end, and kept.
const std::vector<TextLine>& laidOutText(const QString& text, const QFont& font, int width, int lastLineEnd = -1);
// The lines' texts.
QStringList wrapText(const QString& text, const QFont& font, int width, int lastLineEnd = -1);

}  // namespace ondivar::view
