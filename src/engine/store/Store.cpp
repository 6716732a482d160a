#include "engine/store/Store.h"

#include "engine/FaultLines.h"
#include "engine/Log.h"
#include "engine/store/SaveFile.h"

namespace stillpoint {
namespace {

/// About a second, so that a failing disk does not slow down every frame.
constexpr int kCommitsBetweenRetries = 30;

template <class T>
T ValueOr(const StoreValues& values, const std::string& key, const T& fallback) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

Store::Store(const std::string& path) : mFile(std::make_unique<SaveFile>(path)) {
    if (auto saved = mFile->Read()) {
        mValues = std::move(*saved);
        // What could be read of a file set aside goes into the fresh one at once.
        if (mFile->WasSetAside()) {
            for (const auto& [key, value] : mValues) mUnsaved.insert(key);
        }
        Save();
    } else {
        // Saving a fresh start would overwrite progress that may still be in there.
        Log(faults::kUnreadableSave, path, mFile->Problem());
        mFile = nullptr;
    }
}

Store::~Store() {
    Save();
}

int Store::GetInt(const std::string& key, int fallback) const {
    return ValueOr(mValues, key, fallback);
}

std::string Store::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(mValues, key, fallback);
}

void Store::Set(const std::string& key, StoreValue value) {
    const auto entry = mValues.find(key);
    if (entry != mValues.end() && entry->second == value) return;
    mValues[key] = std::move(value);
    mUnsaved.insert(key);
}

void Store::Commit() {
    if (mFailing && --mCommitsUntilRetry > 0) return;
    Save();
}

void Store::Save() {
    if (!mFile || mUnsaved.empty()) return;
    StoreValues changes;
    for (const std::string& key : mUnsaved) changes[key] = mValues[key];

    const bool written = mFile->Write(changes);
    if (written) mUnsaved.clear();
    if (written && mFailing) Log("The save file {} can be written again.", mFile->Path());
    if (!written && !mFailing) {
        Log(faults::kUnwritableSave, mFile->Path(), mFile->Problem());
    }
    mFailing = !written;
    mCommitsUntilRetry = kCommitsBetweenRetries;
}

} // namespace stillpoint
