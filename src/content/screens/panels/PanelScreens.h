#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::screens {

/// Creates the menu scene's GameMenu, which has the settings panel alone.
void BuildMenuSettings();
/// Makes `root` a level's GameMenu, with all six panels.
void BuildLevelPanels(Object& root);

// Each of these builds a panel on an empty widget that fills the screen.

void BuildSettingsPanel(Object& panel, bool inLevel);
void BuildWinPanel(Object& panel);
void BuildContinuePanel(Object& panel);
void BuildFailPanel(Object& panel);
void BuildBuffPanel(Object& panel);
void BuildTrialPanel(Object& panel);

void BuildCountryRow(Object& root);

} // namespace stillpoint::screens
