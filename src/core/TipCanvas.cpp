#include "core/TipCanvas.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace stillpoint {
namespace {

/// Design units a frame, whatever the time scale.
constexpr float kRise = 0.5f;

} // namespace

void TipCanvas::SetText(const std::string& text) {
    TipText->Value = text;
}

void TipCanvas::OnFrame() {
    TipObject->Get<Widget>()->Offset.y += kRise;
    mTimer -= Time::Get().RealDelta();
    if (mTimer <= 0) Owner().Destroy();
}

} // namespace stillpoint
