#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/System.h"

namespace stillpoint {

class SaveFile;

using StoreValue = std::variant<int, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

/// The device's saved ints and strings by key. A missing value, or one of the other type, reads as the fallback.
class Store : public System<Store> {
public:
    /// Reads the file, or makes it. A damaged one is set aside. The path ":memory:" keeps nothing.
    explicit Store(const std::string& path);
    ~Store();

    bool Has(const std::string& key) const { return mValues.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Set(const std::string& key, StoreValue value);

    /// Saves all changes since the last commit, or none of them; what fails is tried again. The engine commits in
    /// every frame, so that a purchase never takes the coins without giving the item.
    void Commit();

private:
    void Save();

    std::unique_ptr<SaveFile> mFile;
    StoreValues mValues;
    std::set<std::string> mUnsaved;
    bool mFailing = false;
    int mCommitsUntilRetry = 0;
};

} // namespace stillpoint
