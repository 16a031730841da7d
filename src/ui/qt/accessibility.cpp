#include "ui/qt/accessibility.h"

#include <QAccessibleWidget>

#include "ui/qt/control_widgets.h"
#include "ui/qt/fonts.h"
#include "ui/qt/screen_window.h"

namespace ondivar::view {

namespace {

// A painted label or frame: its name is the text it shows.
class PaintedText : public QAccessibleWidget {
public:
    PaintedText(ControlWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const auto* w = static_cast<const ControlWidget*>(widget());
        const ui::Control& c = w->control();
        const std::string caption = c.kind == ui::Kind::Frame ? ui::shownCaption(c.caption) : c.caption;
        return shownText(caption, w->uiFont()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* label = qobject_cast<LabelWidget*>(object)) return new PaintedText(label, QAccessible::StaticText);
    if (auto* frame = qobject_cast<FrameWidget*>(object)) return new PaintedText(frame, QAccessible::Grouping);
    if (auto* screen = qobject_cast<ScreenWidget*>(object); screen != nullptr && screen->isWindow()) {
        return new QAccessibleWidget(screen, screen->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                                : QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

}  // namespace ondivar::view
