/*
 * Turns goals in the world into touches on the stick, the view and the buttons. The whole actions
 * hand RunUntil a condition that checks the goal and, while it is unmet, sets the touches for the
 * next frame. Look and Steer share the turn of the current frame, so Look has to come first when
 * both are used. The scene is read through the level's singletons, which must exist before any of
 * this is called.
 */
#include "support/Pilot.h"

#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "level/Names.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyGirl.h"
#include "level/hud/CameraControl.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint {
namespace {

// In shares of the screen: where the thumbs come down, and the longest look drag of one frame.
constexpr Vec2 kStickHome{0.2f, 0.3f};
constexpr Vec2 kLookHome{0.6f, 0.6f};
constexpr float kLongestDrag = 0.12f;

/// The crosshair counts as on a point within this many pixels of drag.
constexpr float kAimTolerance = 1.5f;
/// A corner of a walk counts as passed from this near.
constexpr float kCornerTolerance = 0.25f;
constexpr float kBarrelBerth = 0.9f;
constexpr float kPickUpDistance = 2;
/// Real seconds; an arm takes long to recover while time stands still.
constexpr float kArmPatience = 30;

Vec3 PlayerPosition() {
    return Player::instance->Owner().Position();
}

/// Barrels are not part of the navigation mesh: a way that runs into one is turned along its side.
Vec3 RoundBarrels(Vec3 way) {
    // Only a barrel within the berth and in front matters, and the first one found decides. With
    // the barrel at (0, 0, 1), `side` is (1, 0, 0); a way that leans to -x, such as (-0.1, 0, 1),
    // flips it to (-1, 0, 0), so the detour takes the side the way already favours.
    const Vec3 ahead = Normalized(Flat(way));
    for (const Object* barrel : Scene::Get().FindTagged(tags::kBarrel)) {
        const Vec3 toBarrel = barrel->Position() - PlayerPosition();
        if (Length(toBarrel) > kBarrelBerth || Dot(toBarrel, ahead) <= 0) continue;
        const Vec3 side = Cross(kUp, toBarrel);
        return Dot(side, ahead) < 0 ? -side : side;
    }
    return way;
}

bool IsEmptyHanded() {
    return WeaponManager::instance->NowWeapon() == WeaponType::WEAPON_0;
}

} // namespace

bool Pilot::Grip(Thumb& thumb, bool held, Vec2 home) {
    // A fresh thumb is put down in one call and can be used in a later one, once the control
    // reports it. If the control did not take the touch, that later call lifts the thumb and the
    // one after puts it down again.
    if (thumb.Position && held) return true;
    if (thumb.Position) {
        Lift(thumb);
    } else {
        thumb.Position = home * mGame.Device.Size;
        mGame.Touch.Down(thumb.Finger, *thumb.Position);
    }
    return false;
}

void Pilot::Slide(Thumb& thumb, Vec2 position) {
    thumb.Position = position;
    mGame.Touch.Move(thumb.Finger, position);
}

void Pilot::Lift(Thumb& thumb) {
    if (thumb.Position) mGame.Touch.Up(thumb.Finger);
    thumb.Position.reset();
}

void Pilot::Rest() {
    Lift(mLeft);
    Lift(mRight);
}

void Pilot::Steer(Vec3 direction) {
    // Height is ignored, so a direction straight up or down lets go as well.
    if (Flat(direction) == Vec3(0)) return Lift(mLeft);
    if (!Grip(mLeft, JoyStickControl::instance->IsPressing(), kStickHome)) return;

    // A turn that Look made this frame is not in the body's rotation yet, so it is added here; an
    // older one is already in it and counts as 0. Facing +z with a turn of 90 degrees pending, a
    // walk toward +x becomes a push straight ahead.
    const float turn = mTurnFrame == Time::Get().FrameCount() ? mTurn : 0;
    const Vec3 push = Inverse(Player::instance->Owner().Rotation() * AngleAxis(turn, kUp)) * direction;
    // The thumb goes to the stick's rim whatever the length of `direction`, so it is always a full
    // push.
    Slide(mLeft,
          kStickHome * mGame.Device.Size + Normalized(Vec2(push.x, push.z)) * JoyStickControl::instance->mRadius);
}

void Pilot::SteerTo(Vec3 point) {
    Steer(HeadingFor(point));
}

bool Pilot::Look(Vec3 point) {
    const Object& eye = Player::instance->Eye();
    const Vec2 screen = mGame.Device.Size;
    const Vec3 turn = ToEuler(LookRotation(point - eye.Position())) - ToEuler(LookRotation(eye.Forward()));
    // A drag over a tenth of the screen's width turns the view by CameraMoveSpeed_1 degrees. On a
    // screen 1000 pixels wide, a speed of 20 would make 5 pixels per degree.
    const float pixelsPerDegree = screen.x / 10 / Player::instance->CameraMoveSpeed_1;
    // SignedAngle keeps the drag on the short way round: a difference of 350 degrees becomes -10.
    const Vec2 drag = Vec2(SignedAngle(turn.y), -SignedAngle(turn.x)) * pixelsPerDegree;
    if (Length(drag) < kAimTolerance) return true;

    if (Grip(mRight, CameraControl::instance->IsPressing(), kLookHome)) {
        const Vec2 next = *mRight.Position + Normalized(drag) * std::min(Length(drag), kLongestDrag * screen.x);
        if (Rect{0, 0, screen.x, screen.y}.Contains(next)) {
            mTurn = (next.x - mRight.Position->x) / pixelsPerDegree;
            mTurnFrame = Time::Get().FrameCount();
            Slide(mRight, next);
        } else {
            // No room is left for the drag. The next call puts the thumb down at its home again
            // and goes on from there.
            Lift(mRight);
        }
    }
    // False even if this drag completes the turn, because only the next frame shows where the view
    // ended up.
    return false;
}

