#pragma once

namespace stillpoint {
class Catalogue;
}

namespace stillpoint::screens {

/// Creates all that lies over a level: the HUD, the hit flash, the stick, the look control and the panels.
void BuildLevelInterface();

/// Registers the templates of the tutorial's cards and of the country list's rows.
void RegisterLevelScreens(Catalogue& catalogue);

} // namespace stillpoint::screens
