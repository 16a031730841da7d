/*
 * Registers the shell's three screens under the names the shell opens them by: Animat, Ondivar and
 * Unites.
 */
#include "shell/shell_screens.h"

#include "shell/animat.h"
#include "shell/ondivar.h"
#include "shell/unites.h"

namespace ondivar::shell {

void registerScreens(ui::Registry& registry) {
    registry.add<Animat>("Animat");
    registry.add<Ondivar>("Ondivar");
    registry.add<Unites>("Unites");
}

}  // namespace ondivar::shell