bool Pilot::WalkTo(Vec3 point, float within, float mostSeconds) {
    const bool arrived = mGame.RunUntil(
        [&] {
            if (Length(Flat(point - PlayerPosition())) <= within) return true;
            // The heading is worked out anew on each check, so the walk adapts to the position
            // actually reached.
            SteerTo(point);
            return false;
        },
        mostSeconds);
    Lift(mLeft);
    // Lets the game see the released stick before the caller goes on.
    mGame.Step();
    return arrived;
}

bool Pilot::AimAt(Vec3 point) {
    const bool aimed = mGame.RunUntil([&] { return Look(point); }, 3);
    Lift(mRight);
    // The aim reports what is under the crosshair one frame after the turn.
    mGame.Step();
    return aimed;
}

bool Pilot::Attack() {
    const JoyStickControl& controls = *JoyStickControl::instance;
    // The lock on the button matters for a strike only; a pick-up is ready at once.
    const auto isReady = [&] { return controls.IsPickUp() || !controls.Button1Lock->IsActive(); };
    if (!mGame.RunUntil(isReady, kArmPatience) || !IsReachable(*controls.Button1)) return false;
    mGame.Touch.Tap(*controls.Button1);
    return true;
}

bool Pilot::Throw() {
    const Button& button = *JoyStickControl::instance->Button2;
    if (!IsReachable(button)) return false;
    mGame.Touch.Tap(button);
    return mGame.RunUntil(IsEmptyHanded, 1);
}

bool Pilot::PickUp(const Object& weapon) {
    // The order matters: each step needs the one before, and the first failure stops the chain.
    // AimAt ends with a frame that updates what is under the crosshair, so IsPickUp is current and
    // Attack takes the weapon instead of striking.
    return IsEmptyHanded() && WalkTo(weapon.Position(), kPickUpDistance) && AimAt(weapon.Position()) &&
           JoyStickControl::instance->IsPickUp() && Attack() && !IsEmptyHanded();
}

void Pilot::Brawl() {
    Object* opponent = NearestOpponent();
    if (!opponent) {
        // Whatever is to come needs time to run, and time needs a moving player.
        return Steer(Player::instance->Owner().Right());
    }
    // Comes before the steering below, which corrects for the turn made here.
    Look(AimPointOf(*opponent));
    if (Player::instance->LookEnemy != opponent) return SteerTo(opponent->Position());

    Steer({});
    // CanAttack is asked first because Attack would otherwise run frames until the arm is ready,
    // and this is meant to be one moment. With a free weapon under the crosshair the same button
    // would pick it up.
    if (WeaponManager::instance->CanAttack() && !JoyStickControl::instance->IsPickUp()) Attack();
}

std::vector<Vec3> PathTo(Vec3 point) {
    return Scene::Get().Running<NavSurface>().at(0)->Mesh().FindPath(PlayerPosition(), point);
}

Vec3 HeadingFor(Vec3 point) {
    const Vec3 position = PlayerPosition();
    for (const Vec3& corner : PathTo(point)) {
        // Corners already reached are skipped, the path's start among them. When none is left, or
        // there is no path, the heading goes straight to the point.
        if (Length(Flat(corner - position)) > kCornerTolerance) return RoundBarrels(corner - position);
    }
    return RoundBarrels(point - position);
}

Object* NearestOpponent() {
    std::vector<Object*> living;
    for (const Enemy* enemy : Scene::Get().Running<Enemy>()) {
        if (!enemy->IsDead()) living.push_back(&enemy->Owner());
    }
    for (const EnemyGirl* boss : Scene::Get().Running<EnemyGirl>()) {
        if (!boss->IsDead()) living.push_back(&boss->Owner());
    }
    const auto distance = [](const Object* opponent) { return Distance(opponent->Position(), PlayerPosition()); };
    // The minimum of an empty range is undefined, hence the check.
    return living.empty() ? nullptr : std::ranges::min(living, {}, distance);
}

Vec3 AimPointOf(const Object& target) {
    if (const auto* enemy = target.Get<Enemy>()) {
        // The weights add up to 1 (0.2 + 0.2 + 0.6). With both legs at height 0.5 and the head at
        // 1.5, the aim is at 0.2 + 0.9 = 1.1.
        return (enemy->BodyLeftLeg->Position() + enemy->BodyRightLeg->Position()) * 0.2f +
               enemy->BodyHead->Position() * 0.6f;
    }
    return target.Get<EnemyGirl>() ? target.GetInChildren<Collider>()->Owner().Position() : target.Position();
}

} // namespace stillpoint
