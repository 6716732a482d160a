/*
 * Moves on from the star page to either the store or a second page, depending on mStarCount, which
 * the star buttons set.
 */
#include "menus/windows/StoreScore.h"

#include "core/StoreKeys.h"
#include "engine/Host.h"
#include "engine/store/Store.h"
#include "menus/Marks.h"

namespace stillpoint {
namespace {

constexpr int kStarsForStore = 4;

} // namespace

void StoreScore::OnStart() {
    Table1->SetActive(true);
    Table2->SetActive(false);
    SetStar(0);
    for (int i = 0; i < std::ssize(StarButtons); ++i) {
        // Buttons count from 0 and stars from 1, so the third button, with i = 2, gives 3 stars.
        StarButtons[i]->OnClick.Add([window = Ref<StoreScore>(this), i] { window->SetStar(i + 1); });
    }
    NotNowButton->OnClick.Add<Window>(this, &Window::Close);
    SubmitButton->OnClick.Add(this, &StoreScore::OnSubmit);
    OkButton->OnClick.Add<Window>(this, &Window::Close);
}

void StoreScore::SetStar(int count) {
    mStarCount = count;
    ShowFirst(StarIcons, count);
}

void StoreScore::OnSubmit() {
    if (mStarCount == 0) return;
    // Set for low ratings too, but not by NotNowButton.
    Store::Get().SetInt(kRatingOverKey, 1);
    // With 1 to 3 stars the window stays open on Table2; 4 or 5 lead to the store and close it.
    if (mStarCount < kStarsForStore) {
        Table1->SetActive(false);
        Table2->SetActive(true);
        return;
    }
    OpenAPPinMarket(kAppId);
    Close();
}

void StoreScore::OpenAPPinMarket(const std::string& appid) {
    Host::Get().OpenAddress("market://details?id=" + appid);
}

} // namespace stillpoint
