/*
 * Finds assets through Linux's link to the running program, read once, so the working directory
 * does not matter.
 */
#include "engine/Host.h"

#include <filesystem>

namespace stillpoint {

std::string AssetPath(const std::string& name) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

} // namespace stillpoint
