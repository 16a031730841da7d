#include "ui/qt/screen_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <stdexcept>

#include "ui/qt/application.h"
#include "ui/qt/control_layer.h"
#include "ui/qt/drawing/colours.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/painters/painter.h"
#include "ui/qt/pixels.h"
#include "ui/qt/reading_order.h"
#include "ui/qt/taskbar.h"

namespace ondivar::view {

namespace {

// An entry shows a check mark only while it has one: checkable only then, so
// that styles draw no empty box before the others.
void showCheckMark(QAction& action, bool checked) {
    if (action.isSeparator() || action.menu() != nullptr) return;
    action.setCheckable(checked);
    action.setChecked(checked);
}

// A screen with no caption, no control box and no title-bar buttons has no
// title bar at all.
bool hasTitleBar(const ui::Screen& s) {
    return s.border != ui::Border::None &&
           (!s.caption.empty() || s.controlBox || s.minButton || s.maxButton);
}

Qt::WindowFlags windowFlags(const ui::Screen& s) {
    // A screen without a taskbar button is a dialog-type window, the kind that a
    // window manager keeps in front of the window it belongs to.
    Qt::WindowFlags flags = s.inTaskbar ? Qt::Window : Qt::Dialog;
    if (!hasTitleBar(s)) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (s.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (s.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (s.maxButton && s.border == ui::Border::Sizable) flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// A window's icon, made once for each picture and kept.
QIcon windowIcon(const ui::Picture& picture) {
    static std::map<std::string, QIcon> made;
    QIcon& icon = made[picture.id];
    if (icon.isNull()) {
        for (const qreal ratio : {1.0, 2.0}) icon.addPixmap(QPixmap::fromImage(painters::image(picture, ratio)));
    }
    return icon;
}

// Caption, icon, title bar, place and size of the inside, taskbar presence.
void setUpWindow(QWidget& w, const ui::Screen& s, int aboveInside) {
    w.setWindowFlags(windowFlags(s));
    w.setWindowTitle(QString::fromStdString(s.caption));
    w.setWindowIcon(s.icon ? windowIcon(*s.icon) : programIcon());
    const QRect inside = toPixels(s.place);
    const QRect client(inside.left(), inside.top(), inside.width(), inside.height() + aboveInside);
    if (s.border != ui::Border::Sizable) w.setFixedSize(client.size());
    w.setGeometry(client);
    if (!s.inTaskbar) keepOutOfTaskbar(w);
}

class MainScreenWindow : public QMainWindow {
public:
    MainScreenWindow(ui::Desktop& desktop, std::string screen) : desktop_(desktop), screen_(std::move(screen)) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The model decides; a window goes only when its screen is dismissed.
        event->ignore();
        desktop_.requestClose(screen_);
    }

private:
    ui::Desktop& desktop_;
    std::string screen_;
};

// The menu bar of a screen from its menu entries: menus with their items,
// "-" separators, empty top-level captions as empty slots that do nothing,
// top-level entries without items as commands on the bar.
void buildMenuBar(QMenuBar& bar, ui::Screen& screen, ui::Desktop& desktop, ScreenWidget& inside) {
    const std::string screenName = screen.name;
    const auto connectClick = [&](QAction* action, const ui::Control& entry) {
        QObject::connect(action, &QAction::triggered, &inside,
                         [&desktop, action, screenName, name = entry.name, index = entry.index] {
                             // A check mark is the model's: undo Qt's own toggle, and
                             // let the handler set it.
                             const ui::Screen* s = desktop.screen(screenName);
                             const ui::Control* c = s ? s->find(name, index) : nullptr;
                             showCheckMark(*action, c != nullptr && c->isChecked);
                             desktop.click(screenName, name, index);
                         });
    };
    const std::function<void(QMenu&, const std::vector<ui::Control>&)> addItems =
        [&](QMenu& menu, const std::vector<ui::Control>& items) {
            for (const ui::Control& item : items) {
                if (item.kind != ui::Kind::MenuEntry) continue;
                QAction* action = nullptr;
                if (item.caption == "-") {
                    action = menu.addSeparator();
                } else if (!item.children.empty()) {
                    QMenu* sub = menu.addMenu(QString::fromStdString(item.caption));
                    addItems(*sub, item.children);
                    action = sub->menuAction();
                } else {
                    action = menu.addAction(QString::fromStdString(item.caption));
                    connectClick(action, item);
                }
                inside.mirrorMenuEntry(item, action);
            }
        };
    for (const ui::Control& entry : screen.controls) {
        if (entry.kind != ui::Kind::MenuEntry) continue;
        QAction* action = nullptr;
        if (entry.caption.empty()) {
            action = bar.addAction(QString());
            action->setEnabled(false);
        } else if (entry.children.empty()) {
            action = bar.addAction(QString::fromStdString(entry.caption));
            connectClick(action, entry);
        } else {
            QMenu* menu = bar.addMenu(QString::fromStdString(entry.caption));
            addItems(*menu, entry.children);
            action = menu->menuAction();
        }
        inside.mirrorMenuEntry(entry, action);
    }
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {

// The controls of a list with the fonts they are drawn in, and what they hold.
std::vector<ShownControl> shownControls(const ui::Screen& screen, const std::vector<ui::Control>& list) {
    std::vector<ShownControl> shown;
    shown.reserve(list.size());
    for (const ui::Control& c : list) {
        ShownControl s{c, screen.fontOf(c), shownControls(screen, c.children)};
        s.control.children.clear();
        shown.push_back(std::move(s));
    }
    return shown;
}

}  // namespace

ScreenWidget::ScreenWidget(ui::Screen& screen, ui::Desktop& desktop, QWidget* parent)
    : QWidget(parent),
      desktop_(desktop),
      screenName_(screen.name),
      backColour_(screen.backColour),
      picture_(screen.picture) {
    setObjectName(QString::fromStdString(screen.name));
    setFont(toQFont(screen.font));
    // The paint event fills the whole inside: no background of the window's own first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    layer_ = std::make_unique<ControlLayer>(*this, shownControls(screen, screen.controls), [this](const ui::Control& c) {
        desktop_.click(screenName_, c.name, c.index);
    });
}

ScreenWidget::~ScreenWidget() = default;

void ScreenWidget::mirrorMenuEntry(const ui::Control& entry, QAction* action) {
    action->setObjectName(QString::fromStdString(entry.fullName()));
    actions_[entry.fullName()] = action;
    apply(entry);
}

void ScreenWidget::apply(const ui::Control& c) {
    const std::string key = c.fullName();
    if (c.kind == ui::Kind::PictureClip) return;
    if (c.kind == ui::Kind::MenuEntry) {
        const auto it = actions_.find(key);
        if (it == actions_.end()) throw std::logic_error("the menu bar of " + screenName_ + " has no entry " + key);
        QAction* a = it->second;
        a->setVisible(c.isVisible);
        if (!c.caption.empty()) a->setEnabled(c.isEnabled);
        showCheckMark(*a, c.isChecked);
        return;
    }
    if (!layer_->apply(c)) throw std::logic_error("the window of " + screenName_ + " shows no control " + key);
}

void ScreenWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColour_));
    if (picture_) p.drawImage(QPoint(0, 0), painters::image(*picture_, devicePixelRatioF()));
    layer_->paint(p, event->rect());
}

