#include "menus/windows/UnlockWeapon.h"

#include "menus/ButtonSound.h"
#include "menus/Items.h"

namespace stillpoint {

void UnlockWeapon::Init(const std::string& weaponName, OnWindowClosed callback) {
    UnlockNameText->Value = ItemDisplayName(weaponName);
    UnlockIcon->ShowAtNativeSize(ItemPicturePath(weaponName));
    mOnWindowClosed = std::move(callback);
}

void UnlockWeapon::OnStart() {
    UnlockButton->OnClick.Add(this, &UnlockWeapon::OnButton);
}

void UnlockWeapon::OnButton() {
    mOnWindowClosed();
    PlayButtonSound();
    Close();
}

} // namespace stillpoint
