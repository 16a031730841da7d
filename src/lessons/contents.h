/*
 * Declares the registration entry point of each lesson topic file. Each one takes the ui::Registry
 * to which its file adds lesson screens, as registerCircleLessons adds Cercle and Disque under
 * those names.
 */
#pragma once

#include "ui/desktop.h"

// The lesson screens, one file per topic, each registering its screens.
namespace ondivar::lessons {

void registerSquareLessons(ui::Registry& registry);
void registerRectangleLessons(ui::Registry& registry);
void registerRhombusLessons(ui::Registry& registry);
void registerParallelogramLessons(ui::Registry& registry);
void registerTrapeziumLessons(ui::Registry& registry);
void registerTrianglesLessons(ui::Registry& registry);
void registerRightTriangleLesson(ui::Registry& registry);
void registerIsoscelesTriangleLesson(ui::Registry& registry);
void registerEquilateralTriangleLesson(ui::Registry& registry);
void registerCircleLessons(ui::Registry& registry);

}  // namespace ondivar::lessons
