/*
 * Builds the tutor's single screen registry from the four screen families, then runs checkPictures
 * over the registered screens, so that a screen naming a picture the tutor lacks raises
 * std::logic_error when the registry is built.
 */
#include "screens.h"

#include <stdexcept>

#include "lessons/lessons_screens.h"
#include "pages/pages_screens.h"
#include "pictures/pictures.h"
#include "quizzes/quizzes_screens.h"
#include "shell/shell_screens.h"

namespace ondivar {

void checkPictures(const ui::Screen& screen) {
    const auto check = [&](const std::optional<ui::Picture>& picture, const std::string& where) {
        if (picture && pictures::findPicture(picture->id) == nullptr) {
            throw std::logic_error(screen.name + ": " + where + " shows the picture " + picture->id +
                                   ", which the tutor does not carry");
        }
    };
    check(screen.icon, "the window icon");
    check(screen.picture, "the screen");
    screen.forEachControl([&](const ui::Control& c) { check(c.picture, c.fullName()); });
}

const ui::Registry& allScreens() {
    // A function-local static is built on the first call and reused afterwards; if the picture
    // check throws, C++ retries the initialisation on the next call.
    static const ui::Registry registry = [] {
        ui::Registry r;
        shell::registerScreens(r);
        lessons::registerScreens(r);
        quizzes::registerScreens(r);
        pages::registerScreens(r);
        r.checkEveryScreenWith(checkPictures);
        return r;
    }();
    return registry;
}

}  // namespace ondivar
