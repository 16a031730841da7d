#include "ui/qt/calculator.h"

#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace ondivar::view {

namespace {

// The simple calculators of the common desktops, most usual first; then
// qalculate-gtk, more than a pupil needs, and xcalc, plain X, as the last resort.
const QStringList kCalculators = {
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("mate-calc"),
    QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
};

// Desktops that ship a calculator of their own.
const std::pair<const char*, const char*> kDesktopCalculators[] = {
    {"GNOME", "gnome-calculator"}, {"UNITY", "gnome-calculator"}, {"CINNAMON", "gnome-calculator"},
    {"KDE", "kcalc"},              {"MATE", "mate-calc"},         {"XFCE", "galculator"},
    {"LXDE", "galculator"},
};

}  // namespace

QStringList calculatorCandidates(const QString& currentDesktop) {
    QStringList order = kCalculators;
    // XDG_CURRENT_DESKTOP is a colon-separated list, most specific first: the
    // first desktop of it that has a calculator of its own puts it first.
    for (const QString& name : currentDesktop.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const auto& [desktop, calculator] : kDesktopCalculators) {
            if (name == QLatin1String(desktop)) {
                order.move(order.indexOf(QLatin1String(calculator)), 0);
                return order;
            }
        }
    }
    return order;
}

bool startCalculator() {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const QString& name : calculatorCandidates(desktop)) {
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty()) continue;
        // Detached, without a shell: the program's own path and no arguments.
        if (QProcess::startDetached(program, {})) return true;
    }
    return false;
}

}  // namespace ondivar::view
