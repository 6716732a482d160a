/*
 * Fills the endless mode with enemies and keeps it going, so that frames can be timed under load.
 * The constructor runs the game until a census shows more than twenty enemies and a boss, keeping
 * the player alive meanwhile. Pace then sets the player's walk and gaze for the coming frame, and
 * relies on a boss still running.
 */
#include "playtest/bench/Crowd.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Player.h"
#include "level/weapons/BulletMovement.h"

namespace stillpoint::playtest {
namespace {

/// The mode sends no further wave once there are more enemies than this.
constexpr int kCrowd = 20;
constexpr float kMostSecondsToFill = 200;
constexpr int kFewestHearts = 3;
/// How far the player goes to either side of his start.
constexpr float kBeat = 2;

template <class Kind>
void CountAll(int& all, int& inView) {
    const Vec2 screen = Host::Get().ScreenSize();
    for (const Kind* one : Scene::Get().Running<Kind>()) {
        const std::optional<Vec2> shown = Camera::Main()->ToScreen(AimPointOf(one->Owner()), screen);
        ++all;
        // A point on the picture's edge counts as in view, since clamping leaves it unchanged; one
        // with no screen position does not.
        inView += shown && *shown == glm::clamp(*shown, Vec2(0), screen);
    }
}

void KeepAlive() {
    if (Player::instance->GetHP() < kFewestHearts) Player::instance->SetBuff(Player::kExtraLife, true);
}

void StrikeBoss() {
    for (EnemyGirl* boss : Scene::Get().Running<EnemyGirl>()) {
        if (!boss->IsDead()) boss->Hit(AimPointOf(boss->Owner()), "");
    }
}

} // namespace

Census Census::Take() {
    Census census;
    CountAll<Enemy>(census.Enemies, census.EnemiesInView);
    CountAll<EnemyGirl>(census.Bosses, census.BossesInView);
    CountAll<BulletMovement>(census.Shots, census.ShotsInView);
    return census;
}

bool Census::IsFullest() const {
    return Enemies > kCrowd && BossesInView > 0 && Shots > 0;
}

Crowd::Crowd(TestGame& game) : mGame(game), mPilot(game) {
    mGame.StartEndless();
    if (!mPilot.PassOpening()) throw std::runtime_error("The endless mode did not begin");
    mHome = Player::instance->Owner().Position();
    const auto isFilled = [] {
        KeepAlive();
        const Census census = Census::Take();
        // The boss counts toward the crowd, so the last wave comes only between her fall and her return.
        if (census.Enemies == kCrowd) StrikeBoss();
        return census.Enemies > kCrowd && census.Bosses > 0;
    };
    if (!mGame.RunUntil(isFilled, kMostSecondsToFill)) throw std::runtime_error("The endless mode did not fill up");
}

void Crowd::Pace() {
    KeepAlive();
    // The side's sign lets one test serve both ways. At 2.1 to the right he turns and the product
    // becomes -2.1, so he does not turn again until he is past 2 on the left.
    if ((Player::instance->Owner().Position().x - mHome.x) * mSide > kBeat) mSide = -mSide;
    // The target lies 4 from home, well beyond the turn at 2, so he is still walking when he
    // turns.
    mPilot.SteerTo(mHome + kRight * (2 * kBeat * mSide));
    Vec3 boss = Scene::Get().Running<EnemyGirl>().at(0)->Owner().Position();
    boss.y = Player::instance->Eye().Position().y;
    mPilot.Look(boss);
}

} // namespace stillpoint::playtest
