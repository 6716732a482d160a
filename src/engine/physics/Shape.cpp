#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <array>
#include <map>
#include <mutex>

#include "engine/physics/Bullet.h"

namespace stillpoint {
namespace {

/// How much sharp edges are rounded. Bullet's own 0.04 is more than a blade is thick.
constexpr float kEdgeRadius = 0.004f;
/// Shapes this near count as touching, which ends a sweep that would otherwise close in for ever.
constexpr float kTouchDistance = 1e-4f;
/// Sizes of box that are remembered before those no longer in use are forgotten.
constexpr std::size_t kRememberedBoxes = 256;

/// Working out a box's faces takes far longer than all else in loading a level's boxes, and many are of one size.
/// Nothing changes a shape once it is made, so bodies share them.
std::shared_ptr<btBoxShape> BoxOf(Vec3 half) {
    static std::mutex guard;
    static std::map<std::array<float, 3>, std::weak_ptr<btBoxShape>> made;
    const std::lock_guard lock(guard);
    const std::array key{half.x, half.y, half.z};
    if (const auto found = made.find(key); found != made.end()) {
        if (auto box = found->second.lock()) return box;
    }
    if (made.size() >= kRememberedBoxes) std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    // Made apart from its count, so that a box no longer used gives back its memory while its size is remembered.
    std::shared_ptr<btBoxShape> box(new btBoxShape(ToBullet(half)));
    box->setMargin(kEdgeRadius);
    box->initializePolyhedralFeatures();
    made[key] = box;
    return box;
}

} // namespace

bool Bounds::Crosses(Vec3 start, Vec3 motion) const {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (motion[axis] == 0) {
            if (start[axis] < Min[axis] || start[axis] > Max[axis]) return false;
            continue;
        }
        const float a = (Min[axis] - start[axis]) / motion[axis];
        const float b = (Max[axis] - start[axis]) / motion[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

Shape Shape::Of(const Collider::Form& form, Vec3 scale) {
    const Vec3 stretch = glm::abs(scale);
    if (form.IsBox) {
        return {BoxOf(glm::max(glm::abs(form.Points.front()) * stretch, Vec3(2 * kEdgeRadius)))};
    }
    const float radius = form.Radius * std::max({stretch.x, stretch.y, stretch.z});
    if (form.Points.size() == 1) return {std::make_shared<btSphereShape>(radius)};

    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vec3& point : form.Points) hull->addPoint(ToBullet(point * scale), false);
    hull->setMargin(std::max(radius, kEdgeRadius));
    hull->recalcLocalAabb();
    // With their faces known a box rests on a hull; by one contact point a step it would rock and sink in.
    if (radius == 0) hull->initializePolyhedralFeatures();
    return {hull};
}

Shape Shape::Point(Vec3 position) {
    static const auto point = std::make_shared<btSphereShape>(0);
    return {point, position};
}

Bounds Shape::WorldBounds() const {
    btVector3 min, max;
    Geometry->getAabb(ToBullet(Position, Rotation), min, max);
    return {FromBullet(min), FromBullet(max)};
}

Gap MeasureGap(const Shape& shape, const Shape& other) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(shape.Geometry.get(), other.Geometry.get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(shape.Position, shape.Rotation);
    input.m_transformB = ToBullet(other.Position, other.Rotation);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // Bullet gives no answer for shapes whose cores just touch or coincide.
    if (!result.m_hasResult) return {0, kUp, shape.Position};
    return {static_cast<float>(result.m_distance), FromBullet(result.m_normalOnBInWorld),
            FromBullet(result.m_pointInWorld)};
}

std::optional<Impact> Sweep(const Shape& shape, Vec3 motion, const Shape& other) {
    constexpr int kMostRounds = 32;
    // Convex shapes cannot meet before the plane between them is reached, so each round may safely go that far.
    Impact impact;
    Shape moved = shape;
    for (int round = 0; round < kMostRounds; ++round) {
        const Gap gap = MeasureGap(moved, other);
        if (gap.Distance <= kTouchDistance) {
            if (round == 0) impact.Normal = gap.Normal;
            return impact;
        }
        const float closing = -Dot(motion, gap.Normal);
        if (closing <= 0) break;
        impact = {impact.Fraction + (gap.Distance - kTouchDistance / 2) / closing, gap.Normal};
        if (impact.Fraction > 1) break;
        moved.Position = shape.Position + motion * impact.Fraction;
    }
    return std::nullopt;
}

} // namespace stillpoint
