#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "menus/pages/CoverMenu.h"

namespace stillpoint::screens {
namespace {

constexpr Vec2 kLogoCenter{0, 205};

Clip LogoEntry() {
    return Clip(1)
        .Position("", {{0, {0, 150, 0}}, {0.7f, {0, 0, 0}, Ease::OutBack}})
        .Angles("", {{0, {0, 0, 5}}, {0.6f, {0, 0, -2}}, {1, {0, 0, 0}}})
        .Value("", SetOpacity, {{0, 0}, {0.3f, 1}});
}

/// Raises the letters by whole pixels, or the whole logo and all behind it would be drawn anew in every frame of a bob
/// that moves them by a tenth of a pixel.
void SetRise(Object& letters, float rise) {
    const float scale = Canvas::Scale();
    letters.SetLocalPosition({0, std::round(rise * scale) / scale, 0});
}

/// The hand races round and then all but stops, as time does in the game.
Clip LogoIdle() {
    return Clip(5)
        .Loop()
        .Value("Letters", SetRise, {{0, 0}, {2.5f, 9}, {5, 0}})
        .Value("Letters", SetOpacity, {{0, 1}})
        .Angles("Letters/Hand", {{0, {0, 0, -60}}, {1.4f, {0, 0, -400}}, {5, {0, 0, -420}, Ease::Linear}});
}

Clip LogoExit() {
    return Clip(1.2f)
        .Position("Letters", {{0, {0, 0, 0}}, {0.55f, {0, -22, 0}}, {1.15f, {0, 280, 0}, Ease::In}})
        .Value("Letters", SetOpacity, {{0.8f, 1}, {1.15f, 0}})
        .Angles("Letters/Hand", {{0, {0, 0, -60}}, {1.2f, {0, 0, -1500}, Ease::In}});
}

void AddCoverLogo(Object& page) {
    Object& logo = AddGroup(page, "LOGO", Centered(kLogoCenter, {0, 0}));
    AddLogo(logo, "Letters", {0, 0}, 0.9f);
    logo.Add<ClipPlayer>().AddClip("LOGO_jinru", LogoEntry());
    logo.Add<Animator>().AddState("kelmodaiji", LogoIdle()).AddState("kelmotuichu", LogoExit());

    Object& motto = AddSurface(page, "Image", Centered({0, 84}, {440, 52}), Surface::Pill).Owner();
    AddLabel(motto, "Text", Stretched(24, 0, 24, 0), "Stand still, and so does the town", 24);
    motto.Add<Entrance>(Entrance::From{.Offset = {0, -16}, .Seconds = 0.5f, .Delay = 0.5f});
    // Stands in for the logo where the cover has none.
    AddHeadline(page, "Image2", Centered(kLogoCenter, {800, 140}), "STILLPOINT", 110);
}

void AddAutomaton(Object& page) {
    Object& figure = AddGroup(page, "Walker", At({0.16f, 0}, {0, 4}, {0, 0}));
    AddImage(figure, "Glow", Centered({0, 200}, {330, 400}), "Kit/Glow", Rgb(0xFFE2A8, 0.8f));
    AddImage(figure, "Key", Centered({-84, 176}, {104, 117}), "Town/WindingKey");
    AddPiece(figure, "Town/Automaton", {0, 0}, 1.12f);
    ClipPlayer& player = figure.Add<ClipPlayer>();
    player.PlayOnEnable = true;
    // Seen from the side, a turning key flattens and fills out again.
    player.AddClip("Wind", Clip(1.6f).Loop().Scale(
                               "Key", {{0, {1, 1, 1}}, {0.8f, {1, 0.12f, 1}, Ease::In}, {1.6f, {1, 1, 1}, Ease::Out}}));
}

} // namespace

void BuildCoverPage(Object& page) {
    CoverMenu& cover = page.Add<CoverMenu>();
    AddAutomaton(page);
    AddCoverLogo(page);

    Object& pulse = AddGroup(page, "SButton", At(anchor::kBottom, {0, 92}, {340, 104}));
    pulse.Add<ClipPlayer>().AddClip("Start Button", Clip(1.4f).Loop().Size("", {{0, 1}, {0.7f, 1.06f}, {1.4f, 1}}));
    cover.StartButton = AddButton(pulse, "StartButton", Centered({0, 0}, {340, 104}), "START");
    cover.SettingButton = AddSettingButton(page);

    cover.AdDebugButton1 = AddBareButton(page, "AdDebugButton1", At(anchor::kBottomLeft, {40, 40}, {80, 80}));
    cover.AdDebugButton2 = AddBareButton(page, "AdDebugButton2", At(anchor::kBottomRight, {-40, 40}, {80, 80}));
    cover.DeleteButton = AddIconButton(page, "DeleteButton", At(anchor::kTopLeft, {64, -56}, {80, 80}), "Icons/Close");
}

} // namespace stillpoint::screens
