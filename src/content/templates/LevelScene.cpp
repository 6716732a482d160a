/*
 * Wraps an arena's builder in a scene recipe that adds what the levels share. The collision table
 * is set before anything is built, and the interface comes last, when the player and the explosion
 * service exist.
 */
#include "content/templates/LevelScene.h"

#include "content/screens/level/LevelInterface.h"
#include "content/templates/Layers.h"
#include "content/templates/Parts.h"
#include "content/templates/Templates.h"
#include "engine/scene/Catalogue.h"
#include "level/enemies/Boom.h"

namespace stillpoint::templates {

void AddLevelScene(const std::string& name, std::function<void()> buildArena,
                   std::vector<std::function<void()>> preparations) {
    // The builder moves into the closure, which outlives this call; nothing is built until the
    // recipe is run.
    const auto build = [buildArena = std::move(buildArena)] {
        SetCollisionTable();
        buildArena();
        BuildPlayer(Scene::Get().Create("Player"));
        Scene::Get().Create("Boom").Add<Boom>().BoomParticlePrefab = EffectTemplate(models::Effect::Blast);
        screens::BuildLevelInterface();
    };
    Catalogue::Get().AddScene(name, {build, std::move(preparations)});
}

} // namespace stillpoint::templates
