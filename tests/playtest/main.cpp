/*
 * Runs the playtest command that the first word of the command line names, and ends with its
 * result as the exit code, with 1 after an exception, or with 2 and the usage text if no command
 * fits.
 */
#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "platform/Allocator.h"
#include "playtest/Commands.h"

namespace stillpoint::playtest {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Command {
    std::string_view Name;
    std::string_view Summary;
    int (*Run)(const Options&);
};

// Both the lookup in Run and the usage text read this table, so a new command needs only its
// function and a row here.
constexpr Command kCommands[]{
    {"levels", "[FILTER]: let the bot win every layout whose name contains FILTER", Levels},
    {"campaign", "let the bot play from an empty save to the end", Campaign},
    {"tables", "print the level tables as JSON", Tables},
    {"shots", "DIR [FILTER]: draw the pictures whose names contain FILTER into DIR", Shots},
    {"bench", "measure frames, loads, the start and memory; the last line is JSON", Bench},
    {"monkey", "throw random input at the game for --frames N, and check that nothing breaks", Monkey},
};

int PrintUsage() {
    fmt::print(stderr, "usage: playtest COMMAND [ARGUMENT...] [--seed N] [--frames N] [--size WxH]\n");
    for (const Command& command : kCommands) {
        fmt::print(stderr, "  {:10}{}\n", command.Name, command.Summary);
    }
    return kBadUsage;
}

int Run(std::span<const std::string_view> words) {
    if (words.empty()) {
        return PrintUsage();
    }
    const Command* command = std::ranges::find(kCommands, words.front(), &Command::Name);
    if (command == std::end(kCommands)) {
        return PrintUsage();
    }
    try {
        // The options are parsed inside the try as well, so an exception from there also prints
        // the command's name and ends with kFailed.
        return command->Run(ParseOptions(words.subspan(1)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest {}: {}\n", command->Name, error.what());
        return kFailed;
    }
}

} // namespace
} // namespace stillpoint::playtest

int main(int argc, char** argv) {
    // Comes first, before the vector of words allocates.
    stillpoint::TuneAllocator();
    return stillpoint::playtest::Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
