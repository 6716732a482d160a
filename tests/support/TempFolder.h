#pragma once

#include <string>

namespace stillpoint {

/// A new, empty folder that goes with everything in it when this does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return mPath; }
    std::string PathOf(const std::string& name) const { return mPath + '/' + name; }
    /// Returns the file's path.
    std::string Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;

private:
    std::string mPath;
};

} // namespace stillpoint
