/*
 * Photographs the weapons in the player's hands and the enemies from close by. A weapon is shown
 * in the ordinary first-person view with an enemy in the distance, while enemies go through
 * TakeCloseUp, which pauses the game and moves the player's own eye. Each picture has a Stage to
 * itself, so nothing that TakeCloseUp hides or moves has to be put back.
 */
#include "content/models/EnemyFigure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Player.h"
#include "playtest/shots/Stage.h"

namespace stillpoint::playtest {
namespace {

/// One main level of each district, taken in turn, so that the figures are seen against all of them.
constexpr int kBackdrops[] = {1, 4, 7, 11, 14, 17};

// Starts over after the last backdrop: picture 7 gets 7 % 6 = 1, which is level 4.
int Backdrop(std::size_t picture) {
    return kBackdrops[picture % std::size(kBackdrops)];
}

/// Stops the game and takes a picture from `eye`, without the arms and the interface.
void TakeCloseUp(const Album& album, Stage& stage, const std::string& name, Vec3 eye, Vec3 subject) {
    Player& player = *Player::instance;
    player.GamePause = true;
    // Canvases that stand in the world stay, as they belong to the figures; the others are the
    // interface.
    for (Canvas* canvas : Scene::Get().All<Canvas>()) canvas->Owner().SetActive(canvas->InWorld);
    player.Owner().GetInChildren<FirstPerson>()->Owner().SetActive(false);
    // These frames come before the eye is moved. A step after that could let the player's own code
    // put the eye back.
    stage.Game.Step(2);
    player.Eye().SetPosition(eye);
    player.Eye().LookAt(subject);
    // What turns toward the eye has to follow it there.
    for (Canvas* canvas : Scene::Get().All<Canvas>()) {
        if (canvas->InWorld) canvas->Owner().SetRotation(player.Eye().Rotation());
    }
    album.Take(name);
}

} // namespace

void ShootWeapons(const Album& album) {
    std::size_t picture = 0;
    for (const char* key :
         {"Weapon0", "Weapon1", "Weapon1_1", "Weapon1_2", "Weapon2", "Weapon2_1", "Weapon3", "Weapon4", "Weapon7",
          "Weapon7_1", "Weapon7_2", "Weapon7_3", "Weapon7_4", "Weapon7_5", "Weapon7_6", "Weapon7_7"}) {
        const std::string name = fmt::format("weapon-{}", key);
        // Counted before the filter is asked, so a weapon has the same backdrop whether one
        // picture is taken or all of them.
        const int level = Backdrop(picture++);
        if (!album.Wants(name)) continue;
        Stage stage(album, level);
        stage.Place("Enemy/EnemyGunBoBi", 7, -1.2f);
        stage.Arm(key);
        album.Take(name);
    }
}

void ShootEnemies(const Album& album) {
    for (std::size_t i = 0; i < models::kEnemyNames.size(); ++i) {
        const std::string kind(models::kEnemyNames[i]);
        if (!album.Wants("enemy-" + kind)) continue;
        Stage stage(album, Backdrop(i));
        const Object& enemy = stage.Place("Enemy/" + kind, 4.5f);
        stage.Hurry(0.25f);
        // Both points are in the enemy's own space, so the framing is the same whichever way the
        // enemy has turned.
        TakeCloseUp(album, stage, "enemy-" + kind, enemy.ToWorld({0.6f, 0.85f, 1.7f}), enemy.ToWorld({0, 0.72f, 0}));
    }

    // The boss is not placed like the others but found in her own level.
    if (!album.Wants("enemy-Girl")) return;
    Stage stage(album, kBossLevel);
    const EnemyGirl& boss = *Scene::Get().All<EnemyGirl>().at(0);
    stage.Hurry([&] { return boss.FrontSight->IsActive(); });
    const Vec3 foot = boss.Owner().Position();
    // These offsets are along the world's axes and do not follow the boss when she turns. She is
    // seen from further off than the others, with the view aimed 3.5 above her foot.
    TakeCloseUp(album, stage, "enemy-Girl", foot + Vec3(1.2f, 2.6f, -7.4f), foot + kUp * 3.5f);
}

} // namespace stillpoint::playtest
