#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

// The application of a program that times openings: it tells when a window's
// first paint has been flushed. Qt paints a window (sending it and its
// children their paint events) and flushes it to the screen within the
// handling of one event, its expose or its update request: the first paint
// is flushed when the event within which the window got its first paint
// event has been handled. What comes after it (the window's activation, a
// second paint) is no part of the opening.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver == window_ && paintedWithin_ < 0) paintedWithin_ = depth_;
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        // The event that held the paint is done (a paint sent outside any
        // event, which Qt does not do, would count once it is done itself).
        if (loop_ != nullptr && paintedWithin_ >= 0 && depth_ < std::max(paintedWithin_, 1)) {
            flushedAt_ = clock_->nsecsElapsed();
            loop_->quit();
            loop_ = nullptr;
        }
        return handled;
    }

    // Runs the events until the window's first paint has been flushed; the
    // time then on the clock, in nanoseconds.
    long long waitForFlush(QWidget* window, const QElapsedTimer& clock) {
        QEventLoop loop;
        window_ = window;
        paintedWithin_ = -1;
        clock_ = &clock;
        loop_ = &loop;
        QTimer::singleShot(10000, &loop, [] {
            std::fprintf(stderr, "no paint within 10 s\n");
            std::exit(2);
        });
        loop.exec();
        window_ = nullptr;
        return flushedAt_;
    }

private:
    QWidget* window_ = nullptr;
    int paintedWithin_ = -1;  // how deep in events the window's first paint came, -1 before it
    int depth_ = 0;
    const QElapsedTimer* clock_ = nullptr;
    QEventLoop* loop_ = nullptr;
    long long flushedAt_ = 0;
};

// Measures how long a window takes from the clock's start to its first paint
// flushed: started before the window is built, waited on once it is shown.
class OpeningClock {
public:
    OpeningClock() { timer_.start(); }

    // Needs the program's application to be a bench::Application.
    void waitForFlush(QWidget* window) {
        auto* app = dynamic_cast<Application*>(QCoreApplication::instance());
        if (app == nullptr) {
            std::fprintf(stderr, "the program's application is no bench::Application\n");
            std::exit(2);
        }
        elapsed_ = app->waitForFlush(window, timer_);
    }

    long long elapsed() const { return elapsed_; }

private:
    QElapsedTimer timer_;
    long long elapsed_ = 0;
};

}  // namespace bench
