#pragma once

namespace stillpoint {

class Catalogue;

/// Adds every scene, template and medium of the game. Nothing is built until it is loaded.
void RegisterContent(Catalogue& catalogue);

} // namespace stillpoint
