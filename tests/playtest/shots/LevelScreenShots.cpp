/*
 * Plays through several levels and photographs the tutorial cards, panels and HUD on the way.
 * ShootLevelScreens gives each of its walks a new game, which the walk drives with button taps,
 * the Pilot and forced endings. Every tap starts from the screen that the one before it opened, so
 * the order is the route. The filter decides only what is saved; the walks run in full either way.
 */
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "playtest/shots/Album.h"
#include "support/LevelEndings.h"
#include "support/Pilot.h"

namespace stillpoint::playtest {
namespace {

// Indexes of main levels.
constexpr int kFreeTrialLevel = 3;
constexpr int kPaidTrialLevel = 6;
constexpr int kBossLevel = 10;

// The wait lets a panel finish easing in, and the name gets its "screen-" here, which the direct
// calls to Take have to write out.
void TakeSettled(const Album& album, TestGame& game, const std::string& name) {
    game.Run(0.7f);
    album.Take("screen-" + name);
}

void ShootTutorial(const Album& album, TestGame& game) {
    // Each card is taken once it has eased in; the pilot leaves the move card sooner than any other.
    constexpr int kFramesIn = 12;
    std::string card;
    int frames = 0;
    game.Present = [&] {
        // A new card sets the count to 0, and each further frame with the same card adds 1. The
        // test for exactly 12 therefore holds once per showing, however long the card stays.
        frames = ShownTutorialCard() == card ? frames + 1 : 0;
        card = ShownTutorialCard();
        if (!card.empty() && frames == kFramesIn) album.Take("screen-tutorial-" + card);
    };
    game.StartMainLevel(0);
    Pilot(game).PlayTutorial();
    // The hook refers to local variables of this function, and the game lives longer than they do,
    // so it must not stay set.
    game.Present = {};
}

void ShootOpeningAndWin(const Album& album, TestGame& game) {
    game.StartMainLevel(kFreeTrialLevel);
    TakeSettled(album, game, "panel-trial-free");
    game.Touch.TapButton("AdButton");
    TakeSettled(album, game, "panel-buff");
    game.Touch.TapButton("SkipButton");
    // Taken before the Pilot passes the opening; the next picture shows the HUD after it.
    TakeSettled(album, game, "hud-start");
    Pilot(game).PassOpening();
    TakeSettled(album, game, "hud");
    ForceWin(game, "Weapon2_1");
    album.Take("screen-panel-win");
}

void ShootPauseAndDefeat(const Album& album, TestGame& game) {
    game.StartMainLevel(kPaidTrialLevel);
    TakeSettled(album, game, "panel-trial");
    Pilot(game).PassOpening();
    game.Touch.TapButton("Pause");
    TakeSettled(album, game, "panel-settings");
    game.Touch.TapButton("CountryButton");
    game.Run(0.5f);
    // A country is tapped before the picture, so that the list is seen with a choice made.
    game.Touch.TapButton("Canada");
    TakeSettled(album, game, "panel-countries");
    game.Touch.TapButton("CloseButton");
    game.Run(1);
    Player::instance->Hit();
    TakeSettled(album, game, "hud-hit");
    ForceDeath(game);
    album.Take("screen-panel-continue");
    // Turning down the offer to continue is what leads to the panel of a failed level.
    game.Touch.TapButton("NoButton");
    TakeSettled(album, game, "panel-fail");
}

void ShootOtherModes(const Album& album, TestGame& game) {
    game.StartMainLevel(kBossLevel);
    Pilot(game).PassOpening();
    TakeSettled(album, game, "hud-boss");

    game.StartEndless();
    Pilot(game).PassOpening();
    game.Run(2);
    HUDCanvas& hud = *HUDCanvas::instance;
    // The banners are called up directly, all before the next frame, so that one picture shows
    // them together without a fight that earns them.
    hud.ShowKill1();
    hud.ShowKill2();
    hud.HitEnemy();
    hud.ShowBulletTip(true);
    TakeSettled(album, game, "hud-banners");

    game.StartBranchLevel(0);
    Pilot(game).PassOpening();
    ForceDeath(game);
    album.Take("screen-panel-continue-branch");
}

} // namespace

void ShootLevelScreens(const Album& album) {
    for (const auto shoot : {ShootTutorial, ShootOpeningAndWin, ShootPauseAndDefeat, ShootOtherModes}) {
        // Made anew in each round, so that progress and settings from one walk do not reach the
        // next.
        TestGame game(album.Setup({.FirstScene = ""}));
        shoot(album, game);
    }
}

} // namespace stillpoint::playtest
