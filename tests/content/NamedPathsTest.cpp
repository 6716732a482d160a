/*
 * Finds asset paths by reading the source files as text and checks that each of them leads to
 * something. WrittenPaths collects the literals under one folder, and the tests add the paths that
 * are put together from the game tables. Templates are then instantiated, pictures drawn and sound
 * clips loaded. Each test first asserts that one known path was found, since a scan that finds
 * nothing would let its loop pass unnoticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Picture.h"
#include "support/TestGame.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

namespace fs = std::filesystem;

/// The paths under `folder` that the sources write out in full.
std::set<std::string> WrittenPaths(const std::string& folder) {
    // A set, so a path written in several places is tested once. The text is not parsed, so a
    // quoted path in a comment counts too.
    std::set<std::string> paths;
    const std::string opening = '"' + folder + '/';
    for (const auto& file : fs::recursive_directory_iterator(AssetPath("../src"))) {
        if (!file.is_regular_file()) continue;
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            for (std::size_t at = line.find(opening); at != line.npos; at = line.find(opening, at + 1)) {
                const std::size_t end = line.find('"', at + 1);
                // Leaves out both quotes. In Play("Audio/you_win") the quotes are at 5 and 19,
                // which gives the 13 characters from 6 on.
                const std::string path = line.substr(at + 1, end - at - 1);
                // Literals that end in a slash, hold a format brace or a dot, or are followed by a
                // plus sign are not whole paths to look up.
                const bool isPart =
                    path.ends_with('/') || path.find_first_of("{.") != path.npos || line.compare(end, 3, "\" +") == 0;
                if (!isPart) paths.insert(path);
            }
        }
    }
    return paths;
}

TEST(NamedPaths, EveryTemplateAndScreenBuildsWithAllItsPictures) {
    std::set<std::string> paths = WrittenPaths("Prefabs");
    ASSERT_TRUE(paths.contains("Prefabs/HelpCanvas"));
    // The sources build these names from table keys, so the scan cannot find them whole.
    for (const auto& [key, coins] : GameData::WeaponCoin) paths.insert("Prefabs/" + key);
    paths.erase("Prefabs/Weapon0"); // Fists are no object.
    for (const char look : {'1', '2', '3'}) paths.insert(std::string("Prefabs/Enemy/EnemyGunRed_") + look);

    TestGame game;
    game.Boot();
    for (const std::string& path : paths) {
        const Object* object = Scene::Get().Instantiate(path);
        EXPECT_TRUE(object && !object->AllInChildren<Component>().empty()) << path;
    }
    SceneLoader::Get().Load("0100");
    SceneLoader::Get().Step();
    // Screens put many paths together as they are built, and say when one leads nowhere.
    EXPECT_EQ(game.Logged->Count("is missing"), 0);
}

TEST(NamedPaths, EveryPictureShowsSomething) {
    std::set<std::string> paths;
    for (const auto& folder : fs::directory_iterator(AssetPath("pictures"))) {
        // The name of each entry in the pictures folder serves as the first part of the paths to
        // search for.
        paths.merge(WrittenPaths(folder.path().filename()));
    }
    ASSERT_TRUE(paths.contains("Images/jinbidui"));
    for (const auto& [key, coins] : GameData::WeaponCoin) paths.insert("Images/Weapon/" + key);
    for (const auto& [key, price] : GameData::CoinUnlockItem) paths.insert("Images/Weapon/" + key);
    for (const CountryEntry& country : GameData::CountryList)
        paths.insert("Images/Country/" + std::string(country.Code));

    const TestGame game;
    for (const std::string& path : paths) {
        const PicturePtr picture = LoadPicture(path);
        // The greatest byte of all channels is taken, so only a picture that is both black and
        // fully clear throughout fails.
        EXPECT_TRUE(picture && std::ranges::max(picture->Pixels(0.5f)->Pixels) > 0) << path;
    }
}

TEST(NamedPaths, EveryClipIsThere) {
    const std::set<std::string> paths = WrittenPaths("Audio");
    ASSERT_TRUE(paths.contains("Audio/you_win"));

    const TestGame game;
    for (const std::string& path : paths) EXPECT_TRUE(Catalogue::Get().Load<SoundClip>(path)) << path;
}

} // namespace
} // namespace stillpoint
