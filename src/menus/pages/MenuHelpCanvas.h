#pragma once

#include "engine/ui/Widget.h"

namespace stillpoint {

class WeaponUpgrade;

/// The two menu tutorials. Each step lays a copy of one real button over the dimmed page and points at it.
class MenuHelpCanvas : public Component {
public:
    /// The parent of the copies.
    Ref<Object> Content;
    /// Unturned, it points down at its pivot.
    Ref<Object> Arrow;

    /// From the main page through the map into the first level.
    void StartHelp1();
    /// From the map to the first weapon won, which is equipped, and back to the main page.
    void StartHelp2();
    void StartHelp2_1();
    void StartHelp2_2();

    void OnFrame() override;

private:
    using OnNext = void (MenuHelpCanvas::*)();

    /// The arrow points at the copy's middle plus (x, y) design units.
    Object& CreateButton(Object& buttonObj, float x, float y, OnNext callback);
    void Clear();
    void PointAtMainButton(const std::string& name, OnNext callback);
    void PointAtReturn(OnNext callback);
    void PointAtWindowButton(const std::string& name, OnNext callback);

    // The steps, in order.
    void OpenMap();
    void StartFirstLevel();
    void LeaveMap();
    void OpenWarehouse();
    void OpenUpgrade();
    void Equip();
    void CloseUpgrade();
    void Finish();

    Ref<Object> mOriginal;
    Ref<Object> mCopy;
    Ref<WeaponUpgrade> mUpgradeWindow;
};

} // namespace stillpoint
