#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace stillpoint {

/// The light of all lamps as a picture seen from above, with the height that it reaches as its alpha.
class LampMap {
public:
    LampMap();

    /// Bakes the picture anew when the scene's lamps have changed.
    void Update();
    bool IsEmpty() const { return mPools.empty(); }
    /// False when no lamp's light can reach into the box, nor the map's smoothing carry any there.
    bool Reaches(const Extent& box) const;
    /// Hands the map to the program in use.
    void Apply(const gl::Program& program) const;

private:
    struct Pool {
        Vec3 Position;
        Vec3 Light;
        float Radius;

        bool operator==(const Pool&) const = default;
    };

    void Bake();

    std::vector<Pool> mPools;
    gl::Texture mLight;
    Vec4 mToMap{0};
    /// The ground that the map covers, along x and z.
    Vec2 mArea{0};
};

} // namespace stillpoint
