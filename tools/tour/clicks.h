// The screen tour's record of what each click does: the boxes shown, the
// screens opened, raised and closed, the calculator launches, whether the
// program ended and the controls whose state changed, each click from the
// screen's first state on a fresh desktop.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

#include "ui/desktop.h"

namespace ondivar::tour {

// Every command button and menu entry of the screen, in layout order, each
// from the screen's first state after `prepare` (the partner screen opened,
// say).
QJsonArray clicksJson(const ui::Screen& s, const std::function<void(ui::Desktop&)>& prepare = nullptr);

// On a screen whose answers show feedback boxes (the question screens and the
// quiz help page), the help button after the first wrong answer (so that the
// hint box is on record) and the forward button after the right answer, into
// the screen's description.
void questionClicksJson(const ui::Screen& s, QJsonObject& description);

}  // namespace ondivar::tour
