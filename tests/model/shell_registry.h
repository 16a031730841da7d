#pragma once

// The shell's own screens, with a plain stand-in for each screen they open that
// has no layout of its own yet (lesson screens and pages), so that "opens X" can
// be checked. A stand-in never replaces a real screen.
#include <memory>
#include <string>

#include "shell/shell_screens.h"
#include "topics/topics.h"
#include "ui/desktop.h"

namespace shelltest {

inline const char* const kPages[] = {"Volumes", "Auteur", "Sujet", "EAO", "QCM", "Angles", "Parodie"};

inline void addStandIn(ondivar::ui::Registry& r, const std::string& name) {
    if (!r.has(name)) r.add<ondivar::ui::Screen>(name);
}

inline ondivar::ui::Registry shellRegistry() {
    ondivar::ui::Registry r;
    ondivar::shell::registerScreens(r);
    for (const auto& t : ondivar::topics::all()) {
        addStandIn(r, t.firstLesson);
        if (t.isPair()) addStandIn(r, t.secondLesson);
    }
    for (const char* page : kPages) addStandIn(r, page);
    return r;
}

}  // namespace shelltest
