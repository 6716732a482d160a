#include "content/models/Beacon.h"

#include "content/models/Toybox.h"
#include "engine/math/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyGirl.h"

namespace stillpoint::models {
namespace {

/// Units a second, above which a weapon counts as flying.
constexpr float kRestingSpeed = 1.5f;
/// How far a resting body may shift in a frame, however slow the time.
constexpr float kSettling = 0.004f;
/// Real seconds at rest before the weapon grows and the pointer appears, and again until they have their size.
constexpr float kRiseTime = 0.2f;

/// A resting weapon rises a little and turns its broad side to the eye, grown so that its longest side
/// reaches this, unless that takes more than kMostGrowth. Together with the glow it reads from 15 units away on any
/// floor, and it stays about within the pick-up box.
constexpr float kShownLength = 0.95f;
constexpr float kMostGrowth = 2.3f;
constexpr float kRise = 0.06f;
/// It sways that many degrees to either side, at that many radians a real second.
constexpr float kSway = 25;
constexpr float kSwayPace = 1.6f;
/// Within reach a weapon just lies; a little further it is shown, and it grows from kNear to kFar.
constexpr float kReach = 1.5f;
constexpr float kShowing = 2.5f;
constexpr float kNear = 4;
constexpr float kFar = 10;
/// Of the glow, against the shown weapon's longest side, and at least.
constexpr float kGlowReach = 0.7f;
constexpr float kLeastGlow = 0.4f;
constexpr Color kGlowLight = Rgb(0xffe7a0);

/// The distance at which the pointer has its modelled size. It grows with distance, though less than it would shrink.
constexpr float kPlainDistance = 6;
/// Above the top of the shown weapon.
constexpr float kHover = 0.12f;
/// Degrees a real second.
constexpr float kSpin = 120;
/// Of a ball round the modelled pointer, and round the parts of a figure that it must not cover.
constexpr float kPointerMiddle = 0.13f;
constexpr float kPointerRadius = 0.16f;
constexpr float kHeadRadius = 0.32f;
constexpr float kChestRadius = 0.4f;
constexpr float kChestHeight = 0.8f;

/// Moves a progress from 0 to 1 toward where it is heading, over kRiseTime.
float Toward(float progress, bool up) {
    const float step = Time::Get().RealDelta() / kRiseTime;
    return Clamp01(progress + (up ? step : -step));
}

/// Whether a ball at `point` shows within `reach` of one at `figure`, seen from `eye`, whichever is in front.
bool Covers(Vec3 eye, Vec3 point, float radius, Vec3 figure, float reach) {
    const Vec3 toPoint = point - eye, toFigure = figure - eye;
    const float near = Length(toPoint), far = Length(toFigure);
    if (Dot(toPoint, toFigure) <= 0 || near < 1e-3f || far < 1e-3f) return false;
    const float apart = Length(Cross(toPoint / near, toFigure / far));
    return apart < radius / near + reach / far;
}

/// The heads and chests of the figures that still stand.
std::vector<std::pair<Vec3, float>> FigureParts() {
    std::vector<std::pair<Vec3, float>> parts;
    for (const Enemy* enemy : Scene::Get().Running<Enemy>()) {
        if (enemy->IsDead()) continue;
        if (enemy->BodyHead) parts.emplace_back(enemy->BodyHead->Position(), kHeadRadius);
        parts.emplace_back(enemy->Owner().Position() + kUp * kChestHeight, kChestRadius);
    }
    for (const EnemyGirl* boss : Scene::Get().Running<EnemyGirl>()) {
        if (!boss->IsDead() && boss->HeadModel) parts.emplace_back(boss->HeadModel->Position(), kHeadRadius);
    }
    return parts;
}

class Beacon : public Component {
public:
    Ref<Object> Model, Glow, Pointer;
    Extent Bounds;
    float Growth = 1;
    /// Stands a weapon that lies flat on its edge, so that its broad side faces across.
    Quat Upright;
    float GlowRadius = kLeastGlow;
    /// Of a ball round the shown weapon.
    float ShownRadius = 0;

