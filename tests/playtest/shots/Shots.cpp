/*
 * Carries out the `shots` command: an Album is made from the options, and the groups of pictures
 * are run with it one after the other.
 */
#include <filesystem>
#include <stdexcept>

#include "playtest/Commands.h"
#include "playtest/shots/Album.h"
#include "support/Screenshot.h"

namespace stillpoint::playtest {

Album::Album(const Options& options) : mOptions(options) {
    // The first argument is the folder and the second, if there is one, the filter. Without it the
    // filter stays empty, which every name contains, so all pictures are wanted.
    if (options.Arguments.empty()) throw std::invalid_argument("Name the folder for the pictures");
    std::filesystem::create_directories(options.Arguments[0]);
    if (options.Arguments.size() > 1) mFilter = options.Arguments[1];
}

TestGameSetup Album::Setup(TestGameSetup setup) const {
    // Seed and size from the command line replace whatever the caller set; the rest of the setup
    // is kept.
    setup.Seed = mOptions.Seed;
    setup.ScreenSize = {mOptions.Width, mOptions.Height};
    return setup;
}

void Album::Take(const std::string& name) const {
    // Asked here too, so callers may request any picture without checking first.
    if (!Wants(name)) return;
    const std::string path = fmt::format("{}/{}.png", mOptions.Arguments[0], name);
    Screenshot().Save(path);
    fmt::print("{}\n", path);
}

int Shots(const Options& options) {
    const Album album(options);
    ShootArenas(album);
    ShootWeapons(album);
    ShootEnemies(album);
    ShootActions(album);
    ShootLevelScreens(album);
    ShootMenus(album);
    return 0;
}

} // namespace stillpoint::playtest
