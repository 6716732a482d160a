#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::screens {

// How far across the controls are. They keep to the corners, so that even a 4:3 screen shows the hands between them.
constexpr float kStickSize = 184;
constexpr float kAttackButtonSize = 156;
constexpr float kThrowButtonSize = 108;

/// Adds HUDCanvas to a canvas, with its widgets in the child "Display".
void BuildHud(Object& canvas);
/// The stick and the two action buttons.
void AddControls(Object& parent);
void BuildHitFlash(Object& root);
void BuildTutorialCards(Object& root);

} // namespace stillpoint::screens
