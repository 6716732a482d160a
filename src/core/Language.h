#pragma once

#include <string>

namespace stillpoint {

/// The English texts that are looked up by key: level goals, warehouse titles, item names and upgrade descriptions.
class Language {
public:
    /// "" for an unknown key.
    static std::string Get(const std::string& key);
};

} // namespace stillpoint
