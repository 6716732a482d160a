/*
 * Chains tutorial steps through tap handlers: a step changes the page or window, clears the last
 * copy and calls CreateButton with the next step as callback. CreateButton keeps the real button
 * and its copy in mOriginal and mCopy, which OnFrame uses to hold copy and arrow in place. The
 * arrow is shared by the steps, so a turn given by one lasts until another resets it. A tutorial's
 * done key is written in its closing step, so one broken off earlier starts over when its page
 * next opens.
 */
#include "menus/pages/MenuHelpCanvas.h"

#include "ads/GameEvent.h"
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "core/StoreKeys.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "menus/ButtonSound.h"
#include "menus/Items.h"
#include "menus/pages/MenuManager.h"
#include "menus/pages/WarehouseMenu.h"
#include "menus/windows/WeaponUpgrade.h"

namespace stillpoint {
namespace {

/// Turns the arrow toward the top left corner.
constexpr float kReturnArrowTurn = -130;
/// Lets the warehouse start and sort its slots.
constexpr float kWarehouseWait = 0.1f;

Widget& WidgetOf(const Object& object) {
    return *object.Get<Widget>();
}

WarehouseMenu& Warehouse() {
    return *MenuManager::instance->Owner().GetInChildren<WarehouseMenu>();
}

} // namespace

void MenuHelpCanvas::StartHelp1() {
    // Set before the button is copied, so that the copy shows the same image as the original.
    MenuManager::instance->MainMenu->Find("MenuButtons/MapButton/iOSImage")->SetActive(!GameGlobal::IsAndroid);
    PointAtMainButton("MapButton", &MenuHelpCanvas::OpenMap);
}

void MenuHelpCanvas::OpenMap() {
    MenuManager::instance->ToMapMenu();
    Clear();
    GameEvent::NoobLevelMode();
    Object& go = *MenuManager::instance->MapMenu->FindDescendant("StartButton");
    // Works on the returned copy, so the real start button keeps its image.
    CreateButton(go, 0, 0, &MenuHelpCanvas::StartFirstLevel).Find("Image")->SetActive(false);
}

void MenuHelpCanvas::StartFirstLevel() {
    SceneLoadManager::instance.LoadMainLevel(0);
    Store::Get().SetInt(kMenuHelp1DoneKey, 1);
    GameEvent::NoobStart();
}

void MenuHelpCanvas::StartHelp2() {
    PointAtReturn(&MenuHelpCanvas::LeaveMap);
}

void MenuHelpCanvas::LeaveMap() {
    MenuManager::instance->ToMainMenu();
    Clear();
    GameEvent::NoobHome();
    // Undoes the turn that PointAtReturn gave the arrow in the step before.
    Arrow->SetLocalEuler({0, 0, 0});
    PointAtMainButton("WarehouseButton", &MenuHelpCanvas::OpenWarehouse);
}

void MenuHelpCanvas::OpenWarehouse() {
    MenuManager::instance->ToWarehouseMenu();
    Warehouse().OpenWeapon();
    Clear();
    GameEvent::NoobShop();
    // StartHelp2_1 takes its position from a slot, so it has to run after the slots have been
    // reordered.
    CallLater(kWarehouseWait, &MenuHelpCanvas::StartHelp2_1);
}

void MenuHelpCanvas::StartHelp2_1() {
    for (WarehouseItem* slot : WarehouseMenu::SlotsOf(*Warehouse().WeaponObject)) {
        if (slot->ItemName != FirstRewardWeapon()) continue;
        CreateButton(slot->Owner(), 0, 0, &MenuHelpCanvas::OpenUpgrade);
        return;
    }
}

void MenuHelpCanvas::OpenUpgrade() {
    Clear();
    mUpgradeWindow = GameGlobal::instance->CreateListed("Prefabs/Menu/WeaponUpgrade").Get<WeaponUpgrade>();
    // The callback can be empty because CloseUpgrade refreshes the warehouse itself.
    mUpgradeWindow->Init(FirstRewardWeapon(), [] {});
    GameEvent::NoobIronpipe();
    PointAtWindowButton("Button", &MenuHelpCanvas::Equip);
}

void MenuHelpCanvas::Equip() {
    GameGlobal::instance->SetSelectedWeaponItemEx(FirstRewardWeapon());
    Clear();
    GameEvent::NoobEquipIronpipe();
    PointAtWindowButton("Button (2)", &MenuHelpCanvas::CloseUpgrade);
}

void MenuHelpCanvas::CloseUpgrade() {
    // Equip changed the stored weapon without redrawing the page, so the marks are brought up to
    // date here.
    Warehouse().FlushSelected();
    mUpgradeWindow->Close();
    Clear();
    StartHelp2_2();
}

void MenuHelpCanvas::StartHelp2_2() {
    PointAtReturn(&MenuHelpCanvas::Finish);
}

void MenuHelpCanvas::Finish() {
    MenuManager::instance->ToMainMenu();
    Clear();
    Store::Get().SetInt(kMenuHelp2DoneKey, 1);
    Owner().Destroy();
}

void MenuHelpCanvas::PointAtMainButton(const std::string& name, OnNext callback) {
    Object& button = *MenuManager::instance->MainMenu->Find("MenuButtons/" + name);
    CreateButton(button, 0, 0, callback);
    // Must follow CreateButton, which puts the arrow at the button's middle; the button's own
    // HelpPoint replaces that place.
    WidgetOf(*Arrow).SetScreenPosition(WidgetOf(*button.Find("HelpPoint")).ScreenPosition());
}

void MenuHelpCanvas::PointAtReturn(OnNext callback) {
    // Every page has its Return button in the same place, so the map's serves for the warehouse too.
    Object& button = *MenuManager::instance->MapMenu->FindDescendant("ReturnButton");
    const Vec2 size = WidgetOf(button).RectSize();
    // An unturned arrow points down, at -90 degrees. Turned by -130 it points at -220, which is
    // 140: up and to the left, from the button's lower right corner.
    Arrow->SetLocalEuler({0, 0, kReturnArrowTurn});
    CreateButton(button, size.x / 2, -size.y / 2, callback);
}

void MenuHelpCanvas::PointAtWindowButton(const std::string& name, OnNext callback) {
    Object& button = *mUpgradeWindow->Owner().FindDescendant(name);
    // Half the height puts the arrow on the button's top edge, where it points down at it. This
    // relies on the turn being zero, as LeaveMap left it.
    CreateButton(button, 0, WidgetOf(button).RectSize().y / 2, callback);
}

Object& MenuHelpCanvas::CreateButton(Object& buttonObj, float x, float y, OnNext callback) {
    const Widget& original = WidgetOf(buttonObj);
    const Vec2 position = original.ScreenPosition();
    Object& copy = Scene::Get().Copy(buttonObj, Content.Get());
    Widget& area = WidgetOf(copy);
    // The copy has another parent than the original, so anchors, size and screen position are set
    // afresh to cover the real button exactly.
    area.AnchorMin = area.AnchorMax = anchor::kCenter;
    area.Size = original.RectSize();
    area.SetScreenPosition(position);

    Arrow->SetActive(true);
    // The offset comes in design units and the position in pixels. For a button of 100 by 60,
    // PointAtReturn passes (50, -30); at a scale of 2 the arrow lands (100, -60) pixels from the
    // middle.
    WidgetOf(*Arrow).SetScreenPosition(position + Vec2(x, y) * Canvas::Scale());

    Button& button = *copy.GetInChildren<Button>();
    button.OnClick.Add(PlayButtonSound);
    button.OnClick.Add(this, callback);
    GameGlobal::instance->ObjectList.emplace_back(copy);
    mOriginal = buttonObj;
    mCopy = copy;
    return copy;
}

void MenuHelpCanvas::OnFrame() {
    // The real button may still be easing into its place.
    if (!mOriginal || !mCopy) return;
    // Offsets are in design units, so the gap is divided by the scale: 30 pixels at a scale of 2
    // add 15. The arrow gets the same shift and so keeps its distance from the copy.
    const Vec2 pixels = WidgetOf(*mOriginal).ScreenPosition() - WidgetOf(*mCopy).ScreenPosition();
    WidgetOf(*mCopy).Offset += pixels / Canvas::Scale();
    WidgetOf(*Arrow).Offset += pixels / Canvas::Scale();
}

// The arrow stays where it was until the next copy moves it.
void MenuHelpCanvas::Clear() {
    for (Object* copy : Content->Children()) copy->Destroy();
}

} // namespace stillpoint
