#include "quizzes/chains.h"
#include "screens.h"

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
