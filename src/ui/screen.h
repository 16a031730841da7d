#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/colour.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/geometry.h"
#include "ui/picture.h"

namespace ondivar::ui {

class Desktop;

enum class Border { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// One window of the tutor: its layout (the fields and the ordered controls,
// first listed in front) and its handlers. A screen exists only while it is
// open; every opening builds it afresh from its layout.
class Screen {
public:
    // The name is the one the screen is registered under; the registry gives it.
    Screen(Desktop& desktop, std::string screenName) : name(std::move(screenName)), desktop_(desktop) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string name;

    // The layout. Defaults are those of a plain window; a screen sets what differs.
    std::string caption;
    Rect place;  // the inside, on the display
    Border border = Border::Sizable;
    bool minButton = true;
    bool maxButton = true;
    bool controlBox = true;
    bool inTaskbar = true;
    bool maximised = false;
    Colour backColour = colours::buttonFace;
    Font font = fonts::sansBold;
    std::optional<Picture> icon;
    std::optional<Picture> picture;
    std::vector<Control> controls;

    // Events of the screen itself.
    virtual void load() {}
    virtual void queryUnload() {}

    // Wires the click of a button or menu entry, or the tick of a timer. The
    // control must be in the layout already: a name that matches no button,
    // menu entry or timer throws std::logic_error.
    void on(const std::string& control, std::function<void()> handler, int index = -1);
    // Throws std::logic_error when two controls share a full name, or a
    // handler names a control that the layout no longer has.
    void checkLayout() const;
    const std::function<void()>* handlerFor(const std::string& control, int index = -1) const;

    Control* find(const std::string& control, int index = -1);
    const Control* find(const std::string& control, int index = -1) const;
    // The picture box or frame that holds a control; null for the screen itself.
    const Control* containerOf(const Control& control) const;
    // Visible, and every container that holds it visible too.
    bool isShown(const Control& control) const;
    // The font a control draws with: its own, else its container's, else the screen's.
    Font fontOf(const Control& control) const;
    // Every control, depth first in layout order (a container before what it holds).
    void forEachControl(const std::function<void(const Control&)>& visit) const;

    // The operations handlers use on their own screen's controls (and the main
    // window on the title screen's). Each reports the change to the view.
    void setVisible(const std::string& control, bool visible, int index = -1);
    void setEnabled(const std::string& control, bool enabled, int index = -1);
    void setChecked(const std::string& control, bool checked, int index = -1);
    void setPicture(const std::string& control, const Picture& picture, int index = -1);
    void setInterval(const std::string& control, int interval, int index = -1);
    void move(const std::string& control, Twips left, Twips top, int index = -1);
    Rect placeOf(const std::string& control, int index = -1) const;

    Desktop& desktop() { return desktop_; }

private:
    Control& require(const std::string& control, int index);
    void changed(const Control& control);

    Desktop& desktop_;
    std::map<std::pair<std::string, int>, std::function<void()>> handlers_;
};

}  // namespace ondivar::ui
