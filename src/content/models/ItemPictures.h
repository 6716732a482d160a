#pragma once

namespace stillpoint {
class Catalogue;
}

namespace stillpoint::models {

/// Registers "Images/Weapon/" + key for every item. Each is drawn from the item's model when it is first loaded.
void AddItemPictures(Catalogue& catalogue);

} // namespace stillpoint::models
