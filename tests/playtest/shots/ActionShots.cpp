/*
 * Brings the game to one moment of a fight after another and photographs it. ShootActions goes
 * through a table of picture name, level and staging function; for each wanted picture it builds a
 * new Stage, calls the function and takes the picture straight after. A staging function therefore
 * has to return in the very frame that is to be seen, so its last wait or aim decides the picture.
 */
#include "core/GameGlobal.h"
#include "engine/animation/Animator.h"
#include "engine/math/Dice.h"
#include "engine/render/LineRenderer.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Player.h"
#include "level/weapons/BulletMovement.h"
#include "playtest/shots/Stage.h"

namespace stillpoint::playtest {
namespace {

constexpr Vec3 kBarrelUpright{-90, 0, 0};

// The direction is read again for each frame, since the player's right changes whenever the player
// turns. Resting the thumbs at the end keeps the walk from running on into the caller's next wait.
void Sidestep(Stage& stage, int frames) {
    for (int i = 0; i < frames; ++i) {
        stage.Thumbs.Steer(Player::instance->Owner().Right());
        stage.Game.Step();
    }
    stage.Thumbs.Rest();
}

void BulletInFlight(Stage& stage) {
    const Object& gunner = stage.Place("Enemy/EnemyGunBoBi", 7, -1);
    stage.Arm("Weapon2");
    stage.Hurry([] { return Scene::Get().All<BulletMovement>().size() == 2; });
    const Object& bullet = Scene::Get().All<BulletMovement>().front()->Owner();
    // The condition also does work: each time it is asked it steers the player sideways, so the
    // walk lasts exactly until the bullet is within 2.6 of the eye.
    stage.Hurry([&] {
        stage.Thumbs.Steer(Player::instance->Owner().Right());
        return Distance(bullet.Position(), Player::instance->Eye().Position()) < 2.6f;
    });
    stage.Thumbs.Rest();
    // Halfway between the two, so that both the bullet and the one who fired it are in view.
    stage.Thumbs.AimAt(Lerp(bullet.Position(), AimPointOf(gunner), 0.5f));
}

void KnifeLeap(Stage& stage) {
    const Animator& motion = *stage.Place("Enemy/EnemyKnifeBoBi", 3.4f, -0.2f).Get<Animator>();
    stage.Place("Enemy/EnemyKnifeBoBi", 11, 2);
    // The state is tested first because the time counts for whichever state is running; 0.68 of
    // another motion would stop the wait too early.
    stage.Hurry([&] { return motion.IsInState("knife_attack") && motion.NormalizedTime() > 0.68f; });
}

void HeadShot(Stage& stage) {
    const Enemy& enemy = *stage.Place("Enemy/EnemyGunRed_0", 3).Get<Enemy>();
    stage.Arm("Weapon2");
    stage.Attack(enemy.BodyHead->Position());
    stage.Hurry([&] { return enemy.IsDead(); });
    // Death alone is too soon for the picture; the game runs on a little so that its effects can
    // be seen.
    stage.Hurry(0.18f);
}

void Candy(Stage& stage) {
    // Has to be chosen before HeadShot fires, as the effect belongs to the kill.
    GameGlobal::instance->SelectedEffect = "Effect2";
    HeadShot(stage);
}

void BarrelBlast(Stage& stage) {
    const Object& barrel = stage.Place("Boom1", 8, 0, 0.35f, kBarrelUpright);
    stage.Place("Enemy/EnemyGunBoBi", 5.5f, -1.6f);
    stage.Place("Enemy/EnemyGunBoBi", 6, 1.8f);
    stage.Arm("Weapon2");
    stage.Attack(barrel.Position());
    stage.Hurry([&] { return !barrel.IsActive(); });
    stage.Hurry(0.2f);
}

void BossRay(Stage& stage) {
    const EnemyGirl& boss = *Scene::Get().All<EnemyGirl>().at(0);
    stage.Arm("Weapon3");
    stage.Thumbs.WalkTo(boss.Owner().Position(), 11);
    stage.Hurry([&] { return boss.FrontSight->IsActive(); });
    // The wait for the ray starts only after these steps to the side, and the aim comes last
    // because the walk has changed the direction to the boss.
    Sidestep(stage, 26);
    stage.Hurry([&] { return boss.RayLineRenderer->Owner().IsActive(); });
    stage.Thumbs.AimAt(boss.Owner().Position() + kUp * 1.6f);
}

void Crowd(Stage& stage) {
    // Seeded with a number of its own, so the crowd stands the same whatever seed the command line
    // gives.
    Dice dice(3);
    stage.Arm("Weapon4");
    for (int i = 0; i < 16; ++i) {
        const float ahead = 7 + 0.5f * i;
        // The sideways spread grows with the distance: the first stands 7 ahead and between 4.2 to
        // the left and 3.5 to the right, the last 14.5 ahead and between 8.7 and 7.25. With i at
        // 2, 5, 8, 11 and 14 it is a gunner, which makes 5 among 16.
        stage.Place(i % 3 == 2 ? "Enemy/EnemyGunBoBi" : "Enemy/EnemyKnifeBoBi", ahead, ahead * dice.Float(-0.6f, 0.5f));
    }
    stage.Hurry(1.6f);
    stage.Thumbs.Attack();
    stage.Hurry(0.2f);
}

} // namespace

void ShootActions(const Album& album) {
    const struct {
        const char* Name;
        int Level;
        void (*Play)(Stage&);
    } actions[] = {
        {"action-bullet", kBossLevel, BulletInFlight},
        {"action-knife-leap", 1, KnifeLeap},
        {"action-head-shot", 17, HeadShot},
        {"action-candy", 11, Candy},
        {"action-barrel-blast", 4, BarrelBlast},
        {"action-boss-ray", kBossLevel, BossRay},
        {"action-endless-crowd", kEndless, Crowd},
    };
    for (const auto& action : actions) {
        // Asked before the Stage is built, since building one starts a level and plays its
        // opening.
        if (!album.Wants(action.Name)) continue;
        Stage stage(album, action.Level);
        action.Play(stage);
        album.Take(action.Name);
    }
}

} // namespace stillpoint::playtest
