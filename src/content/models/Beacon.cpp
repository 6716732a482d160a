#include "content/models/Beacon.h"

#include "content/models/Toybox.h"
#include "engine/math/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace stillpoint::models {
namespace {

/// Units a second, above which a weapon counts as flying.
constexpr float kRestingSpeed = 1.5f;
/// How far a resting body may shift in a frame, however slow the time.
constexpr float kSettling = 0.004f;
/// Real seconds at rest before the pointer appears, and again until it has its size.
constexpr float kRiseTime = 0.2f;
/// The distance at which the pointer has its modelled size. It grows with distance, though less than it would shrink.
constexpr float kPlainDistance = 6;
constexpr float kHover = 0.22f;
/// Degrees a real second.
constexpr float kSpin = 120;

class Beacon : public Component {
public:
    Ref<Object> Pointer;
    Vec3 Center;

    void OnFrame() override {
        const Time& time = Time::Get();
        const Vec3 at = Owner().ToWorld(Center);
        const bool lies = !Owner().Parent() && Distance(at, mLastPosition) <= kRestingSpeed * time.Delta() + kSettling;
        mLastPosition = at;
        mRested = lies ? mRested + time.RealDelta() : 0;
        const Camera* camera = mRested > kRiseTime ? Camera::Main() : nullptr;
        Pointer->SetActive(camera);
        if (!camera) return;

        const float size = std::sqrt(Distance(at, camera->Owner().Position()) / kPlainDistance);
        Pointer->SetPosition(at + kUp * (kHover + 0.03f * std::sin(3 * mRested)));
        Pointer->SetRotation(AngleAxis(kSpin * mRested, kUp));
        Pointer->SetLocalScale(Vec3(size * Eased(Ease::OutBack, Clamp01(mRested / kRiseTime - 1))));
    }

private:
    Vec3 mLastPosition;
    float mRested = 0;
};

// A plumb bob.
void Pointer(MeshBuilder& m) {
    m.Lathe({}, {{0, 0}, {0.1f, 0.17f}}, Glowing(Rgb(0xffc21f), 0.8f), 6);
    m.Lathe({}, {{0.1f, 0.17f}, {0.1f, 0.19f}}, Glowing(Rgb(0xfffbe0)), 6);
    m.Lathe({}, {{0.1f, 0.19f}, {0.03f, 0.225f}}, Glowing(Rgb(0xf08a12), 0.8f), 6);
    Ring(m, {0, 0.26f, 0}, 0.036f, 0.013f, Glowing(Rgb(0xffc21f), 0.8f), 6);
}

} // namespace

void AddBeacon(Object& root, Vec3 center) {
    Object& pointer = root.AddChild("Beacon");
    pointer.Add<MeshRenderer>(Modelled("Beacon", Pointer)).CastsShadow = false;
    pointer.SetActive(false);
    Beacon& beacon = root.Add<Beacon>();
    beacon.Pointer = pointer;
    beacon.Center = center;
}

} // namespace stillpoint::models
