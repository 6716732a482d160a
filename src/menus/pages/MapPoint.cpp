/*
 * Gives the map's points their looks and reports taps to the map. A tap first clears the selection
 * on all points and then selects this one, which passes its number to MapMenu and recolours its
 * label. Main points also draw the line to the next point and show the weapon that their level
 * grants. MapMenu::instance has to be set before a point is selected.
 */
#include "menus/pages/MapPoint.h"

#include "menus/ButtonSound.h"
#include "menus/Items.h"
#include "menus/pages/MapMenu.h"
#include "tables/GameData.h"

namespace stillpoint {

void MapStop::OnStart() {
    OnClickWithSound(*SelectedButton, this, &MapStop::OnTap);
}

void MapStop::OnTap() {
    MapMenu::instance->ClearSelected();
    SetSelected(true);
}

void MapStop::SetSelected(bool active) {
    if (active) MapMenu::instance->SetSelectedIndex(Selection());
    Selected->SetActive(active);
    SetText();
}

void MapStop::SetText() {
    // Reads the state that SetSelected has just set, so it must run after SetActive there.
    const bool selected = Selected->IsActive();
    PointText->Tint = Rgb(selected ? 0xFFFFFF : 0x000000);
    TextBackground->SetActive(selected);
}

void MapStop::SetOpen(Object& openLook, bool open) {
    openLook.SetActive(open);
    BlackPoint->SetActive(!open);
    SelectedButton->Interactable = open;
}

void MapPoint::OnStart() {
    MapStop::OnStart();
    for (const Ref<Image>& line : {RedLine, BlackLine}) {
        if (NextPoint) {
            SetLine(*line);
        } else {
            line->Owner().SetActive(false);
        }
    }
}

void MapPoint::SetIndex(int index) {
    mIndex = index;
    if (const auto& weapon = GameData::MainTrailUnlockWeapon.at(index - 1).UnlockName) {
        UnlockWeaponImage->ShowAtNativeSize(ItemPicturePath(*weapon));
    } else {
        UnlockWeapon->SetActive(false);
    }
}

void MapPoint::SetProgress(bool open, bool nextOpen) {
    if (NextPoint) {
        RedLine->Owner().SetActive(nextOpen);
        BlackLine->Owner().SetActive(!nextOpen);
    }
    SetOpen(*RedPoint, open);
}

void MapPoint::SetLine(Image& line) {
    const Vec2 here = Owner().Get<Widget>()->Offset;
    const Vec2 next = NextPoint->Get<Widget>()->Offset;
    // Turns and stretches the line to reach the next point. For a step of 100 right and 100 up, it
    // is turned by 45 degrees and made about 141 long.
    line.Owner().SetLocalEuler({0, 0, GetAngle(here, next)});
    line.Area().Size.x = Distance(here, next);
}

float MapPoint::GetAngle(Vec2 p1, Vec2 p2) {
    return Degrees(std::atan2(p2.y - p1.y, p2.x - p1.x));
}

} // namespace stillpoint
