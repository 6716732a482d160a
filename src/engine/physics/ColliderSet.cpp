/*
 * Keeps a record for each collider with its shape as placed in the world, and decides which pairs
 * may touch. Records are appended as colliders arrive, so the lists handed out run oldest first.
 * Running refreshes the records that it returns, while whoever uses RecordOf must call Refresh for
 * an up-to-date pose. Layer rules and ignored pairs come together in MayTouch.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/physics/CharacterController.h"

namespace stillpoint {

void ColliderRecord::Refresh() {
    const Object& owner = Owner();
    if (PoseVersion == owner.PoseVersion()) return;
    PoseVersion = owner.PoseVersion();

    // Moving or turning keeps the built geometry; a change of scale needs a new one.
    if (!Placed.Geometry || Distance(BuiltScale, owner.Scale()) > 1e-3f) {
        BuiltScale = owner.Scale();
        Placed = Shape::Of(Source->LocalForm(), BuiltScale);
    }
    // A character stays upright, so its owner's rotation turns neither the shape nor the offset of
    // its Center.
    Placed.Position = IsCharacter ? owner.Position() + Source->Center * BuiltScale : owner.ToWorld(Source->Center);
    Placed.Rotation = IsCharacter ? Quat() : owner.Rotation();
    Box = Placed.WorldBounds();
}

void ColliderSet::Add(Collider& collider) {
    // Held by pointer, so that a record keeps its address when the vector grows.
    ColliderRecord& record = *mRecords.emplace_back(std::make_unique<ColliderRecord>());
    record.Source = &collider;
    record.Serial = mNextSerial++;
    record.IsCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr;
}

void ColliderSet::Remove(const Collider& collider) {
    const ColliderRecord& record = RecordOf(collider);
    // The record's serial is needed here, so this must come before the record itself is destroyed.
    std::erase_if(mIgnored, [&](Pair pair) { return pair.first == record.Serial || pair.second == record.Serial; });
    std::erase_if(mRecords, [gone = &record](const auto& other) { return other.get() == gone; });
}

ColliderRecord& ColliderSet::RecordOf(const Collider& collider) {
    // The collider must be in the set; there is no answer for one that is not.
    return **std::ranges::find(mRecords, &collider, &ColliderRecord::Source);
}

std::vector<ColliderRecord*> ColliderSet::Running(LayerMask layers) {
    std::vector<ColliderRecord*> running;
    running.reserve(mRecords.size());
    for (const auto& record : mRecords) {
        if (!layers.Has(record->Owner().Layer) || !record->Source->IsRunning()) continue;
        record->Refresh();
        running.push_back(record.get());
    }
    return running;
}

std::vector<ColliderRecord*> ColliderSet::Near(const Bounds& bounds, LayerMask layers) {
    std::vector<ColliderRecord*> near = Running(layers);
    std::erase_if(near, [&](const ColliderRecord* record) { return !record->Box.Overlaps(bounds); });
    return near;
}

void ColliderSet::SetLayersTouch(Layer a, Layer b, bool touch) {
    // Both rows change, because MayTouch reads only that of its first argument.
    const auto change = touch ? &LayerMask::Add : &LayerMask::Remove;
    (mLayerTable[a.Index()].*change)(b);
    (mLayerTable[b.Index()].*change)(a);
}

void ColliderSet::Ignore(const Collider& a, const Collider& b) {
    mIgnored.insert(PairOf(RecordOf(a), RecordOf(b)));
}

bool ColliderSet::MayTouch(const ColliderRecord& a, const ColliderRecord& b) const {
    return LayersTouching(a.Owner().Layer).Has(b.Owner().Layer) && !mIgnored.contains(PairOf(a, b));
}

} // namespace stillpoint
