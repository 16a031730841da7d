#include "ui/qt/button_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/qt/drawing/colours.h"
#include "ui/qt/drawing/fonts.h"
#include "ui/qt/pixels.h"

namespace ondivar::view {

namespace {

// The colours of every command button: the face is the system's button face,
// whatever back colour the layout names, the caption the system's button text,
// greyed when the button is disabled.
const QPalette& buttonPalette() {
    static const QPalette palette = [] {
        QPalette pal = QApplication::palette("QPushButton");
        pal.setColor(QPalette::Button, toQColor(ui::colours::buttonFace));
        pal.setColor(QPalette::Active, QPalette::ButtonText, toQColor(ui::colours::buttonText));
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(ui::colours::buttonText));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(ui::colours::greyText));
        return pal;
    }();
    return palette;
}

}  // namespace

ButtonWidget::ButtonWidget(const ui::Control& button, const ui::Font& font, QWidget* parent) : QPushButton(parent) {
    setObjectName(QString::fromStdString(button.fullName()));
    setFont(toQFont(font));
    setAutoDefault(false);
    apply(button);
}

void ButtonWidget::apply(const ui::Control& c) {
    setText(QString::fromStdString(c.caption));  // Qt's own "&": access key, "&&" an ampersand
    setGeometry(toPixels(c.rect));
    setEnabled(c.isEnabled);
    setVisible(c.isVisible);
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setFont(drawnFontFor(text(), font(), devicePixelRatioF()));
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPalette::ColorGroup group = option.palette.currentColorGroup();  // active, inactive, disabled
    option.palette = buttonPalette();
    option.palette.setCurrentColorGroup(group);
    // The focused button shows its focus frame from the start, not only
    // once the keyboard has moved the focus.
    if (hasFocus()) option.state |= QStyle::State_KeyboardFocusChange;
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace ondivar::view
