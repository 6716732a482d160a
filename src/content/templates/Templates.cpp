/*
 * Puts the templates into the catalogue under their paths. The player is not among them, because
 * the level scene calls BuildPlayer directly.
 */
#include "content/templates/Templates.h"

#include "content/templates/Parts.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint::templates {

void Register(Catalogue& catalogue) {
    RegisterWeapons(catalogue);
    RegisterEnemies(catalogue);
    RegisterBarrels(catalogue);
    catalogue.AddTemplate("Prefabs/Enemy/Girl", BuildBoss);
    catalogue.AddTemplate("Prefabs/Effect/Effect2", EffectTemplate(models::Effect::Candy));
}

} // namespace stillpoint::templates
