/*
 * Keeps a screen's layout as a tree of controls, each with its children, and finds them
 * depth-first by name and index. Handlers are registered with on and checked against the layout;
 * checkLayout also rejects duplicate names. Each setter changes a control in place and then passes
 * it to the desktop through changed, so that the host mirrors the new state. Visibility and font
 * are settled by walking from a control up through its containers.
 */
#include "ui/screen.h"

#include <set>
#include <stdexcept>

#include "ui/desktop.h"

namespace ondivar::ui {

namespace {

// Pre-order: a control is visited before its children, siblings in list order.
template <class C, class F>
void visitAll(C& list, const F& visit) {
    for (auto& c : list) {
        visit(c);
        visitAll(c.children, visit);
    }
}

// The first match in pre-order, const when the list is; null when none matches.
template <class List>
auto findIn(List& list, const std::string& name, int index) -> decltype(&list.front()) {
    for (auto& c : list) {
        if (c.name == name && c.index == index) return &c;
        if (auto* inner = findIn(c.children, name, index)) return inner;
    }
    return nullptr;
}

// Compares addresses, so the target must be the control stored in this tree, not a copy; null both
// for a top-level control and for one not in the tree.
const Control* containerIn(const std::vector<Control>& list, const Control& target, const Control* parent) {
    for (const auto& c : list) {
        if (&c == &target) return parent;
        if (const Control* found = containerIn(c.children, target, &c)) return found;
    }
    return nullptr;
}

}  // namespace

// A negative index names a control without an index; the message then shows the plain name,
// otherwise as in "name(3)". Only buttons, menu entries and timers take handlers, one each.
void Screen::on(const std::string& control, std::function<void()> handler, int index) {
    const Control* c = find(control, index);
    const std::string full = index >= 0 ? control + "(" + std::to_string(index) + ")" : control;
    if (c == nullptr) throw std::logic_error(name + ": a handler for " + full + ", which the layout does not have");
    if (c->kind != Kind::Button && c->kind != Kind::MenuEntry && c->kind != Kind::Timer) {
        throw std::logic_error(name + ": a handler for " + full + ", which is neither a button, a menu entry nor a timer");
    }
    if (!handlers_.emplace(std::pair{control, index}, std::move(handler)).second) {
        throw std::logic_error(name + ": two handlers for " + full);
    }
}

// Names are compared with their index, so "opt(0)" and "opt(1)" may share a name.
void Screen::checkLayout() const {
    std::set<std::string> seen;
    forEachControl([&](const Control& c) {
        if (!seen.insert(c.fullName()).second) throw std::logic_error(name + ": two controls named " + c.fullName());
    });
    for (const auto& [key, handler] : handlers_) {
        if (find(key.first, key.second) == nullptr) {
            throw std::logic_error(name + ": a handler for " + key.first + ", which the layout does not have");
        }
    }
}

const std::function<void()>* Screen::handlerFor(const std::string& control, int index) const {
    auto it = handlers_.find({control, index});
    return it == handlers_.end() ? nullptr : &it->second;
}

Control* Screen::find(const std::string& control, int index) {
    return findIn(controls, control, index);
}

const Control* Screen::find(const std::string& control, int index) const {
    return findIn(controls, control, index);
}

const Control* Screen::containerOf(const Control& control) const {
    return containerIn(controls, control, nullptr);
}

// Shown only if the control and every container above it are visible: a visible button in a hidden
// frame is not shown. Each step searches the whole tree again.
bool Screen::isShown(const Control& control) const {
    for (const Control* c = &control; c != nullptr; c = containerOf(*c)) {
        if (!c->isVisible) return false;
    }
    return true;
}

// The nearest own font from the control upwards, else the screen's font.
Font Screen::fontOf(const Control& control) const {
    for (const Control* c = &control; c != nullptr; c = containerOf(*c)) {
        if (c->ownFont) return *c->ownFont;
    }
    return font;
}

void Screen::forEachControl(const std::function<void(const Control&)>& visit) const {
    visitAll(controls, visit);
}

// Throws std::logic_error for a control not in the layout, instead of returning null as find does.
Control& Screen::require(const std::string& control, int index) {
    Control* c = find(control, index);
    if (c == nullptr) throw std::logic_error("no control " + control + " on " + name);
    return *c;
}

// Every setter calls this after changing its field, so the desktop hands the host the control's
// new state.
void Screen::changed(const Control& control) {
    desktop_.controlChanged(*this, control);
}

void Screen::setVisible(const std::string& control, bool visible, int index) {
    Control& c = require(control, index);
    c.isVisible = visible;
    changed(c);
}

void Screen::setEnabled(const std::string& control, bool enabled, int index) {
    Control& c = require(control, index);
    c.isEnabled = enabled;
    changed(c);
}

void Screen::setChecked(const std::string& control, bool checked, int index) {
    Control& c = require(control, index);
    c.isChecked = checked;
    changed(c);
}

void Screen::setPicture(const std::string& control, const Picture& picture, int index) {
    Control& c = require(control, index);
    c.picture = picture;
    // The size follows the picture: a 32 by 20 pixel picture gives 32 × kTwipsPerPixel wide and 20
    // × kTwipsPerPixel high, plus 2 × kPictureBoxBorder each way when bordered.
    if (c.autoSize) {
        const Twips border = c.isBordered ? 2 * kPictureBoxBorder : 0;
        c.rect.width = picture.width * kTwipsPerPixel + border;
        c.rect.height = picture.height * kTwipsPerPixel + border;
    }
    changed(c);
}

// The Qt host restarts the timer on this change; an interval of 0 or less leaves it stopped.
void Screen::setInterval(const std::string& control, int interval, int index) {
    Control& c = require(control, index);
    c.interval = interval;
    changed(c);
}

// Only the top-left corner moves; the size stays.
void Screen::move(const std::string& control, Twips left, Twips top, int index) {
    Control& c = require(control, index);
    c.rect.left = left;
    c.rect.top = top;
    changed(c);
}

// A copy of the place in twips; throws as require does, in const code.
Rect Screen::placeOf(const std::string& control, int index) const {
    const Control* c = find(control, index);
    if (c == nullptr) throw std::logic_error("no control " + control + " on " + name);
    return c->rect;
}

}  // namespace ondivar::ui
