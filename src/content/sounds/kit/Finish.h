#pragma once

#include "content/sounds/kit/Signal.h"

namespace stillpoint::sounds {

/// How loud the loudest fifth of a second of a finished clip is on a phone's speaker.
enum class Loudness { Faint, Soft, Normal, Loud };

/// Makes a clip that starts and ends in silence, at a set loudness and never clipping.
SoundClip OneShot(Signal signal, Loudness loudness = Loudness::Normal);
/// Makes a clip of `seconds` that repeats without a seam: what rings on past the end is heard under the beginning.
SoundClip Loop(Signal signal, float seconds, Loudness loudness);

} // namespace stillpoint::sounds
