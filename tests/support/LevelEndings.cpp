/*
 * Ends a level by repeating a strike until the win or the continue panel is up, then lets that
 * panel settle. ForceWin and ForceDeath differ in the strike they pass and in which panel they
 * accept.
 */
#include "support/LevelEndings.h"

#include "level/enemies/Enemy.h"
#include "level/player/Player.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint {
namespace {

/// A player who stands still is invulnerable for 17 real seconds after each hit.
constexpr float kMostSeconds = 90;

bool StrikeUntilPanel(TestGame& game, const std::function<void()>& strike) {
    const auto opened = [&] {
        // Checked before the strike, so that no further blow lands once a panel is open.
        if (GameMenu::instance->Win->IsActive() || GameMenu::instance->Continue->IsActive()) return true;
        strike();
        return false;
    };
    if (!game.RunUntil(opened, kMostSeconds)) return false;
    game.Run(kPanelSettleSeconds);
    return true;
}

} // namespace

bool ForceWin(TestGame& game, const std::string& weaponName) {
    const auto fellAll = [&] {
        for (Enemy* enemy : Scene::Get().Running<Enemy>()) {
            if (!enemy->IsDead()) enemy->Dead(&enemy->Owner(), false, Vec3(0), weaponName);
        }
    };
    // The continue panel ends the wait too, so the win panel is asked for by name.
    return StrikeUntilPanel(game, fellAll) && GameMenu::instance->Win->IsActive();
}

bool ForceDeath(TestGame& game) {
    return StrikeUntilPanel(game, [] {
        if (Player::instance->GetHP() > 0) Player::instance->Hit();
    });
}

} // namespace stillpoint
