#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace stillpoint {

class Text;

/// One line of text that rises for a moment and removes itself.
class TipCanvas : public Component {
public:
    /// The widget that rises.
    Ref<Object> TipObject;
    Ref<Text> TipText;

    void SetText(const std::string& text);

    void OnFrame() override;

private:
    /// Real seconds left.
    float mTimer = 1.5f;
};

} // namespace stillpoint
