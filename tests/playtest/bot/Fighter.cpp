#include "playtest/bot/Fighter.h"

#include <utility>

#include "engine/scene/Time.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint::bot {
namespace {

constexpr int kButtonFinger = 2;
/// How far beside its mark the crosshair may be when a missile is let go.
constexpr float kAimSlack = 0.12f;
/// The bot walks no nearer to a foe that it can hit, or to a weapon that it can reach.
constexpr float kArmsLength = 2.1f;
constexpr float kMissileDistance = 4.5f;
/// With a foe this near and this far from the crosshair, as the cosine of the angle, the bot stops time to turn.
constexpr float kCloseQuarters = 5;
constexpr float kWideAngle = 0.7f;

/// Scaled seconds of the frame to come.
float NextDelta() {
    return kFrameSeconds * Time::Get().Scale();
}

/// How far from a point the line of sight passes.
float MissOf(const View& view, Vec3 point) {
    return Distance(Normalized(point - view.Eye), view.Gaze) * Distance(point, view.Eye);
}

/// Where a missile that leaves now meets a spot of a running foe.
Vec3 Lead(const View& view, Vec3 spot, const Foe& foe, const Attack& attack) {
    if (attack.Speed == 0) return spot;
    const float closing = attack.Speed + Dot(foe.Velocity, Normalized(view.Eye - spot));
    return spot + foe.Velocity * (Distance(view.Eye, spot) / closing);
}

} // namespace

void Fighter::Act() {
    mIsLifting = ReleaseButton();
    const View view = Perceive();
    const Plan& plan = mTactics.Decide(view, NextDelta());
    if (plan.Aim == Plan::Aims::Discard) Press(*JoyStickControl::instance->Button2);

    const Vec3 wish = plan.Aim == Plan::Aims::Fight   ? Fight(view, plan)
                      : plan.Aim == Plan::Aims::Fetch ? Fetch(view, plan)
                                                      : mFootwork.Wander(view);
    mHeading = mFootwork.Step(view, wish);
    mPilot.Steer(mHeading);
}

Vec3 Fighter::Fight(const View& view, const Plan& plan) {
    const Foe& foe = *view.FoeOf(plan.Target.Get());
    const Attack& attack = plan.With;
    const std::optional<Vec3> spot = attack.SpotFrom(view.Eye, foe);
    const Vec3 mark = Lead(view, spot.value_or(foe.Trunk), foe, attack);
    Track(mark + foe.Velocity * NextDelta());

    const JoyStickControl& controls = *JoyStickControl::instance;
    const bool isBlow = attack.Kind == Attack::Kinds::Blow;
    const bool isAimed = isBlow ? view.FoeOf(Player::instance->LookEnemy.Get()) != nullptr
                                : spot && !foe.IsDoomed && MissOf(view, mark) < kAimSlack;
    if (isAimed && attack.Kind == Attack::Kinds::Throw) {
        Press(*controls.Button2);
    } else if (isAimed && WeaponManager::instance->CanAttack()) {
        Press(*controls.Button1);
    }

    const float distance = Distance(view.Eye, foe.Trunk) - foe.Radius;
    if (distance < kCloseQuarters && Dot(Normalized(mark - view.Eye), view.Gaze) < kWideAngle) return {};
    if (spot && distance < (isBlow ? kArmsLength : kMissileDistance)) return mFootwork.Circle(view, foe.Feet);
    return HeadingFor(plan.Place);
}

Vec3 Fighter::Fetch(const View& view, const Plan& plan) {
    const Vec3 position = plan.Target->Position();
    Track(position);
    const JoyStickControl& controls = *JoyStickControl::instance;
    const Object* sighted = WeaponManager::instance->SightedFreeWeapon();
    const bool isOnIt = sighted == plan.Target.Get() || MissOf(view, position) < kAimSlack;
    // Whatever lies in front of it will do, unless that is an empty gun.
    const bool isWanted = sighted == plan.Target.Get() || (isOnIt && sighted && !IsSpent(*sighted->Get<Weapon>()));
    // A foe that stands in the way gets a punch.
    const bool isBarred = view.FoeOf(Player::instance->LookEnemy.Get()) && WeaponManager::instance->CanAttack();
    if (controls.IsPickUp() ? isWanted : isBarred) Press(*controls.Button1);

    if (Distance(view.Eye, position) > kMissileDistance) return HeadingFor(plan.Place);
    return isOnIt ? mFootwork.Circle(view, position) : Vec3();
}

void Fighter::Surrender() {
    ReleaseButton();
    if (const Object* foe = NearestOpponent()) mPilot.SteerTo(foe->Position());
}

void Fighter::Rest() {
    ReleaseButton();
    mPilot.Rest();
}

void Fighter::Track(Vec3 point) {
    mPilot.Look(point - mHeading * kWalkSpeed * NextDelta());
}

void Fighter::Press(const Button& button) {
    if (mIsLifting || !button.IsRunning()) return;
    mGame.Touch.Down(kButtonFinger, CenterOf(button));
    mIsPressing = true;
}

bool Fighter::ReleaseButton() {
    if (mIsPressing) mGame.Touch.Up(kButtonFinger);
    return std::exchange(mIsPressing, false);
}

} // namespace stillpoint::bot
