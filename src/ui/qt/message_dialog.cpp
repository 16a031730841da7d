#include "ui/qt/message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <algorithm>

#include "ui/font.h"
#include "ui/qt/application.h"
#include "ui/qt/fonts.h"

namespace ondivar::view {

namespace {

QMessageBox::Icon iconOf(ui::BoxIcon icon) {
    switch (icon) {
    case ui::BoxIcon::Critical: return QMessageBox::Critical;
    case ui::BoxIcon::Question: return QMessageBox::Question;
    case ui::BoxIcon::Exclamation: return QMessageBox::Warning;
    case ui::BoxIcon::Information: break;
    }
    return QMessageBox::Information;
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

// A box in the screens' plain sans-serif face at their size, whose lines
// wrap only where they would make it wider than two thirds of the screen
// (Qt's own boxes wrap at about 460 pixels), and never narrower than its
// title bar needs to show its title whole.
class ScreenMessageBox : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // Qt sizes the box, wrapping at its own limit
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr || screen() == nullptr) return;
        const int around = width() - label->width();  // the icon, margins and spacing
        const int widest = screen()->availableGeometry().width() * 2 / 3 - around;
        label->setWordWrap(false);
        label->setText(wrapText(text(), label->font(), widest).join(u'\n'));
        const QSize fitted = layout()->totalMinimumSize();
        setFixedSize(std::max(fitted.width(), titleBarWidth(windowTitle(), *style(), *screen())), fitted.height());
        adjustPosition(parentWidget());  // centred again at its new size
        fitted_ = true;
    }
    bool event(QEvent* event) override {
        // Once fitted, the box keeps its lines: QMessageBox would wrap them
        // again at its own limit on the next layout request.
        if (fitted_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
        return QMessageBox::event(event);
    }
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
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

private:
    bool fitted_ = false;
};

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const ui::MessageBox& box) {
    QStringList lines;
    for (const std::string& line : box.lines()) lines << shownLine(line);
    std::unique_ptr<QMessageBox> dialog = std::make_unique<ScreenMessageBox>();
    dialog->setFont(drawnFontFor(lines.join(u'\n'), toQFont(ui::fonts::sans), dialog->devicePixelRatioF()));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(QString::fromStdString(box.title));
    dialog->setWindowIcon(programIcon());
    dialog->setIcon(iconOf(box.icon()));
    if (auto* icon = dialog->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        icon->setAccessibleName(iconName(box.icon()));
    }
    dialog->setTextFormat(Qt::PlainText);
    dialog->setText(lines.join(u'\n'));
    dialog->setStandardButtons(box.hasCancel() ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    dialog->setDefaultButton(QMessageBox::Ok);
    return dialog;
}

}  // namespace ondivar::view
