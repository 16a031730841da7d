#include "ui/qt/application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace ondivar::view {

namespace {

// The program icon from its files, one a size, each read only when a pixmap
// of about its size is asked for.
class IconFiles : public QIconEngine {
public:
    explicit IconFiles(std::map<int, QString> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const auto file = fileFor(size);
        if (file == files_.end()) return {};
        QPixmap& read = read_[file->first];
        if (read.isNull()) read = QPixmap(file->second);
        const QSize shown = actualSize(size, QIcon::Normal, QIcon::Off);
        return read.size() == shown ? read : read.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const auto file = fileFor(size);
        if (file == files_.end()) return {};
        return QSize(file->first, file->first).boundedTo(size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, file] : files_) sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new IconFiles(*this); }

private:
    // The smallest file at least as large as the size asked for, else the largest.
    std::map<int, QString>::const_iterator fileFor(const QSize& size) const {
        if (files_.empty()) return files_.end();
        const auto atLeast = files_.lower_bound(std::max(size.width(), size.height()));
        return atLeast != files_.end() ? atLeast : std::prev(files_.end());
    }

    std::map<int, QString> files_;
    std::map<int, QPixmap> read_;
};

// An icon of the style's own, asked of the style only when first used.
class StyleIconWhenUsed : public QIconEngine {
public:
    StyleIconWhenUsed(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new StyleIconWhenUsed(*this); }

private:
    const QIcon& icon() {
        if (!asked_ && style_) {
            icon_ = style_->standardIcon(which_);
            asked_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool asked_ = false;
};

class TutorStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new StyleIconWhenUsed(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// Qt's own messages while the tutor runs: where its X11 platform could not
// connect to the display, Qt aborts (with a core dump) on a message that
// blames the installation. Instead one French line says so, and the program
// ends with status 1.
QtMessageHandler qtMessages = nullptr;
bool displayUnreachable = false;
QString unreachableDisplay;

void watchForNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QString noConnection = QStringLiteral("could not connect to display");
    const bool platform = context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0;
    if (platform && message.startsWith(noConnection)) {
        displayUnreachable = true;
        unreachableDisplay = message.mid(noConnection.size()).trimmed();
        return;
    }
    if (displayUnreachable && platform) return;  // Qt's account of the plugin that failed
    if (displayUnreachable && type == QtFatalMsg) {
        const QString line =
            unreachableDisplay.isEmpty()
                ? QStringLiteral("Ondivar 96 : impossible d'ouvrir l'affichage, DISPLAY n'est pas défini.")
                : QStringLiteral("Ondivar 96 : impossible d'ouvrir l'affichage %1 (DISPLAY), aucun serveur X n'y répond.")
                      .arg(unreachableDisplay);
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::_Exit(1);
    }
    qtMessages(type, context, message);
}

}  // namespace

void sayWhenNoDisplay() { qtMessages = qInstallMessageHandler(watchForNoDisplay); }

QIcon programIcon() {
    // Made once and kept to the end (its pixmaps must not outlive the application).
    static const QIcon* icon = [] {
        // The icons the build paints, as resources named after their size: 16.png ...
        std::map<int, QString> files;
        for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
            files[file.baseName().toInt()] = file.filePath();
        }
        return new QIcon(new IconFiles(std::move(files)));
    }();
    return *icon;
}

void installStyle() {
    QApplication::setStyle(new TutorStyle);  // the application owns it
}

void identifyProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Brelune"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ondivar96"));
}

}  // namespace ondivar::view
