/*
 * Builds what the player sees during a level and stores the parts in the fields of HUDCanvas,
 * which shows and changes them later. Parts for special moments, such as banners, goals and the
 * ammo warning, are built at once but start hidden. The flash after a hit is a separate canvas
 * with its own component, and shares only the row of hearts with the HUD.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/level/LevelParts.h"
#include "engine/animation/ClipPlayer.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/PlayerHit.h"

namespace stillpoint::screens {
namespace {

constexpr int kHearts = 3;
/// From the screen's top to the middle of the top row.
constexpr float kTopRow = -52;

/// A row of hearts over their empty sockets, the first at `first`. The buff's heart has no socket.
template <class Display>
void AddHearts(Display& display, Object& row, Vec2 anchorPoint, Vec2 first, float size) {
    // Needs nothing of Display but HeartImages and BuffHeart, so HUDCanvas and PlayerHit can share
    // it. With the HUD's first heart at 56 and a size of 56, the hearts stand at 56, 112 and 168,
    // and the buff's heart at 224.
    const auto place = [&](int i) { return At(anchorPoint, first + Vec2(i * size, 0), Vec2(size)); };
    for (int i = 0; i < kHearts; ++i) {
        AddImage(row, "Socket", place(i), "Hud/HeartSocket");
        // Added after its socket, to lie over it. The list runs from left to right, so index 0 is
        // the leftmost heart.
        display.HeartImages.push_back(AddImage(row, "Heart", place(i), "Icons/Heart"));
    }
    display.BuffHeart = Hidden(AddImage(row, "BuffHeart", place(kHearts), "Hud/BuffHeart"));
}

void AddTopRow(HUDCanvas& hud, Object& display) {
    // Added before the hearts, so that it glows behind them. Its middle is that of the second
    // heart.
    Object& glow = AddImage(display, "HeartEffect", At(anchor::kTopLeft, {112, kTopRow}, {280, 110}), "Kit/Glow",
                            kCoral.WithAlpha(0.4f))
                       .Owner();
    glow.Add<Sway>(Sway::By{.Scale = 0.1f, .Period = 1.6f});
    hud.HeartEffect = glow;
    hud.Heart = AddGroup(display, "Heart");
    AddHearts(hud, *hud.Heart, anchor::kTopLeft, {56, kTopRow}, 56);

    hud.Level = AddSurface(display, "Level", At(anchor::kTop, {0, -42}, {220, 48}), Surface::Pill).Owner();
    hud.LevelText = AddLabel(*hud.Level, "Text", Stretched(20, 0, 20, 0), "");
    hud.Pause = AddIconButton(display, "Pause", At(anchor::kTopRight, {-62, kTopRow - 4}, {80, 80}), "Icons/Pause");
}

/// Under the hearts: it stays for the whole level, so it keeps out of the middle of the view.
Object& AddGoal(Object& display, std::string name, const char* icon, std::string goal) {
    // Both goals take this same place, so they are not meant to be seen together. The pill's upper
    // edge is at -90, 10 units below the hearts.
    Object& pill =
        AddSurface(display, std::move(name), At(anchor::kTopLeft, {160, -110}, {268, 40}), Surface::Pill).Owner();
    AddIcon(pill, "Icon", At(anchor::kLeft, {28, 0}, {28, 28}), icon);
    AddLabel(pill, "Text", Stretched(46, 0, 18, 0), std::move(goal), kSmallSize);
    pill.SetActive(false);
    return pill;
}

void AddModeDisplays(HUDCanvas& hud, Object& display) {
    Object& timer = AddGroup(display, "CountdownModeTimer", At(anchor::kTop, {0, -90}, {260, 50}));
    hud.CountdownModeTimerText = AddHeadline(timer, "Text", Stretched(), "00:00", kTitleSize, kGold);
    timer.SetActive(false);
    hud.CountdownModeTimer = timer;
    hud.CountdownDesc = AddGoal(display, "CountdownDesc", "Icons/Clock", "Defeat them all in time");
    hud.Boss1Desc = AddGoal(display, "Boss1Desc", "Icons/Skull", "Defeat the dancer");
}

Object& AddCrosshair(Object& sights, const std::string& name) {
    // The name serves twice: "Fire" is both the child's name and the end of the picture's,
    // "Hud/SightFire".
    Image& image = AddImage(sights, name, Centered({0, 0}, {96, 96}), "Hud/Sight" + name);
    image.Owner().Add<ClipPlayer>().AddClip("Snap", Clip(0.18f).Size("", {{0, 1.35f}, {0.18f, 1, Ease::Out}}));
    return Hidden(image);
}

void AddCrosshairs(HUDCanvas& hud, Object& display) {
    Object& sights = AddGroup(display, "FrontSight");
    hud.FrontSight = sights;
    hud.FrontSightNormal = AddCrosshair(sights, "Normal");
    hud.FrontSightFire = AddCrosshair(sights, "Fire");
    hud.FrontSightPickUp = AddCrosshair(sights, "PickUp");
    hud.FrontSightAttack = AddCrosshair(sights, "Attack");
    hud.FrontSightAttackKnife = AddCrosshair(sights, "Knife");
    // Made without AddCrosshair, as it has no "Snap" clip.
    hud.FrontSightHit = Hidden(AddImage(sights, "Hit", Centered({0, 0}, {96, 96}), "Hud/SightHit"));
    // AddCrosshair hides what it makes, so the normal sight has to be switched on again to be the
    // one seen at the start.
    hud.FrontSightNormal->SetActive(true);
}

/// Stamps the banner onto the screen, holds it and lets it drift away.
Object& MakeBanner(Object& banner, float seconds) {
    // The last quarter of a second is for leaving: a banner of 1.9 seconds starts to fade at 1.65.
    // Keep `seconds` above 0.33, or the fade's key would come before the one at 0.08 and the keys
    // would be out of order.
    const float fade = seconds - 0.25f;
    Clip clip(seconds);
    clip.Size("", {{0, 1.35f}, {0.2f, 1, Ease::OutBack}})
        .Position("", {{fade, {0, 0, 0}}, {seconds, {0, 30, 0}, Ease::In}})
        .Value("", SetOpacity, {{0, 0}, {0.08f, 1}, {fade, 1}, {seconds, 0}});
    banner.Add<ClipPlayer>().AddClip("Show", clip);
    banner.SetActive(false);
    return banner;
}

/// Beside the crosshair, so that it hides no enemy that the player aims at.
Object& AddKillBanner(Object& display, std::string name, float y, const char* badge, std::string word, Color color) {
    // Its left edge is at 270 - 160 = 110, well clear of the crosshair, which reaches 48 from the
    // middle.
    Object& banner = AddGroup(display, std::move(name), Centered({270, y}, {320, 80}));
    AddImage(banner, "Badge", At(anchor::kLeft, {40, 0}, {80, 80}), badge);
    AddHeadline(banner, "Text", Stretched(86, 0, 0, 0), std::move(word), 38, color).Style.Horizontal = Align::Start;
    banner.SetLocalEuler({0, 0, 4});
    return MakeBanner(banner, 1);
}

void AddBanners(HUDCanvas& hud, Object& display) {
    // Low, since the intro shows an enemy's face meanwhile.
    Object& start = AddGroup(display, "StartGame", At(anchor::kBottom, {0, 76}, {480, 84}));
    AddCog(start, Centered({-34, 40}, {84, 84}), 90);
    // The cogs seem to mesh: they turn in opposite directions, and 84 * 90 equals 60 * 126, so
    // their rims move equally fast.
    AddCog(start, Centered({34, 40}, {60, 60}), -126);
    hud.StartGameText = AddRibbon(start, "Ribbon", Centered({0, 0}, {480, 84}), "");
    hud.StartGame = MakeBanner(start, 1.9f);
    hud.Kill1 = AddKillBanner(display, "Kill1", 130, "Hud/HeadShot", "HEADSHOT!", kGold);
    hud.Kill2 = AddKillBanner(display, "Kill2", 56, "Hud/Smashed", "SMASHED!", kCream);

    Image& tip = AddSurface(display, "BulletTip", Centered({0, -110}, {270, 52}), Surface::Pill);
    AddIcon(tip.Owner(), "Icon", At(anchor::kLeft, {36, 0}, {38, 38}), "Hud/Bullets");
    AddLabel(tip.Owner(), "Text", Stretched(56, 0, 20, 0), "OUT OF AMMO", kBodySize, Rgb(0xFF9C86));
    ClipPlayer& throb = tip.Owner().Add<ClipPlayer>();
    // Starts and ends at the same size, so the loop has no jump. Real time keeps the pulse steady
    // while the game's time is slowed.
    throb.AddClip("Throb", Clip(0.8f).Size("", {{0, 1}, {0.4f, 1.07f}, {0.8f, 1}}).Loop()).RealTime = true;
    Hidden(tip);
    hud.BulletTipImage = tip;
}

} // namespace

void BuildHud(Object& canvas) {
    HUDCanvas& hud = canvas.Add<HUDCanvas>();
    // BuildLevelInterface looks this child up by name, and the clips of the last panels fade it by
    // the same name, so rename it in all three places.
    Object& display = AddGroup(canvas, "Display");
    AddTopRow(hud, display);
    AddModeDisplays(hud, display);
    AddCrosshairs(hud, display);
    AddBanners(hud, display);
    // A sibling of the display rather than its child, so it does not fade along with it. Added
    // later, it covers the display.
    hud.BlackScreen = Hidden(AddFill(canvas, "BlackScreen", Stretched(), Rgb(0x000000)));
}

// It lasts ten real seconds for a player who stands still, so it keeps to the edges of the screen.
void BuildHitFlash(Object& root) {
    root.Add<Canvas>(order::kHitFlash);
    PlayerHit& hit = root.Add<PlayerHit>();
    Image& flash = AddImage(root, "Tip", Stretched(), "Hud/HitFlash");
    Object& hearts = AddGroup(flash.Owner(), "Hearts", At(anchor::kBottom, {0, 190}, {200, 64}));
    hearts.Add<Entrance>(Entrance::From{.Scale = 1.35f});
    // Starting one heart's width left of the middle puts the three at -64, 0 and 64, centred in
    // the group. The buff's heart then stands to the right, at 128.
    AddHearts(hit, hearts, anchor::kCenter, {-64, 0}, 64);
    hit.Tip = Hidden(flash);
}

} // namespace stillpoint::screens
