#pragma once

#include <set>

#include "engine/physics/Shape.h"
#include "engine/scene/Object.h"

namespace stillpoint {

/// What physics keeps for one collider.
struct ColliderRecord {
    Collider* Source = nullptr;
    /// Counts up with every new collider, so that order never depends on addresses.
    std::uint64_t Serial = 0;

    // As of the last Refresh.
    Shape Placed;
    Bounds Box;
    Vec3 BuiltScale;
    std::uint32_t PoseVersion = 0;

    /// Where it was at the end of the last step, if it was running then.
    std::optional<Vec3> SweepStart;
    /// The body that it belongs to, as of this step.
    RigidBody* Body = nullptr;
    bool IsCharacter = false;

    Object& Owner() const { return Source->Owner(); }
    /// Follows the object's pose.
    void Refresh();
};

/// All colliders of the scene, and the rules for which of them touch.
class ColliderSet {
public:
    ColliderSet() { mLayerTable.fill(LayerMask::All()); }

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    ColliderRecord& RecordOf(const Collider& collider);

    /// The running colliders on those layers, refreshed, oldest first.
    std::vector<ColliderRecord*> Running(LayerMask layers = LayerMask::All());
    /// Those of Running() that may reach into `bounds`.
    std::vector<ColliderRecord*> Near(const Bounds& bounds, LayerMask layers);

    void SetLayersTouch(Layer a, Layer b, bool touch);
    LayerMask LayersTouching(Layer layer) const { return mLayerTable[layer.Index()]; }
    void Ignore(const Collider& a, const Collider& b);
    bool MayTouch(const ColliderRecord& a, const ColliderRecord& b) const;

    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    static Pair PairOf(const ColliderRecord& a, const ColliderRecord& b) { return std::minmax(a.Serial, b.Serial); }

private:
    std::vector<std::unique_ptr<ColliderRecord>> mRecords;
    std::uint64_t mNextSerial = 0;
    std::array<LayerMask, Layer::kMost> mLayerTable;
    std::set<Pair> mIgnored;
};

} // namespace stillpoint
