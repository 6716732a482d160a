#pragma once

#include <memory>
#include <string>

#include "services/Settings.h"

namespace stillpoint {

/// A missing or malformed file gives one line in the log and empty settings, with which ads and events are off.
std::unique_ptr<Settings> ReadSettings(const std::string& path);

} // namespace stillpoint
