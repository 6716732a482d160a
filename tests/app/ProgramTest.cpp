/*
 * Starts the real executable through a shell and judges it by its exit code, its two output
 * streams and the files it leaves. Each test has a temporary folder that serves as working
 * directory, data folder and runtime folder, so relative paths in the options land there. Run
 * blocks until the program ends; its streams are then read from the files out and err, which the
 * next Run overwrites.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/TempFolder.h"

namespace stillpoint {
namespace {

using testing::HasSubstr;

/// Runs the shipped program from a folder of its own, which is also its user's data folder, without display or sound.
class Program : public testing::Test {
protected:
    /// Returns the exit code. `meanwhile` is a shell command that knows the program as $!.
    int Run(const std::string& options, const std::string& environment = "", const std::string& meanwhile = "true") {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stillpoint";
        // The program runs in the background, so that the meanwhile command can signal it, and the
        // final wait hands its exit code to the shell. The environment text comes after the fixed
        // assignments and can therefore override them, even with a second env.
        const std::string command = fmt::format(
            "cd '{0}'; env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' "
            "ALSOFT_DRIVERS=none {1} '{2}' {3} >out 2>err & {4}; wait $!",
            mFolder.Path(), environment, program.string(), options, meanwhile);
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }

    void ExpectOneLine(const std::string& text) const {
        const std::string error = mFolder.Read("err");
        EXPECT_THAT(error, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
    }

    TempFolder mFolder;
};

TEST_F(Program, HelpNamesEveryOption) {
    EXPECT_EQ(Run("--help"), 0);
    for (const char* option : {"--size", "--save", "--settings"}) EXPECT_THAT(mFolder.Read("out"), HasSubstr(option));
}

TEST_F(Program, ABadOptionIsNamedInOneLine) {
    for (const std::string options :
         {"--fast", "level1", "--size", "--size 800", "--size 800x", "--size 0x0", "--size -800x600",
          "--size 800x600px", "--size 99999999999x600", "--save ''", "--settings --help"}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(Run(options), 2);
        // For "--size 800x" the message has to contain "--size"; without a space, find gives npos
        // and the whole text is expected.
        ExpectOneLine(options.substr(0, options.find(' ')));
    }
}

TEST_F(Program, ShowsABadArgumentShortAndWithItsControlCodesSpelledOut) {
    // The second argument holds an escape byte, a literal \x9 and the two bytes of U+009B. Control
    // codes appear as hex and the literal backslash is doubled, so the two can't be confused,
    // while the letters stay readable.
    const struct {
        std::string Options;
        const char* Shown;
    } cases[] = {
        {"--" + std::string(120000, 'a'), "aaaa…' (120002 bytes)"},
        {R"x(--size "$(printf '8\033[2J\\x9Ёж\302\233')")x", R"('8\x1B[2J\\x9Ёж\xC2\x9B')"},
    };
    for (const auto& [options, shown] : cases) {
        EXPECT_EQ(Run(options), 2);
        ExpectOneLine(shown);
        EXPECT_LT(mFolder.Read("err").size(), 200u);
    }
}

TEST_F(Program, RefusesToTakeAnythingButAFileForItsSaveOrSettings) {
    ASSERT_EQ(mkfifo(mFolder.PathOf("pipe").c_str(), 0600), 0);
    // A device of its own, where it may make one, so that nothing can appear beside the shared ones.
    if (mknod(mFolder.PathOf("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        std::filesystem::create_symlink("/dev/null", mFolder.PathOf("device"));
    std::filesystem::create_directory(mFolder.PathOf("folder"));

    for (const char* option : {"--save", "--settings"}) {
        for (const auto& [path, kind] :
             {std::pair{"pipe", "a named pipe"}, {"device", "a device"}, {"folder", "a folder"}}) {
            EXPECT_EQ(Run(fmt::format("{} {}", option, path)), 2);
            ExpectOneLine(fmt::format("{} wants a file, and '{}' is {}.", option, path, kind));
        }
    }
    // SQLite would put its journal beside a database it writes to, so this name would betray that
    // the device was used as one.
    EXPECT_FALSE(std::filesystem::exists(mFolder.PathOf("device-journal")));
}

TEST_F(Program, SaysInOneLineThatThereIsNoDisplayOrNoOpenGl) {
    for (const char* environment : {"", "env -u XDG_RUNTIME_DIR"}) {
        EXPECT_EQ(Run("", environment), 1);
        ExpectOneLine("no display");
    }
    EXPECT_EQ(Run("", "SDL_VIDEODRIVER=dummy"), 1);
    ExpectOneLine("OpenGL");
}

TEST_F(Program, SavesWhereItIsToldAndEndsCleanlyOnASignal) {
    const auto playUntilSaved = [&](const std::string& options, const std::string& save, const char* signal) {
        // Polls up to 600 times with 0.1 s between, about a minute, and then sends the signal even
        // without a save, so a missing save becomes a failed check and not an endless wait.
        const std::string stop = fmt::format(
            "for i in $(seq 600); do [ -e {} ] && break; sleep 0.1; done; sleep 0.5; kill -{} $!", save, signal);
        EXPECT_EQ(Run("--size 320x180 " + options, "SDL_VIDEODRIVER=offscreen", stop), 0) << mFolder.Read("err");
        EXPECT_THAT(mFolder.Read(save), testing::StartsWith("SQLite"));
    };
    playUntilSaved("--save mine.db --settings missing.json", "mine.db", "INT");
    EXPECT_THAT(mFolder.Read("err"), HasSubstr("missing.json"));
    playUntilSaved("", "stillpoint/save.db", "TERM");
}

} // namespace
} // namespace stillpoint
