/*
 * Turns a written score into sound. AddTune splits the score into words, collects the strokes of
 * each note, and only then calls the voice, once per note name, adding that one sound at every
 * stroke. This is why a long piece with few notes is cheap. Tune does the same into an empty mix.
 */
#include "content/sounds/kit/Tune.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/math/Dice.h"

namespace stillpoint::sounds {
namespace {

/// The notes of a chord follow one another by this many seconds, as the pins of a music box do.
constexpr float kStrum = 0.009f;

// Repeated separators give no empty words. The results are views into `text`, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The place of a letter in `kOctave` is its semitone, the dots being the black keys. "Bb3" is 36 +
// 11 - 1 = 46, which is 11 below concert A, or about 233 Hz.
float Frequency(std::string_view note) {
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(kOctave.find(note[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

} // namespace

void AddTune(Signal& mix, const Part& part) {
    const auto [at, gain, voice, step, ring, score] = part;
    struct Stroke {
        float At;
        float Strength;
    };
    std::map<std::string_view, std::vector<Stroke>> strokesByNote;

    std::vector<std::string_view> words = Split(score, ' ');
    // Bar lines go before the words are counted, since a word's index sets its time.
    std::erase(words, "|");
    Dice touch(score.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == ".") continue;
        float time = at + step * static_cast<float>(i);
        for (std::string_view note : Split(words[i], '+')) {
            // Every other step is a little stronger, and no note is struck exactly like the last.
            strokesByNote[note].push_back({time, (i % 2 == 0 ? 1 : 0.82f) * touch.Float(0.88f, 1)});
            time += kStrum;
        }
    }

    // Names are compared as text, so "F#5" and "Gb5" would be made separately.
    for (const auto& [note, strokes] : strokesByNote) {
        const Signal sound = voice(Frequency(note), ring);
        for (const Stroke& stroke : strokes) mix.Add(stroke.At, gain * stroke.Strength, sound);
    }
}

Signal Tune(Voice voice, float step, float ring, std::string_view score) {
    Signal tune;
    AddTune(tune, {0, 1, voice, step, ring, score});
    return tune;
}

} // namespace stillpoint::sounds
