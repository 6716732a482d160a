/*
 * Gives windows their closing fade and their showcase for a prize. FadeOutWindow works on a copy
 * of the window with its controls disabled, and a part on that copy shrinks and destroys it, so
 * the window itself need not outlive its closing.
 */
#include "content/screens/menus/WindowRoot.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace stillpoint::screens {
namespace {

class FadeOut : public WidgetPart {
public:
    void OnFrame() override {
        constexpr float kSeconds = 0.15f;
        float& opacity = Area().Opacity;
        // Runs from opacity 1 to 0 in 0.15 seconds of real time, whatever the game's clock does.
        // Halfway the frame's scale is 0.85 + 0.075 = 0.925.
        opacity -= Time::Get().RealDelta() / kSeconds;
        if (Object* frame = Owner().Find("Frame")) frame->SetLocalScale(Vec3(0.85f + 0.15f * opacity));
        if (opacity <= 0) Owner().Destroy();
    }
};

} // namespace

void FadeOutWindow(Object& root) {
    Object& picture = Scene::Get().Copy(root, nullptr);
    picture.Name = "ClosedWindow";
    for (Control* control : picture.AllInChildren<Control>()) control->SetEnabled(false);
    for (Widget* widget : picture.AllInChildren<Widget>()) widget->BlocksTouches = false;
    picture.Add<FadeOut>();
}

Image& AddShowcase(Object& frame, const Placement& place) {
    Object& well = AddSurface(frame, "Showcase", place, Surface::Well).Owner();
    Object& light = AddGroup(well, "Light", Stretched(6));
    light.Get<Widget>()->ClipsChildren = true;
    // Rays and sparkles are measured from `place.Size`, so the placement has to carry a size of
    // its own.
    AddRays(light, Centered({0, 0}, Vec2(place.Size.x * 1.1f)), kGold.WithAlpha(0.6f));
    AddSparkle(light, place.Size * Vec2(-0.36f, 0.3f), 20, 1.5f);
    AddSparkle(light, place.Size * Vec2(0.38f, -0.26f), 16, 1.9f);
    Image& prize = AddImage(well, "Icon", Centered({0, 0}, {}), "");
    prize.Owner().Add<Sway>(Sway::By{.Offset = {0, 5}, .Period = 2.4f});
    return prize;
}

} // namespace stillpoint::screens
