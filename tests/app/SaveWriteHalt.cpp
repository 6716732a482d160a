/*
 * Puts a wrapper around SQLite's default file layer that counts writes and flushes of write-ahead
 * logs and stops the process at a chosen one. WatchSaveWrites has to run before the save is
 * opened, since an open file keeps the methods it got.
 */
#include "app/SaveWriteHalt.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace stillpoint {
namespace {

sqlite3_vfs* disk = nullptr;
sqlite3_vfs watchingDisk;
const sqlite3_io_methods* logMethods = nullptr;
sqlite3_io_methods watchedLogMethods;

int stepsLeft = 0;
std::optional<std::string> haltNote;

void Step() {
    // With stepsLeft at 2, two operations pass and the third halts before it reaches the disk.
    // Nothing is counted while no note is set.
    if (haltNote && stepsLeft-- == 0) HaltHere(*haltNote);
}

int WriteLog(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
    Step();
    return logMethods->xWrite(file, data, bytes, offset);
}

int FlushLog(sqlite3_file* file, int flags) {
    Step();
    return logMethods->xSync(file, flags);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    const int result = disk->xOpen(disk, name, file, flags, openedFlags);
    // Other files, the database itself among them, keep their own methods and are not counted.
    if (result != SQLITE_OK || !(flags & SQLITE_OPEN_WAL) || !file->pMethods) return result;
    if (!logMethods) {
        logMethods = file->pMethods;
        watchedLogMethods = *logMethods;
        watchedLogMethods.xWrite = WriteLog;
        watchedLogMethods.xSync = FlushLog;
    }
    file->pMethods = &watchedLogMethods;
    return result;
}

} // namespace

void WatchSaveWrites() {
    disk = sqlite3_vfs_find(nullptr);
    watchingDisk = *disk;
    watchingDisk.zName = "watched";
    watchingDisk.xOpen = Open;
    // The 1 makes this the default layer, so that saves opened without naming one go through it.
    sqlite3_vfs_register(&watchingDisk, 1);
}

void HaltAtSaveStep(int step, std::string note) {
    stepsLeft = step;
    haltNote = std::move(note);
}

bool CallOffHalt() {
    const bool pending = haltNote.has_value();
    haltNote.reset();
    return pending;
}

void HaltHere(const std::string& note) {
    std::printf("%s\n", note.c_str());
    std::fflush(stdout);
    for (;;) pause();
}

} // namespace stillpoint
