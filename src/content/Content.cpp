#include "content/Content.h"

#include "content/arenas/Arenas.h"
#include "content/models/ItemPictures.h"
#include "content/screens/level/LevelInterface.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Templates.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint {

void RegisterContent(Catalogue& catalogue) {
    // Sounds
    sounds::Register(catalogue);

    // Models, effects and item pictures
    models::AddItemPictures(catalogue);

    // Level templates
    templates::Register(catalogue);
    screens::RegisterLevelScreens(catalogue);

    // Arenas
    arenas::Register();

    // The menu scene and its windows
    screens::RegisterMenus(catalogue);

    // The screens of the core and the services
    screens::RegisterServiceScreens(catalogue);
}

} // namespace stillpoint
