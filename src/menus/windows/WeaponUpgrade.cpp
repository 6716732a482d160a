/*
 * Sells upgrade steps of one weapon for coins, and turns to the blind box offer when the coins
 * fall short. Init stores the name and the highest level, then FlushSchedule draws progress and
 * price. The level itself stays in GameGlobal, so each redraw and each click reads it anew.
 */
#include "menus/windows/WeaponUpgrade.h"

#include "ads/GameEvent.h"
#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "core/Language.h"
#include "menus/ButtonSound.h"
#include "menus/Items.h"
#include "menus/Marks.h"
#include "menus/windows/BlindBoxOffer.h"
#include "tables/GameData.h"

namespace stillpoint {

void WeaponUpgrade::Init(const std::string& weaponName, OnWindowClosed callback) {
    Icon->ShowAtNativeSize(ItemPicturePath(weaponName));
    mName = weaponName;
    mOnWindowClosed = std::move(callback);
    const int kind = GetWeaponIconIndex(weaponName);
    ShowOnly(LeftIcons, kind);
    ShowOnly(RightIcons, kind);
    NameText->Value = ItemDisplayName(mName);
    // Kinds -1 to 2 become text keys 0 to 3, so the fists use "weapon_upgrade_desc_0".
    DescText->Value = Language::Get("weapon_upgrade_desc_" + std::to_string(kind + 1));
    mMaxLevel = GameData::WeaponUpgradePrice.at(weaponName).MaxLevel;
    // Comes last, since it needs both mName and mMaxLevel.
    FlushSchedule();
}

void WeaponUpgrade::_Init() {
    OkButton->OnClick.Add(this, &WeaponUpgrade::OnOk);
    NoButton->OnClick.Add<Window>(this, &Window::Conclude);
    SelectedButton->OnClick.Add(this, &WeaponUpgrade::OnSelected);
}

void WeaponUpgrade::FlushSchedule() {
    const GameGlobal& global = *GameGlobal::instance;
    const int level = global.GetWeaponLevel(mName);
    LevelText->Value = "LV" + std::to_string(global.GetWeaponGrade(mName));
    const int steps = level % GameGlobal::kLevelsPerGrade;
    ShowFirst(ScheduleImage1, steps);
    // With 2 steps taken the highlight gets index 1, the second mark; at the start of a grade it
    // gets -1.
    ShowOnly(ScheduleImage2, steps - 1);

    if (level >= mMaxLevel) {
        AdIcon->SetActive(false);
        CoinIcon->SetActive(false);
        ButtonText->Value = "MAX";
        OkButton->Owner().Get<Image>()->Source = LoadPicture("Images/ButtonLock");
        return;
    }
    const int price = GetPrice(mName, level);
    const bool affordable = global.Coin >= price;
    AdIcon->SetActive(!affordable);
    CoinIcon->SetActive(affordable);
    ButtonText->Value = affordable ? GameGlobal::FormatCoin(price) : "FREE UP";
}

void WeaponUpgrade::Upgrade() {
    GameGlobal& global = *GameGlobal::instance;
    const int level = global.GetWeaponLevel(mName);
    // At the highest level FlushSchedule changes only the look of the button, so a click still
    // arrives here and must end without a charge.
    if (level >= mMaxLevel) return;
    const int price = GetPrice(mName, level);
    if (global.Coin < price) {
        ShowAdToBlindBox();
        return;
    }
    global.IncCoin(-price);
    global.SetWeaponLevel(mName, level + 1);
    // Follows both changes, so that the new level and the remaining coins decide what is drawn.
    FlushSchedule();
    AudioManager::instance->PlaySound("weapon_upgrade");
}

void WeaponUpgrade::ShowAdToBlindBox() {
    // The window may be gone when the offer calls back, hence the Ref and the test before the
    // redraw.
    OfferBlindBox("weapon_upgrade_to_blind_box", [window = Ref<WeaponUpgrade>(this)] {
        if (window) window->FlushSchedule();
    });
}

void WeaponUpgrade::OnOk() {
    GameEvent::ClickUpWeapon();
    Upgrade();
    PlayButtonSound();
}

void WeaponUpgrade::OnSelected() {
    // Precedes Conclude, so the opener's callback already finds the new choice.
    GameGlobal::instance->SetSelectedWeaponItemEx(mName);
    Conclude();
}

int WeaponUpgrade::GetPrice(const std::string& weaponName, int nowLevel) {
    const UpgradePrice& price = GameData::WeaponUpgradePrice.at(weaponName);
    // Grows evenly with the level: with Base 100 and Step 50, level 0 costs 100 and level 3 costs
    // 250.
    return price.Base + nowLevel * price.Step;
}

int WeaponUpgrade::GetWeaponIconIndex(const std::string& weaponName) {
    if (weaponName == "Weapon0") return -1;
    if (GameData::WeaponUpgradeSpeedUp.contains(weaponName)) return 0;
    // A weapon in neither table counts as kind 2.
    return GameData::WeaponUpgradeBulletAmount.contains(weaponName) ? 1 : 2;
}

} // namespace stillpoint
