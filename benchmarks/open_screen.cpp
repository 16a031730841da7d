// Opens one screen of the tutor twice in one process and prints how long each
// opening took, from the call that opens it to its first paint flushed:
//
//   bench-open-screen NAME
//
// The process first does what main() does before it opens the title screen.
// The title is the first window of every run: a screen other than the title
// opens after it, as in a run; the title is shown (up to its first paint) and
// closed first. It prints "first NS", "warm NS" and "window FLAGS WxH", the
// flags and size of the screen's window, for a blank window of the same kind
// in another process to be measured against (bench-bare-window --blank
// --open-time --flags FLAGS --size WxH, with --after-text for a screen that
// opens after the title).
//
//   bench-open-screen --list            every screen's name and kind ("title",
//                                       "main", "lesson", "question" or
//                                       "page"), the title's first
//   bench-open-screen --pictures NAME   "pictures BYTES": the pixels of the
//                                       whole pictures the screen shows, at 1x
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <set>

#include "lessons/lessons_screens.h"
#include "pictures/pictures.h"
#include "quizzes/quizzes_screens.h"
#include "screens.h"
#include "ui/desktop.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/set_up.h"
#include "ui/recording_host.h"
#include "opening_clock.h"

namespace {

using namespace ondivar;

// The screen main() opens first, and the main window it leads to.
const std::string kTitle = "Animat";
const std::string kMainWindow = "Ondivar";

// What kind of screen it is, by the part of the tutor that registers it; the
// shell's screens other than the title and the main window are pages.
std::string kind(const std::string& name) {
    const auto registered = [](void (*registerScreens)(ui::Registry&)) {
        ui::Registry r;
        registerScreens(r);
        return r;
    };
    static const ui::Registry lessonScreens = registered(lessons::registerScreens);
    static const ui::Registry questionScreens = registered(quizzes::registerScreens);
    if (name == kTitle) return "title";
    if (name == kMainWindow) return "main";
    if (lessonScreens.has(name)) return "lesson";
    if (questionScreens.has(name)) return "question";
    return "page";
}

long long pictureBytes(const std::string& name) {
    ui::RecordingHost host;
    ui::Desktop desktop(allScreens(), host);
    const auto screen = allScreens().build(name, desktop);
    std::set<std::string> ids;
    if (screen->icon) ids.insert(screen->icon->id);
    if (screen->picture) ids.insert(screen->picture->id);
    screen->forEachControl([&](const ui::Control& c) {
        if (c.picture) ids.insert(c.picture->id);
    });
    long long bytes = 0;
    for (const std::string& id : ids) {
        if (const ui::Picture* whole = pictures::findPicture(id)) bytes += 4LL * whole->width * whole->height;
    }
    return bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--list") {
        for (const std::string& name : {kTitle, kMainWindow}) {
            if (!allScreens().has(name)) {
                std::fprintf(stderr, "the tutor has no screen %s\n", name.c_str());
                return 2;
            }
        }
        std::printf("%s %s\n", kTitle.c_str(), kind(kTitle).c_str());
        for (const std::string& name : allScreens().names()) {
            if (name != kTitle) std::printf("%s %s\n", name.c_str(), kind(name).c_str());
        }
        return 0;
    }
    if (first == "--pictures" && argc > 2) {
        std::printf("pictures %lld\n", pictureBytes(argv[2]));
        return 0;
    }
    bench::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2 || !allScreens().has(argv[1])) {
        std::fprintf(stderr, "usage: bench-open-screen NAME (a screen of the tutor)\n");
        return 2;
    }
    const std::string name = argv[1];
    view::setUp();
    view::QtHost host;
    ui::Desktop desktop(allScreens(), host);
    // A window closed goes at once, as it does back in the tutor's event
    // loop: its deletion is no part of the next opening.
    const auto closeNow = [&](const std::string& screen) {
        desktop.close(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    if (name != kTitle) {
        bench::OpeningClock clock;
        desktop.open(kTitle);
        clock.waitForFlush(host.window(kTitle));
        closeNow(kTitle);
    }
    for (const char* which : {"first", "warm"}) {
        bench::OpeningClock clock;
        desktop.open(name);
        QWidget* window = host.window(name);
        if (window == nullptr) {
            std::fprintf(stderr, "%s did not open\n", name.c_str());
            return 1;
        }
        clock.waitForFlush(window);
        std::printf("%s %lld\n", which, clock.elapsed());
        if (std::string(which) == "first") {
            std::printf("window %d %dx%d\n", static_cast<int>(window->windowFlags()), window->width(), window->height());
        }
        closeNow(name);
    }
    return 0;
}
