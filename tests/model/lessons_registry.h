#pragma once

// The lesson screens (those not built yet with their frame alone) and a plain
// stand-in for each question screen, so that "opens qcarre" can be seen
// without the question screens; and a plain main window, which stays open
// behind the lessons as it does in the program.
#include <memory>

#include "lessons/lesson_frame.h"
#include "screens.h"
#include "shell/topics.h"
#include "ui/desktop.h"

namespace lessonstest {

inline ondivar::ui::Registry lessonsRegistry() {
    ondivar::ui::Registry r;
    ondivar::lessons::registerScreens(r);
    for (const auto& frame : ondivar::lessons::lessonFrames()) {
        if (!r.has(frame.screen)) r.add<ondivar::lessons::LessonScreen>(frame.screen);
    }
    for (const auto& topic : ondivar::shell::topics()) {
        for (const auto& question : topic.chain) r.add<ondivar::ui::Screen>(question);
    }
    r.add<ondivar::ui::Screen>("Ondivar");
    return r;
}

}  // namespace lessonstest
