#pragma once

#include <functional>
#include <vector>

#include "content/arenas/kit/Palette.h"
#include "engine/math/Dice.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"

namespace stillpoint::arenas {

/// A rectangle of the floor plan between two (x, z) corners.
struct Area {
    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    Area Grown(float margin) const { return {Min - margin, Max + margin}; }
    /// Clockwise as seen from above.
    std::vector<Vec2> Outline() const { return {Min, {Min.x, Max.y}, Max, {Max.x, Min.y}}; }
};

/// An (x, z) spot of the floor plan at a height.
inline Vec3 Raised(Vec2 spot, float height = 0) {
    return {spot.x, height, spot.y};
}

/// The yaw that faces along a way of the floor plan.
inline float YawOf(Vec2 way) {
    return Degrees(std::atan2(way.x, way.y));
}

/// An arena while it is being built. Looks and colliders are added in the current frame, so that a prop is written
/// once about its own origin, facing +z, and placed anywhere with At():
///
///     void Crate(Arena& arena, Vec2 spot, float yaw) {
///         arena.At(spot, yaw, [&] {
///             arena.Model.BevelBox({0, 0.4f, 0}, Vec3(0.8f), 0.04f, kPine);
///             arena.SolidBox({}, Vec3(0.8f));
///         });
///     }
class Arena {
public:
    /// Builds under `root`. The main floor lies at `floorHeight` in the world; in the arena's own frame that is 0.
    Arena(Object& root, float floorHeight);
    /// Only models, for a picture: nothing is solid or gives light, and what would turn stands still.
    Arena();

    /// Whatever casts a shadow.
    MeshBuilder Model;
    /// Floors, ceilings and the skyline, which cast none.
    MeshBuilder Backdrop;
    /// See-through by the alpha of its paint.
    MeshBuilder Glass;
    /// Adds light to what is behind it: halos and sunbeams.
    MeshBuilder Halo;
    /// Unseen but for its shadow: the outside of a room.
    MeshBuilder Shade;
    Environment& Sky;
    /// For variety; it rolls the same at every load.
    Dice Chance{7};

    // Frames

    void At(Vec3 position, float yaw, const std::function<void()>& add);
    void At(Vec2 spot, float yaw, const std::function<void()>& add) { At(Raised(spot), yaw, add); }
    /// Runs `add` higher up: what it builds stands on a platform.
    void Above(float height, const std::function<void()>& add) { At(kUp * height, 0, add); }
    /// Runs `add` in the middle of a line, with x along it and +z to the right of someone walking it. Walked
    /// clockwise, the sides of an outline face inward. `add` is given the line's length.
    void Along(Vec2 from, Vec2 to, const std::function<void(float length)>& add);

    // Colliders, which are invisible. Bullets stop at them too, so keep them close to the looks.

    /// Stands on `base`.
    void SolidBox(Vec3 base, Vec3 size);
    void SolidCylinder(Vec3 base, float radius, float height);
    void SolidHull(std::vector<Vec3> corners);
    /// Closes the arena with high walls just outside a clockwise outline. Put something to see along them. Shots fly
    /// through, so whatever stands there needs a backstop.
    void Bounds(const std::vector<Vec2>& outline);
    /// Like the bounds it stops all but shots: for a net, or whatever else is mostly air.
    void BarrierBox(Vec3 base, Vec3 size);
    /// Colliders that only shots meet, for what is out of reach: houses, walls, boats and ceilings.
    void BackstopBox(Vec3 base, Vec3 size);
    void BackstopHull(std::vector<Vec3> corners);
    /// A block with a gabled roof, whose ridge runs along z, `rise` above the walls.
    void BackstopHouse(Vec3 base, Vec3 size, float rise);

    // Things that are objects of their own

    /// A pool of light; see Lamp.
    void Light(Vec3 position, Color color, float radius, float strength = 1);
    /// Turns about `axis` on scaled time, so that it crawls when the world does: cogs, clock hands, vanes.
    void Turning(Vec3 center, Vec3 axis, float degreesPerSecond, const std::function<void(MeshBuilder&)>& model);

    /// A colour a little lighter or darker than `color`, by up to `spread` of it.
    Color Vary(Color color, float spread = 0.06f) { return color.Shaded(Chance.Float(1 - spread, 1 + spread)); }

    template <class List>
    auto Pick(const List& choices) {
        return choices[Chance.Int(0, static_cast<int>(std::size(choices)))];
    }

    /// Turns what was modelled into the scene's meshes.
    void Finish();
    /// The parent of all colliders that are walked on or round.
    Object& Solids() { return *mSolids; }

private:
    Object& Place(Object& parent, const char* name, Vec3 position);
    Object& AddBox(Object& parent, Vec3 base, Vec3 size);
    Object& AddHull(Object& parent, std::vector<Vec3> corners);

    /// Both are null in an arena that only models.
    Object* mRoot = nullptr;
    Object* mSolids = nullptr;
    Environment mUnseenSky;
    Vec3 mOrigin{0};
    float mYaw = 0;
};

} // namespace stillpoint::arenas
