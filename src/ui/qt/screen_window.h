#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "ui/desktop.h"
#include "ui/qt/control_layer.h"

class QAction;

namespace ondivar::view {

// The top-level window of a screen: its inside exactly the layout's size in
// pixels at the layout's place, its title bar as the screen asks, one widget
// per button, the other controls drawn so that the first listed lies in
// front, and a menu bar
// (in a QMainWindow) for a screen that has menu entries. Clicks, menu choices
// and the close box go to the desktop. Usable without a QtHost: the screen
// tour builds windows with it and grabs them offscreen. Once the view is set
// up (setUp).
std::unique_ptr<QWidget> createWindow(ui::Screen& screen, ui::Desktop& desktop);

// Mirrors a control the model has changed in a window from createWindow
// (ScreenWidget::apply).
void updateControl(QWidget& window, const ui::Control& control);

// The inside of a screen: back colour and picture, and its controls (a layer:
// buttons as widgets, most others drawn here). It is the top-level window
// itself, or the main window's centre.
class ScreenWidget : public QWidget, public LayerHolder {
    Q_OBJECT
public:
    ScreenWidget(ui::Screen& screen, ui::Desktop& desktop, QWidget* parent = nullptr);
    ~ScreenWidget() override;

    // Mirrors a change of one of the screen's controls: in its layer, or in
    // the menu bar's action of a menu entry. A picture clip shows nothing.
    // Throws std::logic_error for a control that the window does not show
    // (of another screen, or a timer, which the host runs): a fault of the
    // tutor's own, as the model's are.
    void apply(const ui::Control& control);
    // Names the menu bar's action after its entry and mirrors the entry's
    // state in it (shown, enabled, check mark), now and at every change.
    void mirrorMenuEntry(const ui::Control& entry, QAction* action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ui::Desktop& desktop_;
    std::string screenName_;
    ui::Colour backColour_;
    std::optional<ui::Picture> picture_;
    std::map<std::string, QAction*> actions_;
};

}  // namespace ondivar::view
