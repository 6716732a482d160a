/*
 * Turns calls made in a local frame into meshes, colliders, lamps and turning parts. At moves the
 * frame, an origin and a yaw, and pushes the same placement on the five mesh builders, so that
 * drawn and solid parts agree. Colliders and lamps become objects at once, while the meshes gather
 * until Finish makes renderers of them, so Finish comes last. Without a root an arena still
 * gathers meshes but skips colliders and lamps, and Finish must not be called on it.
 */
#include "content/arenas/kit/Arena.h"

#include "content/arenas/kit/Outlines.h"
#include "content/templates/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint::arenas {
namespace {

class Turner : public Component {
public:
    Turner(Vec3 axis, float degreesPerSecond) : mAxis(axis), mSpeed(degreesPerSecond) {}

    void OnFrame() override {
        // Multiplying on the right turns the object about its own axis, so the axis follows the
        // yaw that Place gave it.
        Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(mSpeed * Time::Get().Delta(), mAxis));
    }

private:
    Vec3 mAxis;
    float mSpeed;
};

} // namespace

Arena::Arena(Object& root, float floorHeight)
    : Sky(root.Add<Environment>()), mRoot(&root), mSolids(&root.AddChild("Solids")) {
    root.SetPosition(kUp * floorHeight);
}

Arena::Arena() : Sky(mUnseenSky) {}

void Arena::At(Vec3 position, float yaw, const std::function<void()>& add) {
    const Vec3 outerOrigin = mOrigin;
    const float outerYaw = mYaw;
    // The position counts in the outer frame, so it is turned by mYaw before the new yaw is added.
    // Under an outer yaw of 90, {0, 0, 2} moves the origin 2 along +x.
    mOrigin += AngleAxis(mYaw, kUp) * position;
    mYaw += yaw;
    const auto builders = {&Model, &Backdrop, &Glass, &Halo, &Shade};
    for (MeshBuilder* builder : builders) builder->Push(MeshPlace{position, {0, yaw, 0}});
    add();
    for (MeshBuilder* builder : builders) builder->Pop();
    mOrigin = outerOrigin;
    mYaw = outerYaw;
}

void Arena::Along(Vec2 from, Vec2 to, const std::function<void(float)>& add) {
    const Vec2 way = to - from;
    // From (0, 0) to (0, 4) the frame gets yaw 90 at (0, 2). Its +z points to the right of the
    // line and its +x back toward `from`.
    At((from + to) / 2.0f, YawOf(way) + 90, [&] { add(Length(way)); });
}

void Arena::SolidBox(Vec3 base, Vec3 size) {
    if (mRoot) AddBox(*mSolids, base, size);
}

void Arena::SolidCylinder(Vec3 base, float radius, float height) {
    if (!mRoot) return;
    Place(*mSolids, "Solid", base + kUp * (height / 2)).Add<HullCollider>(HullCollider::Cylinder(radius, height));
}

void Arena::SolidHull(std::vector<Vec3> corners) {
    if (mRoot) AddHull(*mSolids, std::move(corners));
}

void Arena::Bounds(const std::vector<Vec2>& outline) {
    constexpr float kThickness = 1, kDepth = 2, kHeight = 30;
    AlongPath(*this, Closed(outline), [&](float length) {
        // The wall stands on the -z side with its inner face on the outline and spans heights -2
        // to 28. The outline must run clockwise, or the walls would stand inside it.
        BarrierBox({0, -kDepth, -kThickness / 2}, {length, kHeight, kThickness});
    });
}

void Arena::BarrierBox(Vec3 base, Vec3 size) {
    if (mRoot) AddBox(*mSolids, base, size).Layer = layers::kBounds;
}

void Arena::BackstopBox(Vec3 base, Vec3 size) {
    if (mRoot) AddBox(*mRoot, base, size).Layer = layers::kBackstop;
}

void Arena::BackstopHull(std::vector<Vec3> corners) {
    if (mRoot) AddHull(*mRoot, std::move(corners)).Layer = layers::kBackstop;
}

void Arena::BackstopHouse(Vec3 base, Vec3 size, float rise) {
    const float x = size.x / 2;
    std::vector<Vec3> corners;
    for (const float z : {-size.z / 2, size.z / 2}) {
        // Five corners at each end make a gabled prism with its ridge along z. A size.y of 3 and a
        // rise of 1.5 put the ridge 4.5 above the base.
        for (const Vec2& corner : {Vec2(-x, 0), Vec2(x, 0), Vec2(x, size.y), Vec2(0, size.y + rise), Vec2(-x, size.y)})
            corners.push_back(base + Vec3(corner, z));
    }
    BackstopHull(std::move(corners));
}

void Arena::Light(Vec3 position, Color color, float radius, float strength) {
    if (!mRoot) return;
    Lamp& lamp = Place(*mRoot, "Lamp", position).Add<Lamp>();
    lamp.Light = color;
    lamp.Radius = radius;
    lamp.Strength = strength;
}

void Arena::Turning(Vec3 center, Vec3 axis, float degreesPerSecond, const std::function<void(MeshBuilder&)>& model) {
    // With no root there is no object to turn, so the part is drawn into Model and stands still.
    if (!mRoot) return Model.At({center}, [&] { model(Model); });
    // This builder starts without the arena's frame, because Place gives the object the current
    // origin and yaw. Having both would move the part twice.
    MeshBuilder builder;
    model(builder);
    Object& object = Place(*mRoot, "Turning", center);
    object.Add<MeshRenderer>(builder.Share()).CastsShadow = false;
    object.Add<Turner>(axis, degreesPerSecond);
}

void Arena::Finish() {
    const auto show = [this](MeshBuilder& builder, Shading shading, bool castsShadow) {
        if (builder.TriangleCount() == 0) return;
        auto& renderer = mRoot->AddChild("Looks").Add<MeshRenderer>(builder.Share(), std::vector{Material(shading)});
        renderer.IsScenery = true;
        renderer.CastsShadow = castsShadow;
        // Shade casts shadows without being seen. The addresses can be compared because the
        // builder comes in by reference.
        renderer.IsOnlyShadow = &builder == &Shade;
    };
    show(Model, Shading::Lit, true);
    show(Shade, Shading::Lit, true);
    show(Backdrop, Shading::Lit, false);
    show(Glass, Shading::Transparent, false);
    show(Halo, Shading::Additive, false);
}

Object& Arena::Place(Object& parent, const char* name, Vec3 position) {
    const Quat turn = AngleAxis(mYaw, kUp);
    Object& object = parent.AddChild(name, mOrigin + turn * position);
    object.SetLocalRotation(turn);
    return object;
}

Object& Arena::AddBox(Object& parent, Vec3 base, Vec3 size) {
    Object& object = Place(parent, "Solid", base + kUp * (size.y / 2));
    object.Add<BoxCollider>(size);
    return object;
}

Object& Arena::AddHull(Object& parent, std::vector<Vec3> corners) {
    // Physics searches outward from a shape's origin, which therefore belongs inside it.
    Vec3 middle(0);
    for (const Vec3& corner : corners) middle += corner / static_cast<float>(corners.size());
    // The object goes to the mean that is taken off here, so the hull stays where it was: x from 0
    // to 4 becomes -2 to 2 about an object at 2.
    for (Vec3& corner : corners) corner -= middle;
    Object& object = Place(parent, "Solid", middle);
    object.Add<HullCollider>(std::move(corners));
    return object;
}

} // namespace stillpoint::arenas
