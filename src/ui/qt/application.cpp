#include "ui/qt/application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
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

// The value after one of Qt's own options (-NAME or --NAME), else empty.
QByteArray qtOption(int argc, char* argv[], const char* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char* option = std::strncmp(argv[i], "--", 2) == 0 ? argv[i] + 1 : argv[i];
        if (option[0] == '-' && std::strcmp(option + 1, name) == 0) return argv[i + 1];
    }
    return {};
}

// Whether an X server listens on the local display NUMBER: its socket, the
// abstract one first as the X libraries try it, then the file. The connection
// ends before the X handshake, so the server sees no client come and go: one
// whose last client leaves resets (Xvfb without -noreset), and Qt's own
// connection just after would wait for it or fail.
bool localXServerListens(int number) {
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    for (const std::size_t abstract : {1, 0}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + abstract, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return true;  // no telling: Qt will
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + abstract + path.size());
        const bool listens = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        ::close(fd);
        if (listens) return true;
    }
    return false;
}

}  // namespace

std::optional<QString> missingDisplay(int argc, char* argv[]) {
    // X11 (xcb) when asked for, or by default outside a Wayland session.
    QByteArray platform = qtOption(argc, argv, "platform");
    if (platform.isEmpty()) platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE").contains("wayland")) return {};
    } else if (platform != "xcb" && !platform.startsWith("xcb:")) {
        return {};
    }
    const QByteArray option = qtOption(argc, argv, "display");
    const QByteArray display = option.isEmpty() ? qgetenv("DISPLAY") : option;
    if (display.isEmpty()) return QStringLiteral("Ondivar 96 : impossible d'ouvrir l'affichage, DISPLAY n'est pas défini.");
    // A display of this machine, ":0" or "unix:0", with a screen or not (":0.1").
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0 || !(colon == 0 || display.first(colon) == "unix")) return {};
    bool isNumber = false;
    const int number = display.mid(colon + 1).split('.').constFirst().toInt(&isNumber);
    if (!isNumber || localXServerListens(number)) return {};
    return QStringLiteral("Ondivar 96 : impossible d'ouvrir l'affichage %1 (%2), aucun serveur X n'y répond.")
        .arg(QString::fromLocal8Bit(display), option.isEmpty() ? QStringLiteral("DISPLAY") : QStringLiteral("-display"));
}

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
    static const bool installed = [] {
        QApplication::setStyle(new TutorStyle);  // the application owns it
        return true;
    }();
    (void)installed;
}

void identifyProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Brelune"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ondivar96"));
}

}  // namespace ondivar::view
