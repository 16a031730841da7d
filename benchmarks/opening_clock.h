#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {

// Measures how long a window takes from the clock's start to its first paint
// flushed: started before the window is built, waited on once it is shown.
class OpeningClock : public QObject {
public:
    OpeningClock() { timer_.start(); }

    // Runs the events until the window's first paint is flushed (the paint
    // event's repaint flushes before the loop takes the next event).
    void waitForFlush(QWidget* window) {
        QEventLoop loop;
        loop_ = &loop;
        window->installEventFilter(this);
        QTimer::singleShot(10000, &loop, [] {
            std::fprintf(stderr, "no paint within 10 s\n");
            std::exit(2);
        });
        loop.exec();
        window->removeEventFilter(this);
        loop_ = nullptr;
        elapsed_ = timer_.nsecsElapsed();
    }

    long long elapsed() const { return elapsed_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && loop_ != nullptr) {
            QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QElapsedTimer timer_;
    QEventLoop* loop_ = nullptr;
    long long elapsed_ = 0;
};

}  // namespace bench
