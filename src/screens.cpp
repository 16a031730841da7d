#include "screens.h"

namespace ondivar {

const ui::Registry& allScreens() {
    static const ui::Registry registry = [] {
        ui::Registry r;
        shell::registerScreens(r);
        lessons::registerScreens(r);
        quizzes::registerScreens(r);
        return r;
    }();
    return registry;
}

}  // namespace ondivar
