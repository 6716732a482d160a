#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace stillpoint {

class Image;

/// The overlay that flashes when the player loses a heart.
class PlayerHit : public Component {
public:
    static inline Ref<PlayerHit> instance;

    void OnStart() override { _Init(); }
    void OnFrame() override;

    void SetHeart(int quantity);
    void SetBuffHeart(bool show);

    // Set by the scene

    /// The flash. It is hidden most of the time, so this component must not be on or under it.
    Ref<Object> Tip;
    std::vector<Ref<Image>> HeartImages;
    Ref<Object> BuffHeart;

private:
    void _Init();

    int mQuantity = 0;
    float mTimer = 0;
    bool _IsInit = false;
};

} // namespace stillpoint
