#include "engine/physics/CharacterController.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace stillpoint {
namespace {

/// Overlaps this shallow are left alone, so that resting against something costs no further rounds.
constexpr float kSlack = 0.001f;
constexpr int kMostRounds = 6;

/// One move of a character. It goes in strides shorter than the capsule's radius and pushes out of whatever each
/// stride runs into, so it cannot pass through anything and slides along what it meets.
class Walk {
public:
    Walk(const CharacterController& character, Vec3 motion) : mCharacter(character) {
        ColliderSet& colliders = Physics::Get().World().Colliders;
        ColliderRecord& self = colliders.RecordOf(character);
        self.Refresh();
        Capsule = self.Placed;
        mBox = {self.Box.Min - Capsule.Position, self.Box.Max - Capsule.Position};

        // Sliding along a slanting wall leads off the straight way.
        const Bounds reach = self.Box.Swept(motion).Grown(character.Height / 2 + Length(Flat(motion)));
        for (const ColliderRecord* other : colliders.Near(reach, colliders.LayersTouching(self.Owner().Layer))) {
            if (other->Source->IsTrigger || other->Owner().IsWithin(self.Owner()) || !colliders.MayTouch(self, *other))
                continue;
            (other->IsCharacter || other->Source->AttachedBody() ? mMovers : mScenery).push_back(other);
        }
    }

    /// False when going on is pointless: the character has landed or is wedged.
    bool Stride(Vec3 stride) {
        const Vec3 before = Capsule.Position;
        Capsule.Position += stride;
        StepAsideFromMovers(Length(Flat(stride)));
        if (ClearScenery()) return !(Flags.Below && Flat(stride) == Vec3(0));

        // A gap too narrow or too low to enter. Go back, unless that place is no better.
        const Vec3 wedged = std::exchange(Capsule.Position, before);
        if (std::ranges::any_of(mScenery, [&](const ColliderRecord* other) { return Overlap(*other).has_value(); })) {
            Capsule.Position = wedged;
        }
        return false;
    }

    Shape Capsule;
    CollisionFlags Flags;

private:
    std::optional<Gap> Overlap(const ColliderRecord& other) const {
        if (!other.Box.Overlaps({mBox.Min + Capsule.Position, mBox.Max + Capsule.Position})) return std::nullopt;
        const Gap gap = MeasureGap(Capsule, other.Placed);
        return gap.Distance < -kSlack ? std::optional(gap) : std::nullopt;
    }

    bool IsWalkable(Vec3 normal) const { return normal.y >= std::cos(Radians(mCharacter.SlopeLimit)); }

    /// Bodies and other characters are never climbed, and never shove harder than the character itself walks:
    /// that could force it through a wall.
    void StepAsideFromMovers(float strideLength) {
        float allowance = 1.5f * strideLength;
        for (const ColliderRecord* other : mMovers) {
            const auto gap = allowance > 0 ? Overlap(*other) : std::nullopt;
            if (!gap) continue;
            const float push = std::min(-gap->Distance, allowance);
            Capsule.Position += Normalized(Flat(gap->Normal)) * push;
            allowance -= push;
            Flags.Sides = true;
        }
    }

    bool ClearScenery() {
        for (int round = 0; round < kMostRounds; ++round) {
            bool clear = true;
            for (const ColliderRecord* other : mScenery) {
                if (const auto gap = Overlap(*other)) {
                    PushOut(*gap, other->Placed);
                    clear = false;
                }
            }
            if (clear) return true;
        }
        return false;
    }

    void PushOut(const Gap& gap, const Shape& other) {
        const float depth = -gap.Distance;
        if (IsWalkable(gap.Normal)) {
            // Straight up, so that standing on a ramp is no slide.
            Capsule.Position.y += depth / gap.Normal.y;
            Flags.Below = true;
        } else if (IsWalkable(-gap.Normal)) {
            Capsule.Position += gap.Normal * depth;
            Flags.Above = true;
        } else if (const float lift = LiftOntoStep(gap, other); lift > 0) {
            Capsule.Position.y += lift;
            Flags.Below = true;
        } else {
            const Vec3 level = Flat(gap.Normal);
            Capsule.Position += level * (depth / Dot(level, level));
            Flags.Sides = true;
        }
    }

    /// How far to rise to rest on the edge that was met; 0 when there is no walkable top within a step's height.
    float LiftOntoStep(const Gap& gap, const Shape& other) const {
        constexpr float kInsideEdge = 0.02f;
        const float feet = Capsule.Position.y - mCharacter.Height / 2;
        const float probeLength = mCharacter.StepHeight + kInsideEdge;
        Vec3 probe = gap.Point - Normalized(Flat(gap.Normal)) * kInsideEdge;
        probe.y = feet + probeLength;
        const auto top = Sweep(Shape::Point(probe), -kUp * probeLength, other);
        if (!top || top->Fraction == 0 || !IsWalkable(top->Normal)) return 0;

        const float radius = mCharacter.Radius;
        const float toEdge = std::min(Length(Flat(gap.Point - Capsule.Position)), radius);
        return probeLength * (1 - top->Fraction) - radius + std::sqrt(radius * radius - toEdge * toEdge);
    }

    const CharacterController& mCharacter;
    Bounds mBox; // Around the capsule's middle.
    std::vector<const ColliderRecord*> mScenery;
    std::vector<const ColliderRecord*> mMovers;
};

} // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsRunning()) return;
    Walk walk(*this, motion);
    const Vec3 start = walk.Capsule.Position;
    const int strides = 1 + static_cast<int>(Length(motion) / (0.6f * Radius));
    for (int i = 0; i < strides; ++i) {
        if (!walk.Stride(motion / static_cast<float>(strides))) break;
    }
    mCollisions = walk.Flags;
    if (walk.Capsule.Position != start) Owner().SetPosition(Owner().Position() + (walk.Capsule.Position - start));
}

} // namespace stillpoint
