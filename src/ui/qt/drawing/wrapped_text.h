#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/qt/drawing/line_glyphs.h"

namespace ondivar::view {

// A label's text broken into lines of at most width pixels: at blanks (the
// blanks at a break go), a word wider than the whole width between letters;
// "\r\n" and "\n" start a new line. Each line is a part of one paragraph,
// the paragraph measured as one line (line_glyphs.h).
//
// A text that must end at a given place (lastLineEnd pixels from the left,
// not -1) ends on a line of its own: the longest end of its last paragraph,
// from the start of a word, that fits within lastLineEnd; the blanks before
// it go, and what comes before it breaks as above. That line's blanks widen
// so that it ends there: this face's blanks and letters are narrower than
// those the layouts were drawn for, and a text set out with blanks to meet
// its figure would fall short of it.
struct TextLine {
    const LineGlyphs* paragraph;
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
