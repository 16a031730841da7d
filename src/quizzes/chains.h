#pragma once

#include "ui/desktop.h"

// The question chains, one file per topic, each registering its screens.
namespace ondivar::quizzes {

void registerSquareChain(ui::Registry& registry);
void registerRectangleChain(ui::Registry& registry);
void registerRhombusChain(ui::Registry& registry);
void registerParallelogramChain(ui::Registry& registry);
void registerTrapeziumChain(ui::Registry& registry);
void registerTrianglesChain(ui::Registry& registry);
void registerSingleTriangleChains(ui::Registry& registry);
void registerCircleChain(ui::Registry& registry);

}  // namespace ondivar::quizzes
