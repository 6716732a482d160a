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

    /// Everything saved: nothing for a new file. A damaged file, or one that cannot be written for a fault of its
    /// own, is renamed, and what could be read of it comes back. None when a file is there that cannot be read, or
    /// is held by another program, or is no regular file; the path is then left alone.
    std::optional<StoreValues> Read();
    /// Writes all the values or none of them.
    bool Write(const StoreValues& changes);
    /// Read set the file aside: the values that it gave are not yet in the file at the path.
    bool WasSetAside() const { return mSetAside; }

    const std::string& Path() const { return mPath; }
    /// Why the last Read or Write failed.
    const std::string& Problem() const { return mProblem; }

private:
    // These throw Failure.
    void Open(const std::string& address, int flags);
    void OpenForWriting();
    void Prepare();
    void ProveWritable();
    void RequireWritable() const;
    void ReadChecked(StoreValues& values);
    void Execute(const char* sql);

    /// Closes the file after a failure with that result code.
    void GiveUp(int code);
    bool SetAside();
    void Close();

    std::string mPath;
    std::string mProblem;
    sqlite3* mDatabase = nullptr;
    bool mSetAside = false;
};

} // namespace stillpoint
