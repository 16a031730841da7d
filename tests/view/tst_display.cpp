// The displays the tutor refuses to start without, and what it says then, where
// Qt would abort: by the platform and the display that Qt is given, an X server
// stood in for by a socket this test listens on. No display needed.
#include <QFile>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

#include "ui/qt/application.h"

using ondivar::view::missingDisplay;

namespace {

const QByteArrayList kVariables = {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};

// The abstract socket of the local X display NUMBER, bound (and listening)
// as its X server's would be; -1 if the name is taken.
int bindDisplay(int number) {
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// A display number free of any X server, by either socket.
int freeDisplay(int from) {
    for (int number = from;; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) continue;
        const int fd = bindDisplay(number);
        if (fd < 0) continue;
        ::close(fd);
        return number;
    }
}

}  // namespace

class TestDisplay : public QObject {
    Q_OBJECT

private:
    QList<QByteArray> saved;
    int listening = -1;           // the socket of the display that answers
    QByteArray live, none;        // the numbers of a display that answers and of one that does not

    QByteArray withNumbers(QByteArray text) const { return text.replace("LIVE", live).replace("NONE", none); }

private slots:
    void initTestCase() {
        const int liveNumber = freeDisplay(4200);
        listening = bindDisplay(liveNumber);
        QVERIFY(listening >= 0);
        live = QByteArray::number(liveNumber);
        none = QByteArray::number(freeDisplay(liveNumber + 1));
    }
    void cleanupTestCase() { ::close(listening); }

    void init() {
        saved.clear();
        for (const QByteArray& name : kVariables) {
            saved << (qEnvironmentVariableIsSet(name.constData()) ? qgetenv(name.constData()) : QByteArray());
            qunsetenv(name.constData());
        }
    }
    void cleanup() {
        for (qsizetype i = 0; i < kVariables.size(); ++i) {
            if (saved[i].isNull()) qunsetenv(kVariables[i].constData());
            else qputenv(kVariables[i].constData(), saved[i]);
        }
    }

    void refusesOnlyWhatQtCannotOpen_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArrayList>("environment");
        QTest::addColumn<QString>("said");  // empty: the tutor goes on, Qt opens it or tells
        const QString unset = QStringLiteral("Ondivar 96 : impossible d'ouvrir l'affichage, DISPLAY n'est pas défini.");
        const QString deaf = QStringLiteral("Ondivar 96 : impossible d'ouvrir l'affichage %1 (%2), aucun serveur X n'y répond.");
        // X11 by default.
        QTest::newRow("no DISPLAY") << QByteArrayList{} << QByteArrayList{} << unset;
        QTest::newRow("empty DISPLAY") << QByteArrayList{} << QByteArrayList{"DISPLAY="} << unset;
        QTest::newRow("no server") << QByteArrayList{} << QByteArrayList{"DISPLAY=:NONE"} << deaf.arg(":NONE", "DISPLAY");
        QTest::newRow("no server, unix: and a screen")
            << QByteArrayList{} << QByteArrayList{"DISPLAY=unix:NONE.0"} << deaf.arg("unix:NONE.0", "DISPLAY");
        QTest::newRow("a server") << QByteArrayList{} << QByteArrayList{"DISPLAY=:LIVE"} << QString();
        QTest::newRow("a server, unix: and a screen") << QByteArrayList{} << QByteArrayList{"DISPLAY=unix:LIVE.1"} << QString();
        QTest::newRow("-display before DISPLAY")
            << QByteArrayList{"-display", ":NONE"} << QByteArrayList{"DISPLAY=:LIVE"} << deaf.arg(":NONE", "-display");
        QTest::newRow("--display, no DISPLAY") << QByteArrayList{"--display", ":LIVE"} << QByteArrayList{} << QString();
        QTest::newRow("an X11 session") << QByteArrayList{} << QByteArrayList{"XDG_SESSION_TYPE=x11"} << unset;
        // Another host's X server (or ssh's forwarding): only Qt can tell.
        QTest::newRow("another host") << QByteArrayList{} << QByteArrayList{"DISPLAY=far:0"} << QString();
        QTest::newRow("ssh") << QByteArrayList{} << QByteArrayList{"DISPLAY=localhost:10.0"} << QString();
        // Other platforms, and Wayland sessions, where Qt may use Wayland.
        QTest::newRow("offscreen") << QByteArrayList{} << QByteArrayList{"QT_QPA_PLATFORM=offscreen"} << QString();
        QTest::newRow("-platform offscreen") << QByteArrayList{"-platform", "offscreen"} << QByteArrayList{} << QString();
        QTest::newRow("a Wayland session") << QByteArrayList{} << QByteArrayList{"WAYLAND_DISPLAY=wayland-0"} << QString();
        QTest::newRow("a Wayland session type") << QByteArrayList{} << QByteArrayList{"XDG_SESSION_TYPE=wayland"} << QString();
        QTest::newRow("X11 asked for in a Wayland session")
            << QByteArrayList{} << QByteArrayList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0"} << unset;
        QTest::newRow("-platform xcb before QT_QPA_PLATFORM")
            << QByteArrayList{"-platform", "xcb"} << QByteArrayList{"QT_QPA_PLATFORM=offscreen"} << unset;
    }

    void refusesOnlyWhatQtCannotOpen() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArrayList, environment);
        QFETCH(QString, said);
        for (const QByteArray& assignment : environment) {
            const qsizetype equals = assignment.indexOf('=');
            qputenv(assignment.left(equals).constData(), withNumbers(assignment.mid(equals + 1)));
        }
        QByteArrayList words{"ondivar96"};
        for (const QByteArray& argument : arguments) words << withNumbers(argument);
        QList<char*> argv;
        for (QByteArray& word : words) argv << word.data();
        argv << nullptr;

        const std::optional<QString> missing = missingDisplay(int(words.size()), argv.data());
        QCOMPARE(missing.value_or(QString()), QString::fromUtf8(withNumbers(said.toUtf8())));
    }
};

QTEST_APPLESS_MAIN(TestDisplay)
#include "tst_display.moc"
