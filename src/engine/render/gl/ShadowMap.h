#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Errand.h"
#include "engine/render/gl/CasterBatch.h"
#include "engine/render/gl/View.h"

namespace stillpoint {

/// For each spot of the ground, the height of the first thing on the sun's way to it. Lying on the ground, the map has
/// the same grain however low the sun stands, and it never shimmers as the camera moves. One sheet holds two layers:
/// the whole ground, and beside it a finer one of the ground round the eye, where a texel of the whole would span many
/// pixels and thin things would cast a staircase. The scenery is drawn into a layer when it is fitted; the tiles that
/// moving things are drawn on are put aside first, on a shelf in the sheet's corner beside the finer layer, which
/// nothing looks up, and put back in the next frame.
class ShadowMap {
public:
    static constexpr int kSize = 2048;

    /// Fits the layers to the view and the sun. TexelWidth holds from then on, for other threads too.
    void Fit(const Stage& stage, const View& view);
    /// Chooses the moving things that cast a shadow now, and sets threads to sort out their facets.
    void StartGathering(const Stage& stage, const View& view);
    /// Draws what moved, and what the fitting uncovered. `beside` is called once the map's own copies are made, before
    /// the moving things are drawn: drawing that it hands over is done while they are handed over, where the copies,
    /// which the driver makes itself, would have waited for it.
    void Update(const Stage& stage, const std::function<void()>& beside);
    void Rehearse();
    /// That of the whole ground's layer.
    float TexelWidth() const { return mWhole.TexelWidth; }
    /// Hands the map to the program in use.
    void Apply(const gl::Program& program) const;

private:
    static constexpr int kNearSize = kSize / 2;
    static constexpr int kTileSize = 64;
    static constexpr int kShelfTilesAcross = kNearSize / kTileSize;
    static constexpr glm::ivec2 kShelf{kNearSize, kSize};
    /// Texels round the near layer's edge that are left to the whole ground's: its clear rim, and room for the
    /// smoothing's lookups.
    static constexpr int kNearEdge = 4;

    /// Texels of the sheet, from `Min` up to but not including `Max`.
    struct Area {
        glm::ivec2 Min{0}, Max{0};

        bool IsEmpty() const { return Min.x >= Max.x || Min.y >= Max.y; }
        Area Within(const Area& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
        Area Moved(glm::ivec2 by) const { return {Min + by, Max + by}; }
        Area Inset(int by) const { return {Min + by, Max - by}; }
        /// Whether a box in the sheet's texels overlaps it.
        bool Catches(const Extent& onSheet) const;
    };

    struct Sheet {
        Sheet(int width, int height);

        gl::Texture Heights;
        gl::Framebuffer Target;
        /// Also of the heights, as the source of copies from one place of them to another: a copy within one
        /// framebuffer came out wrong, though the two places never overlap.
        gl::Framebuffer Source;
    };

    /// A square of the sheet and the ground that it covers.
    struct Layer {
        glm::ivec2 Origin;
        int Size = 0;
        bool InUse = true;
        /// The ground covered, as slid along the sun's rays to height 0.
        Extent Ground;
        /// From the slid ground's x and z to the sheet's texels.
        Vec2 Scale{1}, Shift{0};
        /// From the world to the sheet's texels, and the depth from 0 to 1.
        Mat4 ToTexels{1};
        float TexelWidth = 0;

        void Cover(const Extent& ground, const Mat4& slide);
        Area Whole() const { return {Origin, Origin + Size}; }
        /// Whether a box in the sheet's texels overlaps this layer.
        bool Catches(const Extent& onSheet) const { return Whole().Catches(onSheet); }
        /// Whether it lies within the part where this layer is looked up, if this is the near one.
        bool Holds(const Extent& onSheet) const;
    };

    /// What one thread sorts the moving things' facets into: those that fall on the whole ground's layer only, on
    /// both layers, and on the near one only.
    struct Hand {
        CasterBatch Whole, Both, Near;
    };

    struct Caster {
        const Prop* Whole;
        bool OnWhole;
        bool OnNear;
    };

    void FitWhole(const Stage& stage, Vec3 eye);
    /// False when the near layer can stay where it is.
    bool FitNear(Vec3 eye, bool always);
    /// Moves what the near layer holds along with it, as far as it still covers the same ground, and draws the rest.
    void RefillNear(const Stage& stage, const Layer& before);
    /// Into the part of a layer inside its rim, and there only into `area`.
    void DrawScenery(const Stage& stage, const Layer& layer, const Area& area);
    /// Notes the moving things that cast shadows, and the tiles that they fall on.
    void ChooseCasters(const Stage& stage, const View& view);
    /// Takes the chosen casters one by one, as the other threads do, until none is left. It touches no graphics, so
    /// that it can run beside what does.
    void SortCasters(Hand& hand);
    /// Only the triangles that draw into `layer`, or into `alsoOn` if there is one, and with `onlyInto`, only the parts
    /// whose shadows fall there. The speck test is made in `layer`, which is to be the finer one.
    void AddCaster(const Prop& prop, const Layer& layer, const Layer* alsoOn, CasterBatch& batch, const Area* onlyInto);
    /// Inside the layer's rim, or only into `area` there.
    void Draw(const Layer& layer, CasterBatch& batch) const;
    void Draw(const Layer& layer, CasterBatch& batch, const Area& area) const;
    void Clear(const Area& area) const;
    bool ReserveTiles(const Layer& layer, const Extent& caster);
    void CopyTiles(bool toShelf) const;

    gl::Program mProgram{{"shadow.vert"}, {"shadow.frag"}};
    CasterBatch mScenery;
    Sheet mSheet{kSize, kSize + kNearSize};
    Layer mWhole{.Origin = {0, 0}, .Size = kSize};
    Layer mNear{.Origin = {0, kSize}, .Size = kNearSize};
    /// The sheet's tiles that lie on the shelf, in its order, and those that are to take their place.
    std::vector<glm::ivec2> mShelved, mShelving;
    std::size_t mSceneryMark = 0;
    /// What the last fitting moved: the whole ground's layer, the near one, and where the near one was.
    bool mWholeMoved = false;
    bool mNearMoved = false;
    Layer mNearBefore;
    Vec3 mToSun{0};
    Mat4 mSlide{1};
    std::vector<Caster> mCasters;
    std::atomic<std::size_t> mNextCaster = 0;
    /// The gatherers' and the caller's.
    std::array<Hand, 3> mHands;
    std::array<Errand, 2> mGatherers;
    /// Last, so that the jobs are waited for before what they use goes.
    std::array<std::optional<Errand::Job>, 2> mGathering;
};

} // namespace stillpoint
