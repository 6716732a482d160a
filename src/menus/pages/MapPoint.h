#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// What the map's two kinds of point share: a number, a label, a selection mark and a tap target.
class MapStop : public Component {
public:
    Ref<Object> BlackPoint;
    Ref<Object> Selected;
    Ref<Text> PointText;
    /// Behind the label while the point is selected.
    Ref<Object> TextBackground;
    Ref<Button> SelectedButton;

    void SetSelected(bool active);

    void OnStart() override;

protected:
    /// What the map's selection is while this point is chosen.
    virtual int Selection() const = 0;
    /// Shows `openLook` or the locked look. A locked point ignores taps.
    void SetOpen(Object& openLook, bool open);

    /// From 1.
    int mIndex = 0;

private:
    /// Styles the label to match the mark. Its words are the template's.
    void SetText();
    void OnTap();
};

/// A main level's point, with the line to the next one.
class MapPoint : public MapStop {
public:
    /// Empty on the last point.
    Ref<Object> NextPoint;
    Ref<Object> RedPoint;
    /// The line while the next level is open, and while it is locked.
    Ref<Image> RedLine;
    Ref<Image> BlackLine;
    /// The badge of the weapon that the first win grants.
    Ref<Object> UnlockWeapon;
    Ref<Image> UnlockWeaponImage;

    /// Null after the last point.
    MapPoint* Next() const { return NextPoint ? NextPoint->Get<MapPoint>() : nullptr; }
    void SetIndex(int index);
    void SetLock() { SetProgress(false, false); }
    void SetUnlockPoint() { SetProgress(true, false); }
    void SetUnlockNext() { SetProgress(true, true); }

    void OnStart() override;

private:
    /// The direction from `p1` to `p2` in degrees, counter-clockwise from the right.
    static float GetAngle(Vec2 p1, Vec2 p2);

    int Selection() const override { return mIndex; }
    void SetProgress(bool open, bool nextOpen);
    void SetLine(Image& line);
};

class MapPointBranch : public MapStop {
public:
    Ref<Object> GreenPoint;

    void SetIndex(int index) { mIndex = index; }
    void SetLock() { SetOpen(*GreenPoint, false); }
    void SetUnlockPoint() { SetOpen(*GreenPoint, true); }

private:
    int Selection() const override { return -mIndex; }
};

} // namespace stillpoint
