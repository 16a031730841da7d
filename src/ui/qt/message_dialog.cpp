#include "ui/qt/message_dialog.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <algorithm>

#include "ui/font.h"
#include "ui/qt/application.h"
#include "ui/qt/drawing/fonts.h"

namespace ondivar::view {

namespace {

// The style's picture of the box's icon.
QStyle::StandardPixmap pictureOf(ui::BoxIcon icon) {
    switch (icon) {
    case ui::BoxIcon::Critical: return QStyle::SP_MessageBoxCritical;
    case ui::BoxIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case ui::BoxIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case ui::BoxIcon::Information: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// What a screen reader reads of the box's icon: the kind of box it shows.
QString iconName(ui::BoxIcon icon) {
    switch (icon) {
    case ui::BoxIcon::Critical: return QStringLiteral("Erreur");
    case ui::BoxIcon::Question: return QStringLiteral("Question");
    case ui::BoxIcon::Exclamation: return QStringLiteral("Avertissement");
    case ui::BoxIcon::Information: break;
    }
    return QStringLiteral("Information");
}

// A line as the box shows it: blanks at its end would take no room in a
// label, so they become non-breaking blanks.
QString shownLine(const std::string& line) {
    QString text = QString::fromStdString(line);
    for (qsizetype i = text.size() - 1; i >= 0 && text[i] == u' '; --i) text[i] = QChar(0x00A0);
    return text;
}

// The width a title bar needs to show this title whole, as the style lays one
// out: the title in the desktop's title-bar font, bold as title bars set it,
// beside the window's icon and a minimise, a maximise and a close button
// (window managers put all three on a box too). Window managers that centre
// the title keep the same room on both sides of it: that of the side with the
// buttons.
int titleBarWidth(const QString& title, const QStyle& style, const QScreen& screen) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    QStyleOptionTitleBar bar;
    bar.text = title;
    bar.fontMetrics = QFontMetrics(font);
    bar.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    bar.rect = QRect(0, 0, screen.geometry().width(), style.pixelMetric(QStyle::PM_TitleBarHeight, &bar));
    const QRect label = style.subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel);
    const int beside = std::max(label.left() - bar.rect.left(), bar.rect.right() - label.right());
    return bar.fontMetrics.horizontalAdvance(title) + 2 * beside;
}

// The box as a screen reader reads it, as it reads Qt's own boxes: an
// alert named by its title, whose value is its text.
class AccessibleBox : public QAccessibleWidget {
public:
    explicit AccessibleBox(MessageDialog& box) : QAccessibleWidget(&box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<const MessageDialog*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

MessageDialog::MessageDialog(const ui::MessageBox& box)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    QStringList lines;
    for (const std::string& line : box.lines()) lines << shownLine(line);
    text_ = lines.join(u'\n');
    setFont(drawnFontFor(text_, toQFont(ui::fonts::sans), devicePixelRatioF()));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromStdString(box.title));
    setWindowIcon(programIcon());

    // Laid out as Qt lays out its own boxes: the icon at the top left, a
    // blank 7 pixels wide, the lines, and the buttons in a row below them all.
    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("icon"));
    icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(pictureOf(box.icon()), nullptr, this).pixmap(QSize(side, side), devicePixelRatioF()));
    icon_->setAccessibleName(iconName(box.icon()));
    lines_ = new QLabel;
    lines_->setObjectName(QStringLiteral("lines"));
    // As the style has Qt's boxes take the mouse (selectable text, here),
    // which also decides how the label draws its text.
    lines_->setTextInteractionFlags(Qt::TextInteractionFlags(
        style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    lines_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    lines_->setTextFormat(Qt::PlainText);
    lines_->setText(text_);
    buttons_ = new QDialogButtonBox;
    buttons_->setObjectName(QStringLiteral("buttons"));
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    buttons_->setStandardButtons(box.hasCancel() ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                 : QDialogButtonBox::Ok);
    QObject::connect(buttons_, &QDialogButtonBox::clicked, this,
                     [this](QAbstractButton* b) { done(buttons_->standardButton(b)); });
    auto* grid = new QGridLayout;
    grid->addWidget(icon_, 0, 0, 2, 1, Qt::AlignTop);
    grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
    grid->addWidget(lines_, 0, 2, 1, 1);
    grid->addWidget(buttons_, 2, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetNoConstraint);  // the box sizes itself when shown
    setLayout(grid);
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
}

void MessageDialog::reject() {
    // Escape and the close box press Cancel, or OK where there is none.
    QAbstractButton* escape = buttons_->button(QDialogButtonBox::Cancel);
    (escape != nullptr ? escape : buttons_->button(QDialogButtonBox::Ok))->click();
}

void MessageDialog::showEvent(QShowEvent* event) {
    // The lines wrap only where they would make the box wider than two
    // thirds of the screen, and the box is never narrower than its title bar
    // needs to show its title whole.
    if (screen() != nullptr) {
        layout()->activate();
        const int around = width() - lines_->width();  // the icon, margins and spacing
        const int widest = screen()->availableGeometry().width() * 2 / 3 - around;
        lines_->setText(wrapText(text_, lines_->font(), widest).join(u'\n'));
        const QSize fitted = layout()->totalMinimumSize();
        setFixedSize(std::max(fitted.width(), titleBarWidth(windowTitle(), *style(), *screen())), fitted.height());
        adjustPosition(parentWidget());  // centred at its size
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QDialog::showEvent(event);
}

void MessageDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A window manager may minimise the box. It is modal: minimised, it
    // would leave every window of the tutor shown but deaf to the pupil,
    // with nothing to bring it back on a desktop without a taskbar. So it
    // comes straight back, once the window manager is done.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QTimer::singleShot(0, this, [this] {
            if (!isMinimized()) return;
            showNormal();
            raise();
            activateWindow();
        });
    }
}

QAccessibleInterface* MessageDialog::accessible() { return new AccessibleBox(*this); }

std::unique_ptr<MessageDialog> makeMessageBox(const ui::MessageBox& box) {
    return std::make_unique<MessageDialog>(box);
}

}  // namespace ondivar::view