    void OnFrame() override {
        const Time& time = Time::Get();
        const Vec3 at = Owner().ToWorld(Bounds.Center());
        const bool lies = !Owner().Parent() && Distance(at, mLastPosition) <= kRestingSpeed * time.Delta() + kSettling;
        mLastPosition = at;
        mRested = lies ? mRested + time.RealDelta() : 0;
        const Camera* camera = Camera::Main();
        const Vec3 eye = camera ? camera->Owner().Position() : at;
        const bool shows = camera && mRested > kRiseTime;

        // Shown before a figure, the weapon would hide it.
        mShown = Toward(mShown, shows && !IsOverFigure(eye, at, ShownRadius));
        const float distance = Distance(at, eye);
        Present(Eased(Ease::InOut, mShown) * Clamp01((distance - kReach) / (kShowing - kReach)),
                Clamp01((distance - kNear) / (kFar - kNear)), eye);
        Glow->SetActive(mPresented > 0 && !Owner().Parent());
        if (Glow->IsActive()) Light(eye);

        const float size = std::sqrt(distance / kPlainDistance);
        const Vec3 pointer = mMiddle + kUp * (mTop + kHover + 0.03f * std::sin(3 * mRested));
        mPointerShown = Toward(
            mPointerShown, shows && !IsOverFigure(eye, pointer + kUp * (kPointerMiddle * size), kPointerRadius * size));
        Pointer->SetActive(mPointerShown > 0);
        if (mPointerShown == 0) return;
        Pointer->SetPosition(pointer);
        Pointer->SetRotation(AngleAxis(kSpin * mRested, kUp));
        Pointer->SetLocalScale(Vec3(size * Eased(Ease::OutBack, mPointerShown)));
    }

private:
    /// Moves the model `presented` of the way from where the weapon lies to its shown pose: a little above that,
    /// on edge with its broad side to `eye`, and `grown` of its growth. Keeps where the middle of its bounds is and how
    /// far its top is above that.
    void Present(float presented, float grown, Vec3 eye) {
        const Quat lying = Owner().Rotation();
        const Vec3 half = Bounds.Size() / 2.0f;
        mMiddle = Owner().ToWorld(Bounds.Center());
        mTop = HalfHeight(lying, half);
        if (mRested > 0) Face(eye, lying);
        mPresented = presented;
        if (presented == 0) {
            if (std::exchange(mIsMoved, false)) {
                Model->SetLocalPosition({});
                Model->SetLocalRotation({});
                Model->SetLocalScale(Vec3(1));
            }
            return;
        }
        mIsMoved = true;
        const float scale = Lerp(1.0f, Growth, presented * grown);
        const float shownTop = HalfHeight(mTurned, half * scale);
        const Quat turn = Blend(lying, mTurned, presented);
        mMiddle += kUp * (presented * (shownTop + kRise - mTop));
        mTop = Lerp(mTop, shownTop, presented);
        Model->SetRotation(turn);
        Model->SetLocalScale(Vec3(scale));
        Model->SetPosition(mMiddle - turn * (Bounds.Center() * scale));
    }

    /// Turns the shown pose's long side across the line of sight, the tip on the side where it lies.
    void Face(Vec3 eye, Quat lying) {
        Vec3 along = Normalized(Cross(kUp, eye - mMiddle));
        if (Dot(along, lying * kForward) < 0) along = -along;
        const Quat facing = AngleAxis(kSway * std::sin(kSwayPace * mRested), kUp) * LookRotation(along) * Upright;
        mTurned = mPresented > 0 ? Blend(mTurned, facing, 10 * Time::Get().RealDelta()) : facing;
    }

    /// Of a box of half size `half` turned by `turn`.
    static float HalfHeight(Quat turn, Vec3 half) {
        return half.x * std::abs((turn * kRight).y) + half.y * std::abs((turn * kUp).y) +
               half.z * std::abs((turn * kForward).y);
    }

