#pragma once

#include <QFont>
#include <QString>

#include "ui/qt/drawing/font_tables.h"

namespace ondivar::view {

// The faces the screens are drawn in, Liberation Sans and Liberation Serif,
// loaded from the files of fonts-liberation2, so that no fallback of the
// system's font configuration (with other widths) decides where the texts
// wrap; and each face's own tables, read once.

// Loads the faces from their files. Where a face can be had neither from its
// file nor from the desktop's fonts, it says so once on standard error,
// naming the package to install, and goes on. Once a process (setUp, or the
// pictures' painters alone); needs the application (QGuiApplication).
void installFonts();

// Loads the faces from the files in that folder. Returns, for the pupil's
// administrator, one line naming the faces that would be drawn in another
// face and the package to install; empty when every face is there.
QString loadFaces(const QString& folder);

// The tables of the font's face (line metrics, rendering by size), read at
// its first use and kept: from the face's own file where that file alone
// gives Qt the face (loadFaces asks the desktop's font configuration), with
// no font of Qt's made for that; else from Qt's font of the face.
const FaceTables& faceTables(const QFont& font);

}  // namespace ondivar::view
