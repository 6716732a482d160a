#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/FaultLines.h"
#include "engine/Log.h"

namespace stillpoint {
namespace {

namespace fs = std::filesystem;

/// How long start-up waits for another program to let go of the file. Writes never wait: play must go on.
constexpr int kReadPatienceMs = 1000;

struct Failure {
    int Code;

    /// A plain error means that the table has another shape than ours.
    bool IsDamage() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT || Code == SQLITE_ERROR; }
};

int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw Failure{result};
    return result;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &mHandle, nullptr)); }
    ~Statement() { sqlite3_finalize(mHandle); }
    Statement(const Statement&) = delete;

    /// True when there is a row to read.
    bool Step() { return Check(sqlite3_step(mHandle)) == SQLITE_ROW; }
    void Reset() { sqlite3_reset(mHandle); }

    void Bind(int place, int value) { Check(sqlite3_bind_int(mHandle, place, value)); }
    void Bind(int place, const std::string& text) {
        Check(sqlite3_bind_text(mHandle, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mHandle, column));
        return text ? std::string(text, sqlite3_column_bytes(mHandle, column)) : std::string();
    }

    /// None for anything that the store cannot have written.
    std::optional<StoreValue> Value(int column) {
        const int type = sqlite3_column_type(mHandle, column);
        if (type == SQLITE_TEXT) return Text(column);
        const sqlite3_int64 number = sqlite3_column_int64(mHandle, column);
        if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
        return std::nullopt;
    }

private:
    sqlite3_stmt* mHandle = nullptr;
};

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The file is there, but this user may not use it in that way (R_OK or W_OK).
bool IsForbidden(const std::string& path, int use) {
    return Exists(path) && faccessat(AT_FDCWD, path.c_str(), use, AT_EACCESS) != 0;
}

/// After a crash, the newest changes are still in the log beside the file.
bool HasLoggedChanges(const std::string& path) {
    std::error_code missing;
    return fs::file_size(path + "-wal", missing) > 0 && !missing;
}

/// Opens the file without its side files, which a full disk or a read-only folder has no room for.
std::string UnchangingAddress(const std::string& path) {
    std::string address = "file:";
    for (const unsigned char letter : path) address += fmt::format("%{:02X}", letter);
    return address + "?immutable=1";
}

} // namespace

std::optional<StoreValues> SaveFile::Read() {
    if (!Exists(mPath)) return StoreValues{};
    try {
        return ReadSomehow();
    } catch (const Failure& failure) {
        Close();
        mProblem = sqlite3_errstr(failure.Code);
        if ((failure.IsDamage() || IsForbidden(mPath, R_OK)) && SetAside()) return StoreValues{};
        return std::nullopt;
    }
}

StoreValues SaveFile::ReadSomehow() {
    if (HasLoggedChanges(mPath)) return ReadAll(mPath, SQLITE_OPEN_READWRITE);
    try {
        RequireWritable();
        return ReadAll(mPath, SQLITE_OPEN_READWRITE);
    } catch (const Failure& failure) {
        if (failure.IsDamage() || failure.Code == SQLITE_BUSY) throw;
        return ReadAll(UnchangingAddress(mPath), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
}

// Opening a read-only file would leave read-only side files, which block saving even once the file allows it.
void SaveFile::RequireWritable() const {
    if (IsForbidden(mPath, W_OK)) throw Failure{SQLITE_READONLY};
}

StoreValues SaveFile::ReadAll(const std::string& address, int flags) {
    Open(address, flags);
    sqlite3_busy_timeout(mDatabase, kReadPatienceMs);
    // The file may prove damaged, and must then stay exactly as it was found.
    sqlite3_db_config(mDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    StoreValues values;
    if (Statement(mDatabase, "SELECT 1 FROM sqlite_master WHERE name = 'store'").Step()) {
        for (Statement rows(mDatabase, "SELECT key, value FROM store"); rows.Step();) {
            if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
        }
    }
    sqlite3_db_config(mDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Close();
    return values;
}

bool SaveFile::SetAside() {
    std::string target = mPath + ".damaged";
    while (Exists(target)) target += ".damaged";

    std::error_code error;
    fs::rename(mPath, target, error);
    if (error) return false;
    for (const char* sideFile : {"-wal", "-shm"}) fs::rename(mPath + sideFile, target + sideFile, error);
    Log(faults::kDamagedSave, mProblem, target);
    return true;
}

bool SaveFile::Write(const StoreValues& changes) {
    try {
        if (!mDatabase) OpenForWriting();
        Execute("BEGIN IMMEDIATE");
        Statement put(mDatabase, "INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : changes) {
            put.Bind(1, key);
            std::visit([&](const auto& held) { put.Bind(2, held); }, value);
            put.Step();
            put.Reset();
        }
        Execute("COMMIT");
        return true;
    } catch (const Failure& failure) {
        mProblem = sqlite3_errstr(failure.Code);
        // This rolls back, and lets the next try see the file's permissions anew.
        Close();
        return false;
    }
}

void SaveFile::OpenForWriting() {
    RequireWritable();
    std::error_code ignored;
    fs::create_directories(fs::path(mPath).parent_path(), ignored);
    Open(mPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
}

void SaveFile::Open(const std::string& address, int flags) {
    Close();
    Check(sqlite3_open_v2(address.c_str(), &mDatabase, flags, nullptr));
}

void SaveFile::Execute(const char* sql) {
    Check(sqlite3_exec(mDatabase, sql, nullptr, nullptr, nullptr));
}

void SaveFile::Close() {
    sqlite3_close(std::exchange(mDatabase, nullptr));
}

} // namespace stillpoint
