#include "engine/ui/Image.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/WeaponManager.h"
#include "menus/panels/BuffMenu.h"
#include "menus/panels/GameMenu.h"
#include "menus/panels/TrialMenu.h"
#include "support/Pilot.h"

namespace stillpoint {
namespace {

/// Real seconds that a card takes to turn the view.
constexpr float kTurnTime = 0.7f;

/// The button that closes the topmost opening panel without an ad, or null when none is open.
const Button* FreeAnswer() {
    const GameMenu& panels = *GameMenu::instance;
    if (panels.Trial->IsActive()) {
        const TrialMenu& trial = *panels.Trial->Get<TrialMenu>();
        return (trial.AdIcon->IsRunning() ? trial.NoButton : trial.AdButton).Get();
    }
    return panels.Buff->IsActive() ? panels.Buff->Get<BuffMenu>()->SkipButton.Get() : nullptr;
}

} // namespace

bool Pilot::PassOpening() {
    const auto answered = [this] {
        const Button* answer = FreeAnswer();
        if (answer && IsReachable(*answer)) mGame.Touch.Tap(*answer);
        return !FreeAnswer();
    };
    if (!mGame.RunUntil(answered, 10)) return false;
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
    const Object* enemy = NearestOpponent();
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
