/*
 * Runs each content group's registration once, in a fixed sequence, handing the same catalogue to
 * those that take one. The arenas' registration takes no argument, so this call does not tell it
 * which catalogue is in use.
 */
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
    sounds::Register(catalogue);
    models::AddItemPictures(catalogue);
    templates::Register(catalogue);
    screens::RegisterLevelScreens(catalogue);
    arenas::Register();
    screens::RegisterMenus(catalogue);
    screens::RegisterServiceScreens(catalogue);
}

} // namespace stillpoint
