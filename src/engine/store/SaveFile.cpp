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

    int Kind() const { return Code & 0xFF; }
    /// A plain error means that the table has another shape than ours.
    bool IsDamage() const { return Kind() == SQLITE_NOTADB || Kind() == SQLITE_CORRUPT || Kind() == SQLITE_ERROR; }
    /// Also the faults that only writing finds: a constraint or a type that the file imposes. All else lies in the
    /// disk, a lock or the rights on the file or its folder, which setting the file aside would not mend.
    bool IsFileFault() const {
        return IsDamage() || Kind() == SQLITE_CONSTRAINT || Kind() == SQLITE_MISMATCH || Kind() == SQLITE_TOOBIG;
    }
    bool IsLock() const { return Kind() == SQLITE_BUSY || Kind() == SQLITE_LOCKED; }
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

/// Keeps every row up to the end, or up to a failure, which it returns.
std::optional<Failure> ReadRows(sqlite3* database, const char* sql, StoreValues& values) {
    try {
        for (Statement rows(database, sql); rows.Step();) {
            if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
        }
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure;
    }
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The file is there, but this user may not use it in that way (R_OK or W_OK).
bool IsForbidden(const std::string& path, int use) {
    return Exists(path) && faccessat(AT_FDCWD, path.c_str(), use, AT_EACCESS) != 0;
}

/// Another connection may be using the file, or a crash has left its newest changes beside it.
bool HasSideFiles(const std::string& path) {
    return Exists(path + "-wal") || Exists(path + "-shm") || Exists(path + "-journal");
}

/// Opens the file without its side files, which a full disk or a read-only folder has no room for.
std::string UnchangingAddress(const std::string& path) {
    std::string address = "file:";
    for (const unsigned char letter : path) address += fmt::format("%{:02X}", letter);
    return address + "?immutable=1";
}

} // namespace

std::optional<StoreValues> SaveFile::Read() {
    std::error_code unknown;
    const fs::file_status status = fs::status(mPath, unknown);
    if (status.type() == fs::file_type::not_found) return StoreValues{};
    if (status.type() != fs::file_type::regular) {
        // A named pipe or a device would hold start-up for ever, or take side files beside it.
        mProblem = unknown ? unknown.message() : "it is not a regular file";
        return std::nullopt;
    }

    StoreValues values;
    try {
        ReadChecked(values);
    } catch (const Failure& failure) {
        GiveUp(failure.Code);
        if ((failure.IsDamage() || IsForbidden(mPath, R_OK)) && SetAside()) return values;
        return std::nullopt;
    }
    try {
        ProveWritable();
    } catch (const Failure& failure) {
        GiveUp(failure.Code);
        // Another program may be saving in it, which a fresh run must not overwrite.
        if (failure.IsLock()) return std::nullopt;
        // Else a full disk or the rights may change during play, and each write tries again.
        if (failure.IsFileFault()) SetAside();
    }
    return values;
}

// A damaged file must stay exactly as it was found, so it is read without side files unless they are there already.
void SaveFile::ReadChecked(StoreValues& values) {
    if (HasSideFiles(mPath)) {
        Open(mPath, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(mDatabase, kReadPatienceMs);
        sqlite3_db_config(mDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    } else {
        Open(UnchangingAddress(mPath), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    if (Statement(mDatabase, "SELECT 1 FROM sqlite_master WHERE name = 'store'").Step()) {
        if (const auto failure = ReadRows(mDatabase, "SELECT key, value FROM store", values)) {
            // A damaged page stops the reading; the values beyond it are read from the other end.
            ReadRows(mDatabase, "SELECT key, value FROM store ORDER BY rowid DESC", values);
            throw *failure;
        }
    }
    {
        // A statement still open would keep the connection from closing.
        Statement check(mDatabase, "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok") throw Failure{SQLITE_CORRUPT};
    }
    sqlite3_db_config(mDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Close();
}

// Rewriting every value and undoing it fails where the saves of play would: on a damaged page, a view in the place of
// the table, a full disk, a lock or the lack of a right.
void SaveFile::ProveWritable() {
    RequireWritable();
    Open(mPath, SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(mDatabase, kReadPatienceMs);
    Prepare();
    Execute("BEGIN IMMEDIATE; INSERT OR REPLACE INTO store(key, value) SELECT key, value FROM store; ROLLBACK");
    sqlite3_busy_timeout(mDatabase, 0);
}

// Opening a read-only file would leave read-only side files, which block saving even once the file allows it.
void SaveFile::RequireWritable() const {
    if (IsForbidden(mPath, W_OK)) throw Failure{SQLITE_READONLY};
}

void SaveFile::GiveUp(int code) {
    Close();
    mProblem = sqlite3_errstr(code);
}

bool SaveFile::SetAside() {
    std::string target = mPath + ".damaged";
    while (Exists(target)) target += ".damaged";

    std::error_code error;
    fs::rename(mPath, target, error);
    if (error) return false;
    for (const char* sideFile : {"-wal", "-shm"}) fs::rename(mPath + sideFile, target + sideFile, error);
    Log(faults::kDamagedSave, mProblem, target);
    mSetAside = true;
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
        // This rolls back, and lets the next try see the file's permissions anew.
        GiveUp(failure.Code);
        return false;
    }
}

void SaveFile::OpenForWriting() {
    RequireWritable();
    std::error_code ignored;
    fs::create_directories(fs::path(mPath).parent_path(), ignored);
    Open(mPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Prepare();
}

void SaveFile::Prepare() {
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
