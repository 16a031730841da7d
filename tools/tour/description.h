// The screen tour's description of a screen: its window's fields and its
// controls in layout order, each with the properties its kind uses and what
// it holds. Places and sizes are in twips, as the layouts write them;
// colours are written &H........& as the layouts write them.
#pragma once

#include <QJsonObject>

#include "ui/screen.h"

namespace ondivar::tour {

QJsonObject windowJson(const ui::Screen& screen);

}  // namespace ondivar::tour
