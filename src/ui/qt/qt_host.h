#pragma once

#include <QPointer>
#include <map>
#include <string>

#include "ui/host.h"

class QTimer;
class QWidget;

namespace ondivar::ui {
class Desktop;
}

namespace ondivar::view {

// The model's way out to real windows: a top-level window per open screen,
// a QTimer per running timer, modal message boxes, the calculator.
class QtHost : public ui::Host {
public:
    QtHost() = default;
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    void present(ui::Screen& screen) override;
    void raise(ui::Screen& screen) override;
    void dismiss(ui::Screen& screen) override;
    void controlChanged(ui::Screen& screen, const ui::Control& control) override;
    void showMessageBox(const ui::MessageBox& box) override;
    bool launchCalculator() override;
    void quit() override;

    // The window of an open screen; null when it is not open.
    QWidget* window(const std::string& screen) const;

private:
    struct KeyboardHolder {
        KeyboardHolder();
        void takeBack() const;
        QPointer<QWidget> window;
        QPointer<QWidget> widget;
    };
    struct Shown {
        QPointer<QWidget> window;
        std::map<std::string, QPointer<QTimer>> timers;
    };
    void setTimer(ui::Screen& screen, Shown& shown, const ui::Control& timer);
    QWidget* owner() const;
    static void discard(Shown& shown);

    std::map<const ui::Screen*, Shown> shown_;
};

}  // namespace ondivar::view
