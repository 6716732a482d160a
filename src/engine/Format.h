#pragma once

// Texts made from patterns, for the screen and the log. The formatting library shows through this header, as GLM does
// through engine/math/: a pattern is checked against its values as it compiles, which takes its templates here.
#include <fmt/core.h>
