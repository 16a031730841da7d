// The yardstick the tutor is measured against: a bare Qt Widgets window, with
// no title bar unless told otherwise, showing one line of text or nothing.
//
//   bench-bare-window [--blank] [--flags N] [--size WxH] [--open-time [--after-text]]
//
// Without --open-time it only shows the window (the first-paint hook ends the
// process). With --open-time it prints, in nanoseconds, how long the window
// took from its creation to its first paint flushed ("first NS"), and again
// for a second window of the same kind ("warm NS"), then ends. With
// --after-text the window it times is not the first of its process: the
// bare frameless window of 468x327 with its line of text is shown first, to
// its first paint flushed, then closed, as the tutor's title screen is
// before any other screen opens.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "opening_clock.h"

namespace {

struct Options {
    bool text = true;
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    QSize size{468, 327};
    bool openTime = false;
    bool afterText = false;
};

Options parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--blank")) o.text = false;
        else if (args[i] == QLatin1String("--open-time")) o.openTime = true;
        else if (args[i] == QLatin1String("--after-text")) o.afterText = true;
        else if (args[i] == QLatin1String("--flags") && i + 1 < args.size()) o.flags = Qt::WindowFlags(args[++i].toInt());
        else if (args[i] == QLatin1String("--size") && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            o.size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        }
    }
    return o;
}

// A label as the window itself, the barest window that shows a line of text.
std::unique_ptr<QWidget> makeWindow(const Options& o) {
    std::unique_ptr<QWidget> w;
    if (o.text) w = std::make_unique<QLabel>(QStringLiteral("Logiciel éducatif de géométrie plane"), nullptr, o.flags);
    else w = std::make_unique<QWidget>(nullptr, o.flags);
    w->setFixedSize(o.size);
    w->show();
    return w;
}

}  // namespace

int main(int argc, char* argv[]) {
    bench::Application app(argc, argv);
    const Options o = parse(QApplication::arguments());
    if (!o.openTime) {
        const auto window = makeWindow(o);
        return QApplication::exec();
    }
    if (o.afterText) {
        // Untimed, closed as the tutor closes a screen: hidden, deleted, and
        // the events that follow handled before the next window opens.
        bench::OpeningClock clock;
        auto first = makeWindow(Options{});
        clock.waitForFlush(first.get());
        first->hide();
        first.release()->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    for (const char* which : {"first", "warm"}) {
        bench::OpeningClock clock;
        const auto window = makeWindow(o);
        clock.waitForFlush(window.get());
        std::printf("%s %lld\n", which, clock.elapsed());
    }
    return 0;
}
