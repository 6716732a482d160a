/*
 * Takes two pictures of each arena plan, one from where the player starts and one from above.
 * ShootArenas starts a new game in the plan's scene, passes the opening and takes the first;
 * LookFromAbove then cuts the room open, turns off the usual cameras and canvases and puts a new
 * camera overhead. That change is never undone, so the picture from the start has to come first
 * and the game is not used again afterwards.
 */
#include "content/arenas/Arenas.h"
#include "content/templates/Layers.h"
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

/// Cuts a room down to a doll's house. What is cut away still casts its shadow.
void TakeOffRoof(Object& arena) {
    constexpr float kCut = 2.7f;
    const auto looks = arena.AllInChildren<MeshRenderer>();
    // An arena in which no renderer is there for its shadow alone is left whole.
    if (std::ranges::none_of(looks, &MeshRenderer::IsOnlyShadow)) return;

    // The list was made before the loop, so the cut copies added below are not visited themselves.
    for (MeshRenderer* whole : looks) {
        // Things that are not scenery are not cut but shown or hidden whole, by the height of
        // their origin above the arena's.
        if (!whole->IsScenery) whole->SetEnabled(whole->Owner().Position().y < arena.Position().y + kCut);
        if (!whole->IsScenery || whole->IsOnlyShadow) continue;

        // The cut works on a copy, because the whole mesh is still needed for the shadow. The copy
        // hangs directly under the arena, so heights in the mesh are taken as heights in the
        // arena.
        const auto cut = std::make_shared<Mesh>(*whole->Shape);
        cut->Indices.clear();
        // Goes by triangles, three indices at a time, and keeps those with at least one corner
        // below the cut.
        for (auto face = whole->Shape->Indices.begin(); face != whole->Shape->Indices.end(); face += 3) {
            if (std::any_of(face, face + 3, [&](std::uint32_t i) { return cut->Vertices[i].Position.y < kCut; }))
                cut->Indices.insert(cut->Indices.end(), face, face + 3);
        }
        // Brings the upper corners of the kept triangles down to the cut. A wall triangle with
        // corners at 0, 0 and 4 ends at 2.7, which leaves a level edge.
        for (Vertex& vertex : cut->Vertices) vertex.Position.y = std::min(vertex.Position.y, kCut);

        auto& lower = arena.AddChild("Cut").Add<MeshRenderer>(cut, whole->Materials);
        lower.IsScenery = true;
        lower.CastsShadow = false;
        // From here on the copy is seen and casts nothing, while the whole casts and is not seen.
        // A whole that casts no shadow has nothing left to do and is turned off.
        whole->IsOnlyShadow = true;
        whole->SetEnabled(whole->CastsShadow);
    }
}

/// Replaces the view with one down on all that can be walked on, with its long side across the picture.
void LookFromAbove() {
    Scene& scene = Scene::Get();
    Object& arena = *scene.Find("Arena");
    TakeOffRoof(arena);
    Extent ground;
    for (const Collider* collider : arena.AllInChildren<Collider>()) {
        if (collider->Owner().Layer == layers::kBounds) ground.Include(collider->Owner().Position());
    }
    const Vec3 size = ground.Size(), middle = Flat(ground.Center()) + arena.Position();
    // For a ground of 20 by 30 in x and z, 30 is more than 25, so the view goes along x: the depth
    // is 20, the width 30, and the span the larger of 16.8 and 20. The eye then stands 32 above
    // the middle and 17 back. The factor 1.25 keeps nearly square grounds in the usual direction.
    const Vec3 ahead = size.z > 1.25f * size.x ? kRight : kForward;
    const float depth = Dot(size, ahead), span = std::max((size.x + size.z - depth) * 0.56f, depth);

    // Has to come before the new camera is added, or that one would be turned off as well.
    for (Camera* camera : scene.All<Camera>()) camera->SetEnabled(false);
    for (Canvas* canvas : scene.All<Canvas>()) canvas->Owner().SetActive(false);
    for (FirstPerson* arms : scene.All<FirstPerson>()) arms->Owner().SetActive(false);
    Object& eye = scene.Create("Above");
    eye.SetPosition(middle + (kUp * 1.6f - ahead * 0.85f) * span);
    eye.LookAt(middle);
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = 36;
    camera.Near = 1;
    // The eye is about 1.8 spans from the middle, so without this shift the haze would lie over
    // the whole arena.
    arena.Get<Environment>()->HazeStart += 2 * span;
    arena.Get<Environment>()->HazeEnd += 2 * span;
}

/// Starts the first level that is played in the scene.
void Enter(TestGame& game, std::string_view scene) {
    // Gives the size of the table when no row has the scene, and the test below then takes the
    // scene for the endless one.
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
        // The game is needed if either picture is wanted; Take leaves out the other one by itself.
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
