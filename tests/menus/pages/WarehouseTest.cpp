/*
 * Uses the warehouse as a player would and compares the slots and windows on screen with what
 * GameGlobal and the Store hold. The slot helpers see only the open tab, so a test has to tap a
 * tab before it lists its items. Upgrade buttons are tapped by their price, which makes each
 * number in a tap list a check of the price as well. Reopening the game shows whether a change was
 * saved.
 */
#include "menus/MenuGame.h"
#include "menus/pages/WarehouseMenu.h"
#include "menus/windows/UnlockItemTip.h"
#include "menus/windows/WeaponUpgrade.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The keys of the open tab's slots that pass a test, in their order.
std::vector<std::string> Slots(const std::function<bool(const WarehouseItem&)>& passes) {
    std::vector<std::string> keys;
    for (const WarehouseItem* slot : The<WarehouseMenu>().Owner().AllInChildren<WarehouseItem>()) {
        // The search covers the whole menu; IsRunning is what limits the result to the open tab.
        if (slot->IsRunning() && passes(*slot)) keys.push_back(slot->ItemName);
    }
    return keys;
}

std::vector<std::string> AllSlots() {
    return Slots([](const WarehouseItem&) { return true; });
}

std::vector<std::string> MarkedSlots() {
    return Slots([](const WarehouseItem& slot) { return slot.Selected->IsActive(); });
}

int CountShown(const std::vector<Ref<Object>>& marks) {
    return std::ranges::count_if(marks, [](const Ref<Object>& mark) { return mark->IsActive(); });
}

TEST(Warehouse, ListsOwnedItemsFirstAndTellsHowToGetEveryOther) {
    MenuGame game;
    game.Tap({"WarehouseButton", "AvaterTab"});
    EXPECT_THAT(AllSlots(), ElementsAre("Avater5", "Avater3", "Avater4"));
    game.Tap("WeaponTab");
    EXPECT_THAT(MarkedSlots(), ElementsAre("Weapon0"));

    std::map<std::string, std::string> terms;
    // Slots hands back names and not slots, so the list stays valid while the loop opens and
    // closes tips.
    for (const std::string& key : Slots([](const WarehouseItem& slot) { return slot.ItemLock->IsActive(); })) {
        game.Tap(key);
        terms[key] = The<UnlockItemTip>().DescText->Value;
        // Tips that ask for a passed level are closed by OK and the others by NoButton. Each must
        // be closed before the next slot can be tapped.
        game.Tap(terms[key].starts_with("PASS") ? "OK" : "NoButton");
    }
    const std::map<std::string, std::string> expected{
        {"Weapon1_1", "3,500"},       {"Weapon7_5", "5,000"},        {"Weapon7_6", "7,000"},
        {"Weapon3", "8,000"},         {"Weapon4", "10,000"},         {"Weapon1_2", "LUCKY BOX"},
        {"Weapon2_1", "LUCKY BOX"},   {"Weapon7_7", "PASS LEVEL 5"}, {"Weapon7_1", "PASS LEVEL 8"},
        {"Weapon1", "PASS LEVEL 11"}, {"Weapon2", "PASS LEVEL 14"},  {"Weapon7", "PASS LEVEL 17"},
    };
    EXPECT_EQ(terms, expected);
    // Asking about locked items must not move the mark away from the weapon in use.
    EXPECT_THAT(MarkedSlots(), ElementsAre("Weapon0"));
}

TEST(Warehouse, ABoughtWeaponIsUpgradedEquippedAndKept) {
    // Just enough for all that follows: 3,500 for the weapon and 50 + 100 + 150 + 200 + 250 = 750
    // for its upgrades, so 0 is left at the end.
    MenuGame game({.Saved = {{"GameCoin", "4250"}}});
    game.Tap({"WarehouseButton", "Weapon1_1", "BUY"});
    // Buying moves the slot to the front of the list, ahead of Weapon0.
    EXPECT_EQ(AllSlots().front(), "Weapon1_1");
    EXPECT_TRUE(IsTextShown("Increase attack speed"));

    const WeaponUpgrade& window = The<WeaponUpgrade>();
    // Four payments fill four marks and leave the level at LV0. The fifth, of 250, raises it to
    // LV1 and clears both rows of marks.
    game.Tap({"50", "100", "150", "200"});
    EXPECT_EQ(CountShown(window.ScheduleImage1), 4);
    EXPECT_TRUE(window.ScheduleImage2[3]->IsActive());
    EXPECT_EQ(window.LevelText->Value, "LV0");
    game.Tap("250");
    EXPECT_EQ(CountShown(window.ScheduleImage1) + CountShown(window.ScheduleImage2), 0);
    EXPECT_EQ(window.LevelText->Value, "LV1");
    // The purse is empty by now, so the button offers a free upgrade in place of a price.
    EXPECT_EQ(window.ButtonText->Value, "FREE UP");

    game.Tap("EQUIP");
    EXPECT_THAT(MarkedSlots(), ElementsAre("Weapon1_1"));
    EXPECT_EQ(GameGlobal::instance->SelectedWeapon, "Weapon1_1");

    game.Reopen();
    game.Tap("WarehouseButton");
    EXPECT_THAT(MarkedSlots(), ElementsAre("Weapon1_1"));
    game.Tap("Weapon1_1");
    EXPECT_EQ(The<WeaponUpgrade>().LevelText->Value, "LV1");
    EXPECT_EQ(Coins(), 0);
}

