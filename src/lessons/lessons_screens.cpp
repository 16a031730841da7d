#include <memory>
#include <string>

#include "lessons/contents.h"
#include "lessons/lesson_frame.h"
#include "screens.h"

namespace ondivar::lessons {

void registerScreens(ui::Registry& registry) {
    // Every lesson screen with its frame, its button row and its glossary box...
    for (const LessonFrame& frame : lessonFrames()) {
        const std::string name = frame.screen;
        registry.add(name, [name](ui::Desktop& d) { return std::make_unique<LessonScreen>(d, name); });
    }
    // ...then the screens with their content, in place of the frame alone.
    registerSquareLessons(registry);
}

}  // namespace ondivar::lessons
