#include "level/Names.h"
#include "level/Nearest.h"
#include "level/enemies/Enemy.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/WeaponManager.h"
#include "menus/panels/GameMenu.h"
#include "support/Pilot.h"

namespace stillpoint {
namespace {

/// Real seconds that a card takes to turn the view.
constexpr float kTurnTime = 0.7f;
/// The buttons that close an opening panel without an ad.
constexpr const char* kFreeAnswers[] = {"Free trial", "NoButton", "SkipButton"};

Object* NearestLivingEnemy() {
    const auto isAlive = [](const Enemy& enemy) { return !enemy.IsDead(); };
    return FindNearest<Enemy>(tags::kEnemy, Player::instance->Owner().Position(), isAlive);
}

} // namespace

bool Pilot::PassOpening() {
    const GameMenu& panels = *GameMenu::instance;
    while (panels.Trial->IsActive() || panels.Buff->IsActive()) {
        const auto answered = [this] {
            return std::ranges::any_of(kFreeAnswers, [this](const char* name) { return mGame.Touch.TapButton(name); });
        };
        if (!mGame.RunUntil(answered, 5)) return false;
    }
    // The intro hides the HUD in its first frame and brings it back in its last.
    mGame.Step();
    return mGame.RunUntil([] { return HUDCanvas::instance->Pause->IsRunning(); }, 5);
}

bool Pilot::PlayTutorial() {
    const bool over = mGame.RunUntil(
        [this] {
            if (GameHelp::instance) AnswerTutorialCard();
            return !GameHelp::instance;
        },
        60);
    Rest();
    return over;
}

void Pilot::AnswerTutorialCard() {
    const std::string card = ShownTutorialCard();
    const Object* enemy = NearestLivingEnemy();
    if (card == "Help2" && enemy) {
        Look(AimPointOf(*enemy));
    } else if (card == "Help1") {
        Steer(Player::instance->Owner().Forward());
    } else if (card == "Help3" || card == "Help4" || card == "Help5") {
        Rest();
        mGame.Run(kTurnTime);
        if (GameHelp::instance) mGame.Touch.Tap(*GameHelp::instance->Owner().Find(card)->GetInChildren<Button>());
    } else if (card.empty() && Player::instance->LookEnemy && !GameHelp::IsWalking()) {
        // The fight after the attack card.
        if (WeaponManager::instance->CanAttack()) Attack();
    }
}

std::string ShownTutorialCard() {
    if (!GameHelp::instance) return "";
    for (const Object* child : GameHelp::instance->Owner().Children()) {
        if (child->IsActive() && child->Name.starts_with("Help")) return child->Name;
    }
    return "";
}

} // namespace stillpoint
