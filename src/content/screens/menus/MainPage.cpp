/*
 * Builds the main page: the title, a block of five tiles, and the return, settings and coin
 * buttons. AddTile makes the common form of a tile, and the helpers above the page builder add
 * pictures, marks and moving parts to it. Along the way the MainMenu component receives references
 * to the buttons and to the parts that change, so it is added to the page first. The order in
 * which the tiles are added also sets the order in which they pop up.
 */
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/Pieces.h"
#include "menus/pages/MainMenu.h"

namespace stillpoint::screens {
namespace {

constexpr Vec2 kTileSize{212, 176};
constexpr float kGap = 12;
constexpr Vec2 kTilePicture{108, 108};
constexpr Vec2 kTilePictureCenter{0, 26};

/// A large button with its caption at the foot, under a picture.
Button& AddTile(Object& parent, std::string name, const Placement& place, std::string caption, Tone tone) {
    Button& tile = AddButton(parent, std::move(name), place, std::move(caption), tone);
    tile.PressedScale = 0.96f;
    Text& text = CaptionOf(tile);
    // Replaces just the placement within the text's area and leaves the rest of it alone. The
    // caption keeps 16 units clear on both sides: 180 wide on a small tile of 212.
    static_cast<Placement&>(text.Area()) = At(anchor::kBottom, {0, 42}, {place.Size.x - 32, 40});
    text.Style.FontSize = kBodySize;
    // They pop up one after the other.
    const float delay = 0.05f * static_cast<float>(parent.Children().size() - 1);
    tile.Owner().Add<Entrance>(Entrance::From{.Scale = 0.85f, .Delay = delay});
    AddGroup(tile.Owner(), "HelpPoint", At(anchor::kTop, {0, -32}, {0, 0}));
    return tile;
}

Button& AddSmallTile(Object& parent, std::string name, int column, int row, std::string caption) {
    // Columns count to the right from the middle of the block and rows count down. Column 0, row 0
    // is centred at (112, 94), and column 1, row 1 at (336, -94).
    const Vec2 center = Vec2(column + 0.5f, 0.5f - row) * (kTileSize + kGap);
    return AddTile(parent, std::move(name), Centered(center, kTileSize), std::move(caption), Tone::Plain);
}

void AddTilePicture(Button& tile, const std::string& picture) {
    AddIcon(tile.Owner(), "Picture", Centered(kTilePictureCenter, kTilePicture), picture);
}

Object& AddAdMark(Button& tile) {
    return AddIcon(tile.Owner(), "AdMark", At(anchor::kTopRight, {-38, -34}, {44, 44}), "Icons/Ad").Owner();
}

void AddMapTile(Object& buttons, MainMenu& main) {
    // As large as two by two small tiles with the gap between them: 436 by 364. Centred at -224 it
    // ends at -6, and the small tiles begin at 6, so the usual gap of 12 stays in the middle.
    const Vec2 size = kTileSize * 2.0f + kGap;
    main.MapButton = AddTile(buttons, "MapButton", Centered({-(size.x + kGap) / 2, 0}, size), "PLAY", Tone::Main);
    Object& tile = main.MapButton->Owner();
    AddImage(tile, "Glow", Centered({0, 44}, {380, 250}), "Kit/Glow", kGold.WithAlpha(0.6f));
    Object& picture = AddIcon(tile, "Picture", Centered({0, 46}, {290, 224}), "Menu/IconMap").Owner();
    picture.Add<Sway>(Sway::By{.Degrees = 2, .Period = 3.5f});
    AddIcon(tile, "iOSImage", At(anchor::kTopLeft, {50, -46}, {52, 52}), "Icons/Play");

    Text& caption = CaptionOf(*main.MapButton);
    // The larger type needs a higher strip than the one AddTile has just set, so the placement is
    // replaced once more below.
    caption.Style.FontSize = 60;
    caption.OutlineWidth = 3.5f;
    static_cast<Placement&>(caption.Area()) = At(anchor::kBottom, {0, 68}, {300, 80});
}

void AddBoxTile(Object& buttons, MainMenu& main) {
    main.BoxButton = AddSmallTile(buttons, "BoxButton", 1, 1, "LUCKY BOX");
    Object& tile = main.BoxButton->Owner();

    // "Open" and "Timer" are two looks of the same tile, each with its own box on the same spot,
    // so they have to be shown one at a time. The box sways in the first and stands still in the
    // second.
    main.BoxButtonOpen = AddGroup(tile, "Open");
    AddRays(*main.BoxButtonOpen, Centered(kTilePictureCenter, {150, 150}));
    AddLuckyBox(*main.BoxButtonOpen, "Box", kTilePictureCenter + Vec2(0, 6), 0.35f)
        .Add<Sway>(Sway::By{.Degrees = 6, .Period = 0.9f});
    AddHeadline(*main.BoxButtonOpen, "Free", At(anchor::kTopLeft, {46, -32}, {70, 30}), "FREE", 22, kGold)
        .Owner()
        .SetLocalEuler({0, 0, 14});

    main.BoxButtonTimer = AddGroup(tile, "Timer");
    AddLuckyBox(*main.BoxButtonTimer, "Box", kTilePictureCenter + Vec2(0, 6), 0.35f);
    Object& pill = AddSurface(*main.BoxButtonTimer, "Pill", Centered({0, -6}, {124, 40}), Surface::Pill).Owner();
    main.BoxButtonTimerText = AddLabel(pill, "Text", Stretched(12, 0, 12, 0), "", 24);
    main.BoxButtonAd = AddAdMark(*main.BoxButton);
}

} // namespace

void BuildMainPage(Object& page) {
    MainMenu& main = page.Add<MainMenu>();
    main.TitleObject = AddLogo(page, "Title", {0, 212}, 0.56f);
    main.TitleObject->Add<Entrance>(Entrance::From{.Offset = {0, 60}, .Seconds = 0.4f});
    // The hand is a child of what AddLogo returns, and is found by its name.
    main.TitleObject->Find("Hand")->Add<Spin>(12.0f);

    Object& buttons = AddGroup(page, "MenuButtons", Centered({0, -66}, {0, 0}));
    AddMapTile(buttons, main);
    main.EndlessButton = AddSmallTile(buttons, "EndlessButton", 0, 0, "ENDLESS");
    AddTilePicture(*main.EndlessButton, "Menu/IconEndless");
    AddAdMark(*main.EndlessButton);
    // Added after the picture and centred on the same point, so that the lock lies over it.
    AddIcon(main.EndlessButton->Owner(), "iOSImage", Centered(kTilePictureCenter, {64, 64}), "Icons/Lock");
    main.WarehouseButton = AddSmallTile(buttons, "WarehouseButton", 1, 0, "WAREHOUSE");
    AddTilePicture(*main.WarehouseButton, "Menu/IconWarehouse");
    main.LeaderboardButton = AddSmallTile(buttons, "LeaderboardButton", 0, 1, "RANKING");
    AddTilePicture(*main.LeaderboardButton, "Menu/IconTrophy");
    AddBoxTile(buttons, main);

    main.ReturnButton = AddReturnButton(page);
    main.SettingButton = AddSettingButton(page);
    const Purse purse = AddPurse(page, 120);
    main.CoinButton = purse.Tap;
    main.CoinText = purse.Amount;
}

} // namespace stillpoint::screens
