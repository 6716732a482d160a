#include "content/Content.h"

#include "content/models/ItemPictures.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/sounds/Sounds.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint {

void RegisterContent(Catalogue& catalogue) {
    // Sounds
    sounds::Register(catalogue);

    // Models, effects and item pictures
    models::AddItemPictures(catalogue);

    // Level templates

    // Arenas

    // The menu scene and its windows

    // The screens of the core and the services
    screens::RegisterServiceScreens(catalogue);
}

} // namespace stillpoint
