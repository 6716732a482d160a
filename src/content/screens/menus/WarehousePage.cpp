/*
 * Builds the warehouse page: three tabs in the same place, each with its own tab buttons, frame
 * and scrolling grid of item cards. A constant recipe describes each tab, and one set of helpers
 * turns it into objects, so a new item in a tab starts with its key in the recipe. The tabs come
 * after the back room and before the title, return button and purse, which therefore lie on top
 * whichever tab is shown.
 */
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/Pieces.h"
#include "menus/Items.h"
#include "menus/pages/WarehouseMenu.h"

namespace stillpoint::screens {
namespace {

// What sets one tab apart from the others. `Name` names the tab's object and, with "Tab" added,
// the buttons for it; each key in `Items` names a card and selects its picture and text.
struct TabRecipe {
    const char* Name;
    WarehouseItemTypeEnum Type;
    Vec2 SlotSize;
    float LabelSize;
    std::vector<std::string> Items;
};

// The last three candies cannot be had, so they have no slots.
const TabRecipe kWeapons{"Weapon",
                         WarehouseItemTypeEnum::Weapon,
                         {158, 148},
                         kSmallSize,
                         {"Weapon0", "Weapon1_1", "Weapon7_5", "Weapon7_6", "Weapon3", "Weapon4", "Weapon7_7",
                          "Weapon7_1", "Weapon1", "Weapon2", "Weapon7", "Weapon1_2", "Weapon2_1"}};
const TabRecipe kEffects{"Effect", WarehouseItemTypeEnum::Effect, {400, 460}, kHeadingSize, {"Effect1", "Effect2"}};
const TabRecipe kLooks{"Avater",
                       WarehouseItemTypeEnum::Avater,
                       {268, 460},
                       kHeadingSize,
                       {"Avater1", "Avater2", "Avater3", "Avater4", "Avater5"}};

// Side margins of 30 leave 856 for the list. Five weapon cards need 5 * 158 + 4 * 10 = 830, three
// looks 824 and two effects 810, so a wider card can cost a column.
constexpr Vec2 kFrameSize{916, 606};
constexpr Vec2 kFrameCenter{0, -46};

void AddSlot(Object& list, const TabRecipe& tab, const std::string& key) {
    Object& card = AddSurface(list, key, Centered({0, 0}, tab.SlotSize), Surface::Card).Owner();
    WarehouseItem& slot = card.Add<WarehouseItem>();
    slot.WarehouseItemType = tab.Type;
    slot.ItemName = key;
    slot.ItemButton = card.Add<Button>();
    slot.ItemButton->PressedScale = 0.96f;

    // The label, badge and picture area are all measured from the label size, so the small weapon
    // cards and the large ones share this code.
    const float labelHeight = tab.LabelSize * 2;
    const Vec2 badgeSize(tab.LabelSize * 1.7f);
    const Placement badge = At(anchor::kTopLeft, badgeSize * Vec2(0.66f, -0.66f), badgeSize);
    const Placement stage = Stretched(10, labelHeight + 6, 10, 8);
    // Later children are drawn over earlier ones: both covers hide the plain card but stay under
    // the glow, picture and label. Each badge is a child of its cover and so appears and vanishes
    // with it.
    slot.Selected = AddSurface(card, "Selected", Stretched(), Surface::BrightCard).Owner();
    AddIcon(*slot.Selected, "Check", badge, "Icons/Check");
    // A locked item keeps its colours, and lies in a dark hollow instead of on a raised card.
    slot.ItemLock = AddSurface(card, "Lock", Stretched(), Surface::Well).Owner();
    AddIcon(*slot.ItemLock, "Icon", badge, "Icons/Lock", kGold);
    AddImage(card, "Glow", stage, "Kit/Glow", kCream.WithAlpha(0.35f));
    AddIcon(card, "Picture", stage, ItemPicturePath(key));
    const Placement label = At(anchor::kBottom, {0, labelHeight / 2 + 8}, {tab.SlotSize.x - 18, labelHeight});
    slot.ItemText = AddLabel(card, "Text", label, ItemDisplayName(key), tab.LabelSize);
}

/// Every tab carries all three tab buttons, with its own one lit.
void AddTabButtons(Object& tab, WarehouseItemTypeEnum lit, WarehouseMenu& warehouse) {
    const auto add = [&](const TabRecipe& target, const char* caption, float x) -> Button& {
        return AddButton(tab, std::string(target.Name) + "Tab", At(anchor::kTop, {x, -56}, {168, 66}), caption,
                         target.Type == lit ? Tone::Brass : Tone::Plain);
    };
    // Each tab adds one button to each list. Once the page is built, a list holds the three
    // buttons for one kind of item, one from every tab, and not the three buttons of one tab.
    warehouse.WeaponButtons.emplace_back(add(kWeapons, "WEAPONS", -176));
    warehouse.EffectButtons.emplace_back(add(kEffects, "EFFECTS", 0));
    warehouse.AvaterButtons.emplace_back(add(kLooks, "ENEMIES", 176));
}

Object& AddTab(Object& page, const TabRecipe& recipe, WarehouseMenu& warehouse) {
    Object& tab = AddGroup(page, recipe.Name);
    AddTabButtons(tab, recipe.Type, warehouse);
    Object& frame = AddSurface(tab, "FrameImage", Centered(kFrameCenter, kFrameSize), Surface::Panel).Owner();
    Object& list = AddScrollView(frame, "Scroll View", Stretched(30, 34, 30, 84)).Content->Owner();
    // It sits on the list's content, so the frame and the tab buttons stay still while the cards
    // come in.
    list.Add<Entrance>(Entrance::From{.Curve = Ease::Out});
    GridLayout& grid = list.Add<GridLayout>();
    grid.CellSize = recipe.SlotSize;
    grid.Spacing = {10, 10};
    grid.Padding = {0, 10};
    grid.FitsChildren = true;
    for (const std::string& key : recipe.Items) AddSlot(list, recipe, key);
    return tab;
}

} // namespace

void BuildWarehousePage(Object& page) {
    WarehouseMenu& warehouse = page.Add<WarehouseMenu>();
    AddBackRoom(page);

    warehouse.WeaponObject = AddTab(page, kWeapons, warehouse);
    warehouse.EffectObject = AddTab(page, kEffects, warehouse);
    warehouse.AvaterObject = AddTab(page, kLooks, warehouse);
    // Works out to -46 + 303 - 58 = 199. The title thus lies 36 to 80 below the frame's top edge,
    // just above the list, whose top margin is 84.
    const Vec2 titleCenter = kFrameCenter + Vec2(0, kFrameSize.y / 2 - 58);
    warehouse.TitleText = AddHeadline(page, "Title", Centered(titleCenter, {800, 44}), "", kHeadingSize);

    warehouse.ReturnButton = AddReturnButton(page);
    const Purse purse = AddPurse(page);
    warehouse.CoinButton = purse.Tap;
    warehouse.CoinText = purse.Amount;
}

} // namespace stillpoint::screens
