#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::screens {

/// Adds HUDCanvas to a canvas, with its widgets in the child "Display".
void BuildHud(Object& canvas);
/// The stick and the two action buttons.
void AddControls(Object& parent);
void BuildHitFlash(Object& root);
void BuildTutorialCards(Object& root);

} // namespace stillpoint::screens