void ScreenWidget::closeEvent(QCloseEvent* event) {
    // The model decides; a window goes only when its screen is dismissed.
    event->ignore();
    desktop_.requestClose(screenName_);
}

// ---------------------------------------------------------------------------

namespace {

// The buttons of a screen in reading order (sortInReadingOrder).
QList<QPushButton*> inReadingOrder(QWidget& inside) {
    QList<QPushButton*> buttons = inside.findChildren<QPushButton*>();
    sortInReadingOrder(buttons.begin(), buttons.end(),
                       [&](const QPushButton* b) { return QRect(b->mapTo(&inside, QPoint(0, 0)), b->size()); });
    return buttons;
}

// The keyboard as on the pupil's desktop: Tab goes through the buttons in
// reading order, and the first button that takes clicks holds the focus when
// the screen opens.
void setUpKeyboard(QWidget& inside) {
    const QList<QPushButton*> buttons = inReadingOrder(inside);
    for (qsizetype i = 1; i < buttons.size(); ++i) QWidget::setTabOrder(buttons[i - 1], buttons[i]);
    for (QPushButton* b : buttons) {
        if (b->isVisibleTo(&inside) && b->isEnabled()) {
            b->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

}  // namespace

std::unique_ptr<QWidget> createWindow(ui::Screen& screen, ui::Desktop& desktop) {
    bool hasMenu = false;
    for (const ui::Control& c : screen.controls) hasMenu = hasMenu || c.kind == ui::Kind::MenuEntry;
    if (!hasMenu) {
        auto window = std::make_unique<ScreenWidget>(screen, desktop);
        setUpWindow(*window, screen, 0);
        setUpKeyboard(*window);
        return window;
    }
    auto window = std::make_unique<MainScreenWindow>(desktop, screen.name);
    window->setObjectName(QString::fromStdString(screen.name));
    // The menu bar made first: a screen reader reads the window's parts in
    // the order they were made, the bar before the inside below it.
    QMenuBar& bar = *window->menuBar();
    auto* inside = new ScreenWidget(screen, desktop);
    window->setCentralWidget(inside);
    buildMenuBar(bar, screen, desktop, *inside);
    setUpWindow(*window, screen, bar.sizeHint().height());
    setUpKeyboard(*inside);
    return window;
}

void updateControl(QWidget& window, const ui::Control& control) {
    auto* inside = qobject_cast<ScreenWidget*>(&window);
    if (inside == nullptr) inside = window.findChild<ScreenWidget*>();
    if (inside != nullptr) inside->apply(control);
}

}  // namespace ondivar::view
