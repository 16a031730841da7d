#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <memory>

#include "ui/message_box.h"

class QAccessibleInterface;
class QLabel;

namespace ondivar::view {

// The modal box for a model's message box, ready to exec(): title, the
// prompt's lines as separate plain-text lines (empty lines and trailing blanks
// kept; trailing blanks are made non-breaking so that they keep their width),
// the icon and buttons of the style (OK, or OK and Cancel; exec() returns
// the one pressed). It is drawn in the screens' plain sans-serif face at
// their size, and a line wraps only where it would make the box wider than
// two thirds of the screen. It cannot stay minimised: minimised by a window
// manager, it comes straight back in front.
class MessageDialog : public QDialog {
    Q_OBJECT

public:
    explicit MessageDialog(const ui::MessageBox& box);

    // The lines as given (trailing blanks made non-breaking), before any wrapping.
    const QString& text() const { return text_; }
    QLabel& icon() const { return *icon_; }
    // The lines as shown.
    QLabel& lines() const { return *lines_; }
    QDialogButtonBox& buttons() const { return *buttons_; }

    // What a screen reader reads of it (accessibility.cpp asks).
    QAccessibleInterface* accessible();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    QLabel* icon_ = nullptr;
    QLabel* lines_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

std::unique_ptr<MessageDialog> makeMessageBox(const ui::MessageBox& box);

}  // namespace ondivar::view
