/*
 * Hands the player a trial weapon through StartTrial, either straight from the tap or from the
 * callback of a rewarded ad. Taking and declining both lead to Close, which can lift the pause and
 * hides the panel. SetIcon must run before a button is tapped, since StartTrial uses the name it
 * stores.
 */
#include "menus/panels/TrialMenu.h"

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "level/player/Player.h"
#include "menus/ButtonSound.h"
#include "menus/Items.h"
#include "menus/panels/GameMenu.h"
#include "menus/panels/Panels.h"

namespace stillpoint {

void TrialMenu::_Init() {
    AdButton->OnClick.Add(this, &TrialMenu::OnAdClick);
    NoButton->OnClick.Add(this, &TrialMenu::OnNoClick);
}

void TrialMenu::SetNoButton() {
    NoButton->Owner().SetActive(!mIsFree);
}

void TrialMenu::SetIcon(const std::string& weaponName) {
    mWeaponName = weaponName;
    NameText->Value = ItemDisplayName(weaponName);
    Icon->ShowAtNativeSize(ItemPicturePath(weaponName));
    Weapon2KillCoin->SetActive(weaponName == "Weapon2_1");
}

// Hides the decline button for a free trial but does not bring it back otherwise. SetNoButton does
// that from mIsFree, so it has to be called after this.
void TrialMenu::SetFree(bool free) {
    mIsFree = free;
    AdIcon->Owner().SetActive(!free);
    AdButtonText->Value = "Free trial";
    if (free) NoButton->Owner().SetActive(false);
}

void TrialMenu::OnAdClick() {
    if (mIsFree) {
        StartTrial();
    } else {
        GameGlobal::instance->OfferRewardedAd("trial_weapon", [self = Ref<TrialMenu>(this)] {
            if (self) self->StartTrial();
        });
        AudioManager::instance->StopAll();
    }
    PlayButtonSound();
}

void TrialMenu::StartTrial() {
    Player::instance->SetInitialWeapon(mWeaponName);
    // Once declined, the panel has no say over the pause any more.
    if (IsRunning()) Close();
}

void TrialMenu::OnNoClick() {
    const std::string& selected = GameGlobal::instance->SelectedWeapon;
    // With "Weapon0" selected the player's current weapon stays untouched.
    if (selected != "Weapon0") Player::instance->SetInitialWeapon(selected);
    Close();
    PlayButtonSound();
}

void TrialMenu::Close() {
    if (!GameMenu::instance->Buff->IsActive()) Player::instance->GamePause = false;
    Owner().SetActive(false);
    panels::HushAndClick();
}

} // namespace stillpoint
