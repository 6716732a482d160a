#pragma once

#include "content/arenas/kit/Arena.h"
#include "content/screens/map/Diorama.h"

namespace stillpoint::screens {

/// Something from the arenas' kit, modelled once to stand on the map any number of times.
struct Prop {
    SharedMesh Raised;
    /// What casts no shadow.
    SharedMesh Level;

    /// `build` is given the arena and, if there are `settings`, the origin as its spot and then those.
    template <class Build, class... Settings>
    explicit Prop(Build build, Settings... settings) {
        arenas::Arena arena;
        if constexpr (std::is_invocable_v<Build, arenas::Arena&>) {
            build(arena);
        } else {
            build(arena, Vec2(0), settings...);
        }
        Raised = arena.Model.Share();
        Level = arena.Backdrop.Share();
    }

    Extent Bounds() const;
};

/// How a prop stands.
struct Stand {
    Vec2 Place;
    float Scale = 1;
    /// Degrees clockwise from facing down the town's streets, toward the viewer.
    float Turn = 0;
    /// Of its origin, which is what is seen at Place.
    float Height = 0;
};

/// The band of the map that one district is being built on. Places are measured from the middle of its lower border.
class Site {
public:
    /// The streets run aslant, so that houses show a side as well as their front.
    static constexpr float kStreetTurn = 18;

    Site(Diorama& diorama, float bottom, float top) : mDiorama(diorama), mBottom(bottom), mTop(top) {}

    /// The place so many of the model's units along the streets, to the right and away, from `place`.
    static Vec2 Beside(Vec2 place, Vec2 units);
    Vec2 OnBorder(float x) const;
    /// The lower border as a path.
    std::vector<Vec2> Border(float above = 0) const;

    /// Covers the band, with stones or tufts of that (x, z) size in lighter and darker shades.
    void Ground(Color color, Vec2 stone);
    /// A band of that width, in design units, along a path.
    void Ribbon(const std::vector<Vec2>& path, float width, Color color, float height = 0.04f);
    /// The road and its lanes, as far as they lie in this band. They are of planks where they are off the ground.
    void LayRoads(bool allPlanks);

    /// Its ground is then taken.
    void Put(const Prop& prop, const Stand& stand);
    void Put(const Prop& prop, std::initializer_list<Stand> stands);
    /// Lines the props up in turn along a path, facing its right, and leaves a gap for the road.
    void Row(const std::vector<Prop>& props, const std::vector<Vec2>& path, float width, float scale = 1);
    /// Builds streets of `large` props on all the free ground, with `small` ones in the gaps.
    void Fill(const std::vector<Prop>& large, const std::vector<Prop>& small, Vec2 pitch);
    /// A pool of light.
    void Light(Vec2 place, float radius);
    /// Keeps Fill away from there.
    void KeepFree(Vec2 place, Vec2 size);

private:
    struct Plot {
        Mat4 ToLocal;
        Extent Bounds;
    };

    Vec2 OnMap(Vec2 place) const { return place + Vec2(0, mBottom); }
    Mat4 PoseOf(const Stand& stand) const;
    void Add(const Prop& prop, const Mat4& pose);
    bool Fits(const Prop& prop, const Mat4& pose) const;

    Diorama& mDiorama;
    float mBottom, mTop;
    std::vector<Plot> mTaken;
    Dice mDice{static_cast<std::uint64_t>(mTop)};
};

} // namespace stillpoint::screens