TEST(Warehouse, UpgradesEndAtTheMaximumAndBeginAtZero) {
    // 14 is one short of the maximum and -7 lies below the minimum, so each needs a single payment
    // to show how its end is handled.
    MenuGame game({.Saved = {{"GameCoin", "5000"},
                             {"UnlockItemData", ":Weapon1:Weapon2"},
                             {"WeaponLevel:Weapon1", 14},
                             {"WeaponLevel:Weapon2", -7}}});
    game.Tap({"WarehouseButton", "Weapon1", "940", "MAX", "Button (2)", "Weapon0", "MAX", "Button (2)"});
    // The 940 lifts Weapon1 from 14 to 15. The tap on MAX after it neither raises the level nor
    // costs anything: 5,000 - 940 = 4,060.
    EXPECT_EQ(GameGlobal::instance->GetWeaponLevel("Weapon1"), 15);
    EXPECT_EQ(Coins(), 4060);

    game.Tap({"Weapon2", "150"});
    // A saved -7 counts as 0, so one payment of 150 leads to 1 and not to -6, and the coins fall
    // from 4,060 to 3,910.
    EXPECT_EQ(Store::Get().GetInt("WeaponLevel:Weapon2"), 1);
    EXPECT_EQ(Coins(), 3910);
}

TEST(Warehouse, EffectsAndLooksChangeOnlyByChoosingAnother) {
    MenuGame game({.Saved = {{"GameCoin", "10000"}, {"UnlockItemData", ":Avater3:Avater4"}}});
    const GameGlobal& global = *GameGlobal::instance;
    // The last tap hits the effect just bought, which must stay chosen instead of being switched
    // off.
    game.Tap({"WarehouseButton", "EffectTab", "Effect2", "BUY", "Effect2"});
    EXPECT_THAT(MarkedSlots(), ElementsAre("Effect2"));
    EXPECT_EQ(global.SelectedEffect, "Effect2");

    game.Tap({"AvaterTab", "Avater3"});
    EXPECT_THAT(global.SelectedAvater, ElementsAre("Avater2", "Avater3"));
    // Two looks can be chosen together, and tapping one of them again does not take it off.
    // Avater5, tapped further down, replaces both.
    game.Tap({"Avater4", "Avater3"});
    EXPECT_THAT(global.SelectedAvater, ElementsAre("Avater3", "Avater4"));
    // Slots come in the order of the tab, so only their membership is compared.
    EXPECT_THAT(MarkedSlots(), UnorderedElementsAre("Avater3", "Avater4"));
    game.Tap("Avater5");
    EXPECT_THAT(global.SelectedAvater, ElementsAre("Avater5"));
}

TEST(Warehouse, ABoxsCoinsTurnTheOfferBeneathIntoAPurchase) {
    // One coin below the price of 3,500, so the window offers GET COINS where BUY would stand.
    // Once the box has paid out, the same window must show BUY without being opened again.
    MenuGame game({.Saved = {{"GameCoin", "3499"}}});
    game.Tap({"WarehouseButton", "Weapon1_1", "GET COINS"});
    game.OpenBox();
    game.Tap({"ReturnButton", "BUY"});
    EXPECT_TRUE(GameGlobal::instance->IsUnlockItem("Weapon1_1"));

    // Sets the purse to exactly 50 whatever the box gave; the amount added may be negative. The
    // payment of 50 then empties it and brings up FREE UP.
    GameGlobal::instance->IncCoin(50 - Coins());
    game.Tap({"50", "FREE UP"});
    game.OpenBox();
    game.Tap({"ReturnButton", "100"});
    // GetWeaponLevel counts single payments, here 50 and 100, whereas the window's LV in the
    // purchase test still read 0 after four of them.
    EXPECT_EQ(GameGlobal::instance->GetWeaponLevel("Weapon1_1"), 2);
}

} // namespace
} // namespace stillpoint
