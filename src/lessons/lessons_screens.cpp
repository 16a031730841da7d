/*
 * Hands the one registry to the registration function of each topic in turn, from the square
 * lessons to the circle lessons, so all of them fill the same registry.
 */
#include "lessons/lessons_screens.h"

#include "lessons/contents.h"

namespace ondivar::lessons {

void registerScreens(ui::Registry& registry) {
    registerSquareLessons(registry);
    registerRectangleLessons(registry);
    registerRhombusLessons(registry);
    registerParallelogramLessons(registry);
    registerTrapeziumLessons(registry);
    registerTrianglesLessons(registry);
    registerRightTriangleLesson(registry);
    registerIsoscelesTriangleLesson(registry);
    registerEquilateralTriangleLesson(registry);
    registerCircleLessons(registry);
}

}  // namespace ondivar::lessons
