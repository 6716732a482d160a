#pragma once

#include <vector>

#include "engine/render/gl/SolidBatch.h"
#include "engine/render/gl/View.h"

namespace stillpoint {

/// For each spot of the ground, the height of the first thing on the sun's way to it. Lying on the ground, the map has
/// the same grain however low the sun stands, and it never shimmers as the camera moves. The scenery is drawn once;
/// the tiles that moving things are drawn on are put aside first, and put back in the next frame.
class ShadowMap {
public:
    static constexpr int kSize = 2048;

    void Update(const Stage& stage, const View& view);
    void Rehearse();
    float TexelWidth() const { return mTexelWidth; }
    /// Hands the map to the program in use.
    void Apply(const gl::Program& program) const;

private:
    static constexpr int kTileSize = 64;
    static constexpr int kTilesAcross = kSize / kTileSize;
    static constexpr int kShelfTilesAcross = 16;

    struct Sheet {
        explicit Sheet(int size);

        gl::Texture Heights;
        gl::Framebuffer Target;
    };

    void Fit(const Stage& stage, Vec3 eye);
    void AddCaster(const Prop& prop);
    void DrawCasters();
    bool ReserveTiles(const Extent& caster);
    void CopyTiles(bool toShelf) const;

    gl::Program mProgram{{"shadow.vert"}, {"shadow.frag"}};
    SolidBatch mBatch;
    Sheet mMap{kSize};
    Sheet mShelf{kShelfTilesAcross * kTileSize};
    /// The map's tiles that lie on the shelf, in its order.
    std::vector<glm::ivec2> mShelved;
    std::size_t mSceneryMark = 0;
    Vec3 mToSun{0};
    /// From the world to the map's two coordinates and its depth, each from 0 to 1.
    Mat4 mToMap{1};
    float mTexelWidth = 0;
};

} // namespace stillpoint
