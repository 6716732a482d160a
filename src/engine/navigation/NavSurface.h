#pragma once

#include <memory>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// Gives the scene its navigation mesh. A scene has at most one.
class NavSurface : public Component {
public:
    explicit NavSurface(std::shared_ptr<const NavMesh> mesh);
    ~NavSurface() override;

    const NavMesh& Mesh() const { return *mMesh; }

    /// Moves the scene's agents; the engine calls this in every frame.
    void Step(float seconds);

private:
    class Crowd;

    std::shared_ptr<const NavMesh> mMesh;
    std::unique_ptr<Crowd> mCrowd;
};

} // namespace stillpoint
