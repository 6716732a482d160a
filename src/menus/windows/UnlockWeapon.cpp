/*
 * Fills the window with a weapon's name and picture, and lets its button run the callback from
 * Init through Conclude.
 */
#include "menus/windows/UnlockWeapon.h"

#include "menus/Items.h"

namespace stillpoint {

void UnlockWeapon::Init(const std::string& weaponName, OnWindowClosed callback) {
    UnlockNameText->Value = ItemDisplayName(weaponName);
    UnlockIcon->ShowAtNativeSize(ItemPicturePath(weaponName));
    mOnWindowClosed = std::move(callback);
}

void UnlockWeapon::OnStart() {
    UnlockButton->OnClick.Add<Window>(this, &Window::Conclude);
}

} // namespace stillpoint
