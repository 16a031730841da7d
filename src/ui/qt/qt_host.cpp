#include "ui/qt/qt_host.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/desktop.h"
#include "ui/qt/calculator.h"
#include "ui/qt/message_dialog.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/taskbar.h"

namespace ondivar::view {

QtHost::~QtHost() {
    for (auto& [screen, shown] : shown_) delete shown.window.data();
}

void QtHost::present(ui::Screen& screen) {
    Shown& shown = shown_[&screen];
    shown.window = createWindow(screen, screen.desktop()).release();
    screen.forEachControl([&](const ui::Control& c) {
        if (c.kind == ui::Kind::Timer) setTimer(screen, shown, c);
    });
    if (!screen.inTaskbar) setOwner(*shown.window, owner());
    if (screen.maximised) shown.window->showMaximized();
    else shown.window->show();
    shown.window->raise();
    shown.window->activateWindow();
}

// A screen without a taskbar button belongs to a window that has one, its
// owner: the window manager keeps it in front of its owner, and minimises it
// and brings it back together with its owner, by the owner's taskbar button.
// The owner is the maximised main window while it is open; once it has
// closed, the screen in the taskbar that has no close box (the title screen,
// which the pupil cannot close and which stays to the end).
QWidget* QtHost::owner() const {
    QWidget* lasting = nullptr;
    for (const auto& [s, other] : shown_) {
        if (!other.window) continue;
        if (s->maximised) return other.window;
        if (s->inTaskbar && !s->controlBox) lasting = other.window;
    }
    return lasting;
}

void QtHost::raise(ui::Screen& screen) {
    auto it = shown_.find(&screen);
    if (it == shown_.end() || it->second.window.isNull()) return;
    QWidget* w = it->second.window;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
}

void QtHost::discard(Shown& shown) {
    for (auto& [name, timer] : shown.timers) {
        if (timer) timer->stop();
    }
    if (shown.window) {
        shown.window->hide();
        // The handler that closed the screen may still run inside a signal of
        // one of this window's widgets: delete once back in the event loop.
        shown.window->deleteLater();
    }
}

void QtHost::dismiss(ui::Screen& screen) {
    auto it = shown_.find(&screen);
    if (it == shown_.end()) return;
    discard(it->second);
    shown_.erase(it);
    // The screens it owned, if any, go to the next owner.
    if (!screen.inTaskbar) return;
    QWidget* next = owner();
    for (const auto& [s, other] : shown_) {
        if (!s->inTaskbar && other.window) setOwner(*other.window, next);
    }
}

void QtHost::setTimer(ui::Screen& screen, Shown& shown, const ui::Control& c) {
    QPointer<QTimer>& timer = shown.timers[c.name];
    if (timer.isNull()) {
        timer = new QTimer(shown.window);
        QObject::connect(timer, &QTimer::timeout, shown.window,
                         [&desktop = screen.desktop(), screenName = screen.name, name = c.name] {
                             desktop.tick(screenName, name);
                         });
    }
    // Setting the interval starts the count again: the next tick comes one
    // whole interval later.
    timer->stop();
    if (c.interval > 0) timer->start(c.interval);
}

void QtHost::controlChanged(ui::Screen& screen, const ui::Control& control) {
    auto it = shown_.find(&screen);
    if (it == shown_.end() || it->second.window.isNull()) return;
    if (control.kind == ui::Kind::Timer) setTimer(screen, it->second, control);
    else updateControl(*it->second.window, control);
}

void QtHost::showMessageBox(const ui::MessageBox& box) {
    const KeyboardHolder holder;
    makeMessageBox(box)->exec();
    holder.takeBack();
}

// The window and widget that hold the keyboard when a box opens, to have it
// back when the box closes, also where no window manager would hand it back.
QtHost::KeyboardHolder::KeyboardHolder() : window(QApplication::activeWindow()), widget(QApplication::focusWidget()) {}

void QtHost::KeyboardHolder::takeBack() const {
    if (window) window->activateWindow();
    if (widget) widget->setFocus(Qt::OtherFocusReason);
}

bool QtHost::launchCalculator() { return startCalculator(); }

void QtHost::quit() {
    for (auto& [screen, shown] : shown_) discard(shown);
    shown_.clear();
    // Queued, so that a program ended before (or while) the event loop runs
    // still leaves it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QWidget* QtHost::window(const std::string& screen) const {
    for (const auto& [s, shown] : shown_) {
        if (s->name == screen) return shown.window;
    }
    return nullptr;
}

}  // namespace ondivar::view
