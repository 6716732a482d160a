#pragma once

#include <functional>

#include "content/models/Sheet.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint::screens {

/// A model landscape that is seen from the south, aslant from above and without perspective. It is painted on the
/// processor, a part at a time, so that the map costs no more to show than any other picture.
class Diorama {
public:
    /// Design units to a unit of the model.
    static constexpr float kScale = 18;

    /// Where a point of the model is seen.
    static Vec2 PlaceOf(Vec3 point);
    /// The point at `height` that is seen at `place`.
    static Vec3 PointAt(Vec2 place, float height = 0);

    /// `nightAt` gives, from 0 to 1, how dark it is so far up the picture.
    explicit Diorama(std::function<float(float y)> nightAt) : mNightAt(std::move(nightAt)) {}

    /// What is added from now on belongs to this part, and is removed with it.
    void BeginPart(std::size_t part) { mPart = part; }
    void RemovePart(std::size_t part);

    void Add(SharedMesh mesh, const Mat4& pose, bool castsShadow);
    /// A pool of light that shows at night.
    void AddLamp(Vec3 point, float radius);

    /// `scale` is pixels to a design unit.
    Bitmap Draw(const Rect& view, float scale);

    struct Piece {
        SharedMesh Shape;
        Mat4 Pose;
        Extent Bounds;
        bool CastsShadow;
        std::size_t Part;
    };

    struct Lamp {
        Vec3 Point;
        float Radius;
        std::size_t Part;
    };

private:
    std::function<float(float)> mNightAt;
    std::size_t mPart = 0;
    std::vector<Piece> mPieces;
    std::vector<Lamp> mLamps;
    /// Kept from one drawing to the next, since fresh memory costs as much as the drawing.
    models::Sheet<int> mSamples;
    models::Sheet<char> mShadowSamples;
};

} // namespace stillpoint::screens
