#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace stillpoint {

/// Blows up a level's barrels.
class Boom : public Component {
public:
    static inline Ref<Boom> instance;

    void OnStart() override { _Init(); }

    /// Kills the ordinary enemies near the barrel, sets off the barrels there and throws loose things about.
    void Trigger(Object& obj);

    /// May be empty.
    Template BoomParticlePrefab;

private:
    void _Init();
    void Blast(Collider& collider, Vec3 center);

    /// The barrels that have gone off.
    std::vector<Ref<Object>> mSkipObject;
    bool _IsInit = false;
};

} // namespace stillpoint
