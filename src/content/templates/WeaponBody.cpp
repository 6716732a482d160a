#include "content/templates/WeaponBody.h"

#include "content/templates/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "level/Names.h"
#include "level/player/Player.h"

namespace stillpoint::templates {
namespace {

/// A throw flies 10 units a second.
constexpr float kMass = 1;
/// The hop toward the player starts at the whole distance a second. Against this drag it can cover nine tenths of that
/// distance at most, and usually ends about half way. A throw's level flight has no drag.
constexpr float kFallingDrag = 0.67f;

/// A thrown weapon's box is off for the first unit of its flight, and again after a blow. Meanwhile the weapon waits in
/// front of what is in its way, keeping its speed, and strikes that when the box is back.
class Flight : public Component {
public:
    Ref<RigidBody> Body;
    Ref<BoxCollider> Box;
    /// Of a ball that holds the box however it spins.
    float Radius = 0;

    void OnFrame() override {
        if (Owner().Parent()) {
            mWasHeld = true;
            // A throw begins ahead of the eye, and that may already be inside a wall.
            mLastSafe = Player::instance->Eye().Position();
            // As an enemy lets go of it, which needs no help.
            mLastPhase = Phase::Solid;
            return;
        }
        if (!mWasHeld) return;

        Body->Drag = Body->UseGravity ? kFallingDrag : 0;
        const Phase phase = !Box->IsEnabled() ? Phase::Off : Box->IsTrigger ? Phase::Striking : Phase::Solid;
        const Vec3 ahead = Normalized(Body->Velocity);
        // The box must also come back, and turn solid, clear of a wall that its spin has carried it into.
        if (phase == Phase::Off || phase != mLastPhase) StopShortOfObstacle(ahead);
        if (phase != Phase::Off) mLastSafe = Owner().Position() - ahead * Radius;
        mLastPhase = phase;
    }

private:
    enum class Phase { Off, Striking, Solid };

    Vec3 Middle() const { return Owner().ToWorld(Box->Center); }

    void StopShortOfObstacle(Vec3 ahead) {
        const Vec3 toTip = Middle() + ahead * Radius - mLastSafe;
        if (Dot(toTip, ahead) <= 0) return;

        const LayerMask obstacles{layers::kScenery, layers::kBounds, layers::kDestructible,
                                  layers::kBoom,    layers::kEnemy,  layers::kEnemyRaycastBox};
        if (const auto hit = Physics::Get().Raycast(mLastSafe, toTip, Length(toTip), obstacles)) {
            Owner().SetPosition(Owner().Position() + hit->Point - ahead * Radius - Middle());
        }
    }

    /// What has only ever lain in the level is left alone.
    bool mWasHeld = false;
    /// A point on its way that is on the thrower's side of everything.
    Vec3 mLastSafe{0};
    Phase mLastPhase = Phase::Solid;
};

/// Many entries of the level tables stand a weapon on its tip, where physics would keep it balanced for ever.
class LaidDown : public Component {
public:
    void OnStart() override {
        constexpr float kSteepest = 0.9f;
        const float rise = Owner().Forward().y;
        if (Owner().Parent() || std::abs(rise) < kSteepest) return;
        Owner().SetRotation(Owner().Rotation() * AngleAxis(rise > 0 ? 90 : -90, kRight));
    }
};

} // namespace

void AddWeaponBody(Object& root, Vec3 size, Vec3 center) {
    root.Add<LaidDown>();
    auto& flight = root.Add<Flight>();
    flight.Body = root.Add<RigidBody>();
    flight.Body->Mass = kMass;
    flight.Box = root.Add<BoxCollider>(size, center);
    flight.Radius = Length(size) / 2;
}

} // namespace stillpoint::templates
