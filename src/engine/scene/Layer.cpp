/*
 * Numbers layer names in the order of their first use, in one list for the whole program, with
 * "Default" as 0.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace stillpoint {

Layer::Layer(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    mIndex = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A LayerMask has only bits 0 to 31.
    if (mIndex == kMost) Fail("Too many layers");
    if (mIndex == std::ssize(names)) names.emplace_back(name);
}

} // namespace stillpoint
