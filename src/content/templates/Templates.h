#pragma once

namespace stillpoint::templates {

/// Adds the weapons, enemies, boss, barrels and the defeat effect to the catalogue.
void Register();

} // namespace stillpoint::templates
