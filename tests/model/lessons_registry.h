#pragma once

// The lesson screens and a plain stand-in for each question screen, so that
// "opens qcarre" can be seen without the question screens; and a plain main
// window, which stays open behind the lessons as it does in the program.
#include <memory>

#include "lessons/lessons_screens.h"
#include "topics/topics.h"
#include "ui/desktop.h"

namespace lessonstest {

inline ondivar::ui::Registry lessonsRegistry() {
    ondivar::ui::Registry r;
    ondivar::lessons::registerScreens(r);
    for (const auto& topic : ondivar::topics::all()) {
        for (const auto& question : topic.chain) r.add<ondivar::ui::Screen>(question);
    }
    r.add<ondivar::ui::Screen>("Ondivar");
    return r;
}

}  // namespace lessonstest
