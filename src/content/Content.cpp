#include "content/Content.h"

#include "engine/scene/Catalogue.h"

namespace stillpoint {

void RegisterContent([[maybe_unused]] Catalogue& catalogue) {
    // Sounds

    // Models, effects and item pictures

    // Level templates

    // Arenas

    // The menu scene and its windows

    // The screens of the core and the services
}

} // namespace stillpoint