    /// Turns the glow to the eye, just behind the weapon.
    void Light(Vec3 eye) {
        Glow->SetPosition(mMiddle + Normalized(mMiddle - eye) * (0.3f * GlowRadius));
        Glow->LookAt(eye);
        Glow->SetLocalScale(Vec3(GlowRadius * mPresented));
    }

    /// Whether a ball at `point` shows over the head or chest of a figure that still stands.
    static bool IsOverFigure(Vec3 eye, Vec3 point, float radius) {
        return std::ranges::any_of(FigureParts(), [&](const std::pair<Vec3, float>& part) {
            return Covers(eye, point, radius, part.first, part.second);
        });
    }

    Vec3 mLastPosition{0};
    float mRested = 0;
    /// How far the weapon is on its way to be shown, from 0 to 1, and how much of that its distance allows.
    float mShown = 0;
    float mPresented = 0;
    /// How far the pointer has appeared, from 0 to 1.
    float mPointerShown = 0;
    bool mIsMoved = false;
    /// The turn of the shown pose. It follows the eye, and stays put as the weapon leaves it.
    Quat mTurned;
    /// Where the middle of the bounds is drawn, and how far the top is above that.
    Vec3 mMiddle{0};
    float mTop = 0;
};

// A plumb bob.
void Pointer(MeshBuilder& m) {
    m.Lathe({}, {{0, 0}, {0.1f, 0.17f}}, Glowing(Rgb(0xffc21f), 0.8f), 6);
    m.Lathe({}, {{0.1f, 0.17f}, {0.1f, 0.19f}}, Glowing(Rgb(0xfffbe0)), 6);
    m.Lathe({}, {{0.1f, 0.19f}, {0.03f, 0.225f}}, Glowing(Rgb(0xf08a12), 0.8f), 6);
    Ring(m, {0, 0.26f, 0}, 0.036f, 0.013f, Glowing(Rgb(0xffc21f), 0.8f), 6);
}

/// A disc of radius 1 across z, bright in the middle and fading to nothing at its rim.
void GlowDisc(MeshBuilder& m) {
    constexpr int kSides = 16;
    constexpr float kInner = 0.45f;
    const auto at = [](int side, float radius) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        return Vec3(std::cos(angle), std::sin(angle), 0) * radius;
    };
    const auto fade = [](Vec3 position, Paint) {
        const float left = 1 - Length(position);
        return Glowing(kGlowLight.WithAlpha(0.55f * left * left));
    };
    m.Repaint(fade, [&] {
        for (int side = 0; side < kSides; ++side) {
            m.Triangle({}, at(side + 1, kInner), at(side, kInner), kGlowLight);
            m.Quad(at(side, kInner), at(side + 1, kInner), at(side + 1, 1), at(side, 1), kGlowLight);
        }
    });
}

} // namespace

void AddBeacon(Object& root, Object& model, Extent bounds) {
    Beacon& beacon = root.Add<Beacon>();
    beacon.Model = model;
    beacon.Bounds = bounds;
    const Vec3 size = bounds.Size();
    const float longest = std::max({size.x, size.y, size.z});
    beacon.Growth = std::clamp(kShownLength / longest, 1.0f, kMostGrowth);
    if (size.y < size.x) beacon.Upright = AngleAxis(90, kForward);
    beacon.GlowRadius = std::max(kGlowReach * longest * beacon.Growth, kLeastGlow);
    beacon.ShownRadius = longest * beacon.Growth / 2;

    beacon.Glow = root.AddChild("Glow");
    beacon.Glow->Add<MeshRenderer>(Modelled("Beacon/Glow", GlowDisc), std::vector<Material>{Shading::Additive})
        .CastsShadow = false;
    beacon.Glow->SetActive(false);
    beacon.Pointer = root.AddChild("Beacon");
    beacon.Pointer->Add<MeshRenderer>(Modelled("Beacon", Pointer)).CastsShadow = false;
    beacon.Pointer->SetActive(false);
}

} // namespace stillpoint::models
