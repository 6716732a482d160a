#pragma once

#include <optional>
#include <string>

#include "engine/store/Store.h"

struct sqlite3;

namespace stillpoint {

/// The database file behind the store.
class SaveFile {
public:
    explicit SaveFile(std::string path) : mPath(std::move(path)) {}
    ~SaveFile() { Close(); }
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Everything saved: nothing for a new file, or for a damaged one, which is renamed. None when a file is there
    /// that can be neither read nor set aside.
    std::optional<StoreValues> Read();
    /// Writes all the values or none of them.
    bool Write(const StoreValues& changes);

    const std::string& Path() const { return mPath; }
    /// Why the last Read or Write failed.
    const std::string& Problem() const { return mProblem; }

private:
    // These throw Failure.
    void Open(const std::string& address, int flags);
    void OpenForWriting();
    void RequireWritable() const;
    StoreValues ReadSomehow();
    StoreValues ReadAll(const std::string& address, int flags);
    void Execute(const char* sql);

    bool SetAside();
    void Close();

    std::string mPath;
    std::string mProblem;
    sqlite3* mDatabase = nullptr;
};

} // namespace stillpoint
