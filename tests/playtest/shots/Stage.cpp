/*
 * Readies a level for a picture and moves it on to the right moment. The constructor starts the
 * level, passes the opening, clears the enemies away and turns the player toward the most open
 * side. It also records the ground and that direction, and Place measures from these even after
 * the player has walked or turned. Waits and attacks that fail throw, so that no picture of the
 * wrong moment is taken.
 */
#include "playtest/shots/Stage.h"

#include <stdexcept>

#include "content/templates/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "level/enemies/Enemy.h"
#include "level/player/Player.h"
#include "level/weapons/Weapon.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint::playtest {
namespace {

constexpr float kOriginHeight = 0.7f;
constexpr float kRoomEnough = 14;

/// How far it is to the nearest scenery, at knee height, in a fan about that yaw.
float RoomToward(Vec3 ground, float yaw) {
    // Each hit shortens the rays after it, so a later hit can only be nearer: after one at 9, the
    // next ray reaches only 9. With no hit the answer is 14, and all greater distances count as
    // equal.
    float room = kRoomEnough;
    for (const float aside : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f}) {
        const auto hit = Physics::Get().Raycast(ground + kUp * 0.3f, AngleAxis(yaw + aside, kUp) * kForward, room,
                                                {layers::kScenery, layers::kBounds});
        if (hit) room = hit->Distance;
    }
    return room;
}

} // namespace

Stage::Stage(const Album& album, int level) : Game(album.Setup({.FirstScene = ""})) {
    level == kEndless ? Game.StartEndless() : Game.StartMainLevel(level);
    if (!Thumbs.PassOpening()) throw std::runtime_error("The level did not begin");
    // They stay counted, so the level is not won.
    for (Enemy* enemy : Scene::Get().All<Enemy>()) enemy->Owner().Destroy();
    Hurry(0.5f);

    Player& player = *Player::instance;
    // The player's origin is above the floor, and Place needs heights from the floor.
    mGround = player.Owner().Position() - kUp * kOriginHeight;
    const float start = player.Owner().LocalEuler().y;
    float best = start;
    // Tries both sides in steps of 10 degrees, from small turns to a half turn. Only more room
    // replaces the best so far, so of equal directions the smallest turn wins, and a start with
    // the full 14 is kept.
    for (float turn = 10; turn <= 180; turn += 10) {
        for (const float yaw : {start + turn, start - turn}) {
            if (RoomToward(mGround, yaw) > RoomToward(mGround, best)) best = yaw;
        }
    }
    mFacing = AngleAxis(best, kUp);
    player.SetRotation(best, 0);
    Game.Step();
}

Object& Stage::Place(const std::string& kind, float ahead, float right, float height, Vec3 angles) {
    // The offset is turned with the recorded facing: 7 ahead and -1 to the right is one to the
    // left of the line of sight. The object's own angles apply first, then the facing.
    return *Scene::Get().Instantiate("Prefabs/" + kind, mGround + mFacing * Vec3(right, height, ahead),
                                     mFacing * FromEuler(angles));
}

void Stage::Hurry(const std::function<bool()>& done) {
    const bool came = Game.RunUntil([&] {
        if (done()) return true;
        // Undoes any slow motion the game has set, frame by frame, so that it does not stretch the
        // wait. Once the moment has come, the scale is left as it is.
        Time::Get().SetScale(1);
        return false;
    });
    if (!came) throw std::runtime_error("The moment for a picture never came");
}

void Stage::Hurry(float seconds) {
    // Counts down this call's own copy of the seconds by one frame each time it is asked, so it
    // relies on being asked once per frame.
    Hurry([&] { return (seconds -= kFrameSeconds) < 0; });
}

void Stage::Arm(const std::string& weapon) {
    // Fetched before the swap, since afterwards the current weapon is the new one.
    Weapon* const before = WeaponManager::instance->GetWeapon(WeaponManager::instance->NowWeapon());
    Player::instance->SetInitialWeapon(weapon);
    Hurry(0.4f);
    // It was dropped into the middle of the picture.
    if (before && !before->Owner().Parent()) before->Owner().SetActive(false);
}

void Stage::Attack(Vec3 target) {
    // If the aim fails, the attack is not tried at all.
    if (!Thumbs.AimAt(target) || !Thumbs.Attack()) throw std::runtime_error("The attack for a picture failed");
}

} // namespace stillpoint::playtest
