#pragma once

// The lesson screens, with a plain stand-in for each question screen, so that
// "opens qcarre" can be seen before the question screens exist here.
#include <memory>

#include "screens.h"
#include "shell/topics.h"
#include "ui/desktop.h"

namespace lessonstest {

class QuestionStandIn : public ondivar::ui::Screen {
public:
    explicit QuestionStandIn(ondivar::ui::Desktop& d) : Screen(d) {}
};

inline ondivar::ui::Registry lessonsRegistry() {
    ondivar::ui::Registry r;
    ondivar::lessons::registerScreens(r);
    for (const auto& topic : ondivar::shell::topics()) {
        for (const auto& link : topic.chain) {
            r.add(link.screen, [](ondivar::ui::Desktop& d) { return std::make_unique<QuestionStandIn>(d); });
        }
    }
    return r;
}

}  // namespace lessonstest
