#pragma once

#include <string_view>

#include "content/sounds/kit/Voices.h"

namespace stillpoint::sounds {

/// Plays a score on one voice, each note ringing for `ring` seconds. Every word of the score lasts `step` seconds and
/// is a note ("C4" is middle C; "F#5", "Bb3"), a chord ("C4+E4+G4") or a rest ("."). Bar lines ("|") take no time.
Signal Tune(Voice voice, float step, float ring, std::string_view score);

/// One voice's line in a piece of music: a Tune that comes in at a time and at a gain.
struct Part {
    float At;
    float Gain;
    Voice Sound;
    float Step;
    float Ring;
    std::string_view Score;
};

/// Plays a part straight into a mix, which is much quicker for a long piece than making each part on its own.
void AddTune(Signal& mix, const Part& part);

} // namespace stillpoint::sounds
