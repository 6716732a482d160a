/*
 * Wraps a uniquely named folder whose files are read and written whole, as raw bytes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace stillpoint {

TempFolder::TempFolder() : mPath(std::filesystem::temp_directory_path() / "stillpoint-XXXXXX") {
    // mkdtemp replaces the X's in place, so mPath holds the real name afterwards.
    if (!mkdtemp(mPath.data())) Fail("Cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
    std::ofstream(PathOf(name), std::ios::binary) << content;
    return PathOf(name);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace stillpoint
