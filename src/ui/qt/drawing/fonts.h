#pragma once

// The view's fonts and text, as its windows, widgets, message boxes and
// pictures use them, each part in a header of its own:
//   font_faces.h    the faces loaded from their files (installFonts, loadFaces)
//                   and each face's own tables, read once (faceTables)
//   drawn_fonts.h   a layout's font as Qt draws it: toQFont, shownText,
//                   lineMetrics, drawnFont, drawnFontFor
//   line_glyphs.h   one line of text measured and drawn by the font file's
//                   advances (LineGlyphs, lineWidth)
//   wrapped_text.h  a label's text broken into lines (laidOutText, wrapText)
// The font files' tables themselves are read by font_tables.h (QtCore only).
#include "ui/qt/drawing/drawn_fonts.h"
#include "ui/qt/drawing/font_faces.h"
#include "ui/qt/drawing/line_glyphs.h"
#include "ui/qt/drawing/wrapped_text.h"
