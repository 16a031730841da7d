#pragma once

#include <QString>
#include <QStringList>

namespace ondivar::view {

// The calculators to try, in order, on a desktop named as XDG_CURRENT_DESKTOP
// names it ("GNOME", "KDE", "ubuntu:GNOME"...): that desktop's own first.
QStringList calculatorCandidates(const QString& currentDesktop);

// Starts the first of those found on PATH that will start: detached, with no
// shell and no arguments, in its own normal window. The tutor never waits for
// it and it outlives the tutor. False if none could be started.
bool startCalculator();

}  // namespace ondivar::view
