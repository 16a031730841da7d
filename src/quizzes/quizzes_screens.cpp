/*
 * Registers every question chain's screens into the given registry, one call per chain family, so
 * each question screen can later be opened by its name.
 */
#include "quizzes/quizzes_screens.h"

#include "quizzes/chains.h"

namespace ondivar::quizzes {

void registerScreens(ui::Registry& registry) {
    registerSquareChain(registry);
    registerRectangleChain(registry);
    registerRhombusChain(registry);
    registerParallelogramChain(registry);
    registerTrapeziumChain(registry);
    registerTrianglesChain(registry);
    registerSingleTriangleChains(registry);
    registerCircleChain(registry);
}

}  // namespace ondivar::quizzes
