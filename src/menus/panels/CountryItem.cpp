/*
 * Fills one country row and reports a tap, with the row's code, to the SettingMenu above it, which
 * must exist among its parents.
 */
#include "menus/panels/CountryItem.h"

#include "menus/ButtonSound.h"
#include "menus/Flags.h"
#include "menus/panels/SettingMenu.h"

namespace stillpoint {

void CountryItem::_Init() {
    CountryButton->OnClick.Add(this, &CountryItem::OnClick);
}

void CountryItem::Init(const std::string& name, const std::string& code, bool selected) {
    // Kept for SetSelected to compare with and for OnClick to report.
    mCode = code;
    CountryText->Value = name;
    ShowCountryFlag(*CountryImage, code);
    SelectedObject->SetActive(selected);
}

void CountryItem::SetSelected(const std::string& code) {
    SelectedObject->SetActive(code == mCode);
}

void CountryItem::OnClick() {
    Owner().GetInParents<SettingMenu>()->FlushCountrySelected(mCode);
    PlayButtonSound();
}

} // namespace stillpoint
