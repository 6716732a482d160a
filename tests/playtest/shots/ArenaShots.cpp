#include "content/arenas/Arenas.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "levels/main/MainLevelData.h"
#include "playtest/shots/Album.h"
#include "support/Pilot.h"

namespace stillpoint::playtest {
namespace {

/// Replaces the view with one down on all that can be walked on.
void LookFromAbove() {
    Scene& scene = Scene::Get();
    Object& arena = *scene.Find("Arena");
    Extent ground;
    for (const Collider* collider : arena.AllInChildren<Collider>()) ground.Include(collider->Owner().Position());
    const float span = std::max(ground.Size().x * 0.6f, ground.Size().z);
    const Vec3 middle = Flat(ground.Center()) + arena.Position();

    for (Camera* camera : scene.All<Camera>()) camera->SetEnabled(false);
    for (Canvas* canvas : scene.All<Canvas>()) canvas->Owner().SetActive(false);
    for (FirstPerson* arms : scene.All<FirstPerson>()) arms->Owner().SetActive(false);
    Object& eye = scene.Create("Above");
    eye.SetPosition(middle + Vec3(0, 1.15f, -0.55f) * span);
    eye.LookAt(middle - kForward * (0.06f * span));
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = 48;
    camera.Near = 1;
    arena.Get<Environment>()->HazeStart += span;
    arena.Get<Environment>()->HazeEnd += span;
}

/// Starts the first level that is played in the scene.
void Enter(TestGame& game, std::string_view scene) {
    const auto rowOf = [scene](const LevelTable& table) {
        return static_cast<int>(std::ranges::find(table, scene, &LevelRow::Scene) - table.begin());
    };
    if (const int row = rowOf(MainLevelData::Data()); row < std::ssize(MainLevelData::Data())) {
        game.StartMainLevel(row);
    } else {
        game.StartEndless();
    }
}

} // namespace

void ShootArenas(const Album& album) {
    for (const arenas::ArenaPlan& plan : arenas::Plans()) {
        const std::string start = fmt::format("arena-{}-start", plan.Scene);
        const std::string above = fmt::format("arena-{}-above", plan.Scene);
        if (!album.Wants(start) && !album.Wants(above)) continue;
        TestGame game(album.Setup({.Saved = {{"GameHelp", 1}}, .FirstScene = ""}));
        Enter(game, plan.Scene);
        Pilot(game).PassOpening();
        game.Run(1.5f);
        album.Take(start);
        LookFromAbove();
        album.Take(above);
    }
}

} // namespace stillpoint::playtest
