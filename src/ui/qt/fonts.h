#pragma once

#include <QFont>
#include <QTextLayout>
#include <QString>
#include <string>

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

// A line's width in whole pixels as the labels lay it out: the sum of the
// font file's own advances, which hinting does not change.
int lineWidth(const QString& text, const QFont& font);

// The widths of parts of one line of text, each as lineWidth measures the
// part alone, from one layout of the whole line (a paragraph broken into
// lines measures each candidate line without laying it out again). A part
// that starts or ends inside a word is measured alone.
class LineWidths {
public:
    LineWidths(const QString& text, const QFont& font);
    // The part from `from` up to, not including, `to`.
    int width(qsizetype from, qsizetype to) const;

private:
    QString text_;
    QTextLayout layout_;
    QTextLine line_;
};
// Draws a line in the painter's font (the font as drawn) with its left end at
// x and its baseline at y, each glyph at its place by the advances of the font.
void drawLine(QPainter& painter, const QFont& font, qreal x, qreal y, const QString& text);

// The font as it is drawn on a device of this pixel ratio. At ratio 1 the
// sizes that the font file itself wants without grey (Liberation Sans regular
// up to 17 pixels, say) are drawn without anti-aliasing, stems on whole
// pixels; the rest, and everything at higher ratios, is smoothed.
QFont drawnFont(const QFont& font, qreal devicePixelRatio);

}  // namespace ondivar::view
