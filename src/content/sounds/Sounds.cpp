/*
 * Hands the recipes of all six groups to the catalogue as a path and a function, so nothing is
 * synthesised here.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Recipes.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint::sounds {

void Register(Catalogue& catalogue) {
    for (const auto recipes :
         {GunRecipes(), PlayerRecipes(), EnemyRecipes(), BossRecipes(), InterfaceRecipes(), MusicRecipes()}) {
        for (const Recipe& recipe : recipes) catalogue.AddMedia<SoundClip>(recipe.Path, recipe.Make);
    }
}

} // namespace stillpoint::sounds
