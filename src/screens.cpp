#include "screens.h"

#include <memory>
#include <stdexcept>

#include "assets/pictures.h"
#include "lessons/lesson_frame.h"

namespace ondivar {

const std::vector<std::string>& screensStillToBuild() {
    static const std::vector<std::string> names = {
    };
    return names;
}

void checkPictures(const ui::Screen& screen) {
    const auto check = [&](const std::optional<ui::Picture>& picture, const std::string& where) {
        if (picture && assets::findPicture(picture->id) == nullptr) {
            throw std::logic_error(screen.name + ": " + where + " shows the picture " + picture->id +
                                   ", which the tutor does not carry");
        }
    };
    check(screen.icon, "the window icon");
    check(screen.picture, "the screen");
    screen.forEachControl([&](const ui::Control& c) { check(c.picture, c.fullName()); });
}

const ui::Registry& allScreens() {
    static const ui::Registry registry = [] {
        ui::Registry r;
        shell::registerScreens(r);
        lessons::registerScreens(r);
        quizzes::registerScreens(r);
        pages::registerScreens(r);
        for (const std::string& name : screensStillToBuild()) {
            if (r.has(name)) throw std::logic_error(name + " is built: take it off the screens still to build");
            // A lesson screen not built yet shows its frame: its buttons work.
            if (lessons::frameOf(name) != nullptr) r.add<lessons::LessonScreen>(name);
            r.markUnfinished(name);
        }
        r.checkEveryScreenWith(checkPictures);
        return r;
    }();
    return registry;
}

}  // namespace ondivar
