/*
 * Builds the lucky box window and hands its parts to BlindBox, which this code leaves to run them.
 * Two boxes share one spot: a resting one, and one inside the OpenBox group that the clips rattle
 * and burst open. The resting box is shown only while that group is inactive. Clips find their
 * targets by name below the group, so the names given to objects and those used in Rattle and
 * Reveal must agree.
 */
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/WindowRoot.h"
#include "engine/math/Dice.h"
#include "menus/windows/BlindBox.h"

namespace stillpoint::screens {
namespace {

constexpr Vec2 kBoxCenter{0, 82};
constexpr float kBoxScale = 0.9f;
// As many coin objects as are made. No Reveal may ask for more, since its tracks would name coins
// that don't exist.
constexpr int kMostCoins = 24;

std::string CoinName(int index) {
    return "Coin" + std::to_string(index);
}

/// Something inside wants out.
Clip Rattle() {
    // First and last keys are equal, so the loop has no jump. The lid is at its highest halfway
    // between the two tilts.
    return Clip(0.32f)
        .Loop()
        .Angles("Box", {{0, {0, 0, 0}}, {0.08f, {0, 0, 5}}, {0.24f, {0, 0, -5}}, {0.32f, {0, 0, 0}}})
        .Position("Box/Lid", {{0, {0, 0, 0}}, {0.16f, {0, 12, 0}}, {0.32f, {0, 0, 0}}});
}

/// The box leaps and whirls, lands, and throws off its lid and a fountain of coins. Richer boxes throw more.
Clip Reveal(int coins, float lightSize) {
    // The moment the lid flies, just after the box has landed at 1 and been squashed at 1.08. Lid,
    // light and coins are all timed from it.
    constexpr float kBurst = 1.15f;
    constexpr Vec3 kWide{1, 1, 1}, kEdgeOn{0.15f, 1, 1};
    Clip clip(2.5f);
    // A single key that sets the box upright, in case Rattle left it tilted.
    clip.Angles("Box", {{0, {0, 0, 0}}})
        .Position("Box", {{0.15f, {0, 0, 0}}, {0.6f, {0, 70, 0}, Ease::Out}, {1, {0, 0, 0}, Ease::In}})
        .Scale("Box", {{0, kWide},
                       {0.15f, {1.1f, 0.85f, 1}},
                       {0.35f, kEdgeOn},
                       {0.55f, kWide},
                       {0.75f, kEdgeOn},
                       {0.95f, kWide},
                       {1.08f, {1.12f, 0.82f, 1}},
                       {1.35f, kWide, Ease::OutBack}})
        .Position("Box/Lid", {{kBurst, {0, 0, 0}}, {1.8f, {190, 330, 0}, Ease::Out}})
        .Angles("Box/Lid", {{kBurst, {0, 0, 0}}, {1.8f, {0, 0, -70}, Ease::Out}})
        .Value("Box/Lid", SetOpacity, {{1.5f, 1}, {1.8f, 0}})
        .Size("Light", {{kBurst, 0}, {1.6f, lightSize, Ease::OutBack}});

    // Seeded by the number of coins, so each size of box throws the same fountain every time.
    Dice dice(coins);
    for (int i = 0; i < coins; ++i) {
        // Starts are spread over 0.55 seconds whatever the count, and a coin flies for 0.8, so the
        // last is gone before 1.15 + 0.55 + 0.8 = 2.5, the clip's length. Of 24 coins, the last
        // starts at about 1.68.
        const float start = kBurst + 0.55f * i / coins;
        // Even coins go right and odd ones left. The same number sets how far a coin falls outward
        // and how it spins: 100 ends 150 to the side, turned by 200 degrees.
        const float side = (i % 2 == 0 ? 1 : -1) * dice.Float(40, 190);
        const Keyframes<Vec3> arc{{start, {0, 0, 0}},
                                  {start + 0.4f, {side, dice.Float(70, 150), 0}, Ease::Out},
                                  {start + 0.8f, {side * 1.5f, -150, 0}, Ease::In}};
        clip.Position(CoinName(i), arc)
            .Active(CoinName(i), {{0, false}, {start, true}, {start + 0.8f, false}})
            .Angles(CoinName(i), {{start, {0, 0, 0}}, {start + 0.8f, {0, 0, side * 2}, Ease::Linear}});
    }
    return clip;
}

void AddOpeningBox(Object& root, BlindBox& window) {
    Object& opening = AddGroup(root, "OpenBox", Centered(kBoxCenter, {0, 0}));
    Object& light = AddGroup(opening, "Light", Centered({0, 20}, {0, 0}));
    AddRays(light, Centered({0, 0}, {520, 520}));
    // Rattle doesn't touch the light, so it must start at nothing to stay unseen until a Reveal
    // opens it.
    light.SetLocalScale(Vec3(0));
    AddLuckyBox(opening, "Box", {0, 0}, kBoxScale);
    // All are made hidden, enough for the richest box. The smaller reveals have no tracks for the
    // rest, which therefore stay hidden.
    for (int i = 0; i < kMostCoins; ++i) {
        AddIcon(opening, CoinName(i), Centered({0, 30}, {56, 56}), "Icons/Coin").Owner().SetActive(false);
    }
    window.OpenBox = opening;
    window.OpenBoxAnimation = opening.Add<ClipPlayer>()
                                  .AddClip("manghedaiji", Rattle())
                                  .AddClip("feichu", Reveal(6, 0.8f))
                                  .AddClip("feichu_2", Reveal(14, 1.1f))
                                  .AddClip("feichu_3", Reveal(kMostCoins, 1.5f));
}

/// The box that waits before the opening, and stands empty after it.
void AddRestingBox(Object& root, const BlindBox& window) {
    Object& box = AddLuckyBox(root, "RestingBox", kBoxCenter, kBoxScale);
    Object& lid = *box.Find("Lid");
    lid.Add<Sway>(Sway::By{.Offset = {0, 3}, .Degrees = 1.5f, .Period = 1.4f});
    // The conditions sit on the root rather than on the box and lid that they switch. Both copy
    // their handle from the window now, so OpenBox and OpenButton must be set before this runs.
    root.Add<ShowWhile>(box, [opening = window.OpenBox] { return !opening->IsActive(); });
    root.Add<ShowWhile>(lid, [open = window.OpenButton] { return open->Owner().IsActive(); });
}

void AddSchedule(Object& root, BlindBox& window) {
    Object& card = AddSurface(root, "Schedule", At(anchor::kBottom, {0, 170}, {600, 100}), Surface::Card).Owner();
    window.Schedule = card;
    window.ScheduleName = AddLabel(card, "Name", Centered({-166, 24}, {220, 32}), "SECRET WEAPON", 24, kGold);
    window.ScheduleName->Style.Horizontal = Align::Start;
    window.ScheduleDesc = AddLabel(card, "Note", Centered({116, 24}, {320, 32}), "Fill the bar to win it", 22, kMist);
    window.ScheduleDesc->Style.Horizontal = Align::End;

    Object& track = AddImage(card, "Track", Centered({-46, -14}, {464, 36}), "Kit/BarTrack").Owner();
    // Anchored and pivoted at the left, so that the bar's left end stays put when its width
    // changes. Its 452 units leave 6 free at each end of the 464 wide track.
    const Placement fromLeft{anchor::kLeft, anchor::kLeft, anchor::kLeft, {6, 0}, {452, 24}};
    window.ScheduleBar = AddImage(track, "Bar", fromLeft, "Kit/BarFill").Owner();
    window.ScheduleText = AddHeadline(card, "Count", Centered({236, -14}, {88, 36}), "", 28);
}

} // namespace

void BuildBlindBox(Object& root) {
    BlindBox& window = MakeWindow<BlindBox>(root);
    root.Add<Entrance>(Entrance::From{.Seconds = 0.35f});
    AddBackRoom(root);
    AddImage(root, "Glow", Centered(kBoxCenter, {620, 560}), "Kit/Glow", kGold.WithAlpha(0.5f));
    AddPiece(root, "Menu/Pedestal", {0, -128}, 1, anchor::kCenter);
    AddSparkle(root, {-200, 170}, 34, 1.6f);
    AddSparkle(root, {215, 110}, 26, 2.1f);
    AddSparkle(root, {-245, 40}, 20, 1.3f);
    AddRibbon(root, "Title", At(anchor::kTop, {0, -60}, {440, 84}), "LUCKY BOX");

    // Must come before AddRestingBox, which ties the lid to this button: once the button is gone,
    // the resting box stands open.
    window.OpenButton = AddButton(root, "OpenButton", At(anchor::kBottom, {0, 64}, {320, 92}), "OPEN");
    AddSchedule(root, window);
    AddOpeningBox(root, window);
    AddRestingBox(root, window);

    window.ReturnButton = AddReturnButton(root);
    const Purse purse = AddPurse(root);
    window.CoinButton = purse.Tap;
    window.CoinText = purse.Amount;
}

} // namespace stillpoint::screens
