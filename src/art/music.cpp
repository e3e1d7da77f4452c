/*
 * Synthesises a looping piece of music on demand. The score is arranged into a flat list of
 * decaying sine waves once, on the first call for samples; that list and a sine table are then
 * only read. Each request names a position and a buffer: render folds the position into the loop
 * and cuts the buffer where the loop ends, and mix adds up the waves that sound in each piece.
 * Nothing else carries over between calls, so positions may come in any order.
 */
#include "art/music.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace art {
namespace {

constexpr int sample_rate = 22050;
// Multiplied before it is divided, which gives exactly 7938 samples, or 0.36 seconds. Two quavers
// make a beat.
constexpr int quaver = sample_rate * 9 / 25;  // About 83 beats a minute.
constexpr int quavers_per_bar = 6;

/// Pitches are MIDI numbers.
enum Pitch : std::uint8_t {
    // Strikes no note; the last one rings on for as long as its voice lets it.
    Held = 0,
    A4 = 69,
    Bb4,
    C5 = 72,
    Cs5,
    D5,
    E5 = 76,
    F5,
    G5 = 79,
    A5 = 81,
    Bb5,
    C6 = 84,
    D6 = 86
};

struct Chord {
    int root;   ///< In the bass.
    int third;  ///< Semitones above the root.
};
constexpr Chord F{41, 4}, Gm{43, 3}, Am{45, 3}, A{45, 4}, Bb{46, 4}, C{48, 4}, Dm{50, 3};

struct Bar {
    Chord chord;
    Pitch melody[quavers_per_bar];
};
constexpr Pitch o = Held;

// clang-format off
constexpr Bar score[] = {
    {F,  {A4, o, C5, o, F5, o}},   {Am, {E5, o, o, D5, C5, o}},   {Bb, {D5, o, F5, o, Bb5, o}},  {F,  {A5, o, o, o, o, o}},
    {Gm, {G5, o, o, F5, D5, o}},   {Dm, {F5, o, o, E5, D5, o}},   {Bb, {Bb4, o, D5, o, F5, o}},  {C,  {E5, o, o, o, C5, o}},

    {F,  {A4, o, C5, o, F5, o}},   {Am, {E5, o, o, G5, A5, o}},   {Bb, {Bb5, o, A5, G5, F5, o}}, {F,  {A5, o, o, o, C5, o}},
    {Gm, {D5, o, G5, o, Bb5, o}},  {C,  {G5, o, o, F5, E5, o}},   {F,  {F5, o, o, o, o, o}},     {A,  {o, o, Cs5, o, E5, o}},

    {Dm, {F5, o, o, G5, A5, o}},   {Am, {C6, o, o, o, A5, o}},    {Bb, {D6, o, o, C6, Bb5, o}},  {F,  {A5, o, o, o, F5, o}},
    {Gm, {G5, o, o, A5, Bb5, o}},  {Dm, {A5, o, F5, o, D5, o}},   {Gm, {Bb4, o, D5, o, G5, F5}}, {C,  {E5, o, o, o, o, o}},

    {F,  {A4, o, C5, o, F5, G5}},  {Am, {A5, o, o, G5, E5, o}},   {Bb, {F5, o, Bb5, o, D6, o}},  {F,  {C6, o, o, o, A5, o}},
    {Gm, {Bb5, o, o, A5, G5, o}},  {C,  {C5, o, E5, o, G5, o}},   {F,  {F5, o, o, o, o, o}},     {C,  {o, o, o, o, o, o}},
};
// clang-format on

constexpr int loop_length = std::size(score) * quavers_per_bar * quaver;

/// One sine that swells, dies away, and ends at exactly zero, so that no note clicks.
struct Partial {
    int start;
    int length;
    float attack;  ///< In samples.
    float level;
    // The part of a cycle covered per sample, scaled so that 2 to the power of 32 is a full cycle.
    std::uint32_t phase_step;
};

struct Voice {
    float seconds;
    float attack_seconds;
    std::array<float, 4> harmonics;  ///< The level of each; the higher ones die sooner.
};
constexpr Voice music_box{2.6F, 0.005F, {0.2F, 0.045F, 0, 0.025F}};
constexpr Voice harp{1.7F, 0.008F, {0.085F, 0.04F, 0.016F, 0}};
constexpr Voice bass{3, 0.02F, {0.11F, 0.08F, 0.03F, 0}};
constexpr Voice strings{4.2F, 1.1F, {0.07F, 0, 0, 0}};

std::vector<Partial> arrange() {
    std::vector<Partial> partials;
    const auto play = [&](const Voice& voice, int pitch, int start, float loudness) {
        const double cycles_per_sample = 440 * std::exp2((pitch - 69) / 12.0) / sample_rate;
        for (int overtone = 0; const float level : voice.harmonics) {
            // Uses the count from 0, so the fundamental keeps the full time and the fourth
            // harmonic of the music box gets 2.6 / 3.1, about 0.84 seconds. The increment must
            // come after this line and before the frequency, which needs the count from 1.
            const int length = static_cast<int>(voice.seconds * sample_rate / (1 + 0.7F * overtone));
            ++overtone;
            if (level > 0)
                partials.push_back({start % loop_length, length, voice.attack_seconds * sample_rate, level * loudness,
                                    static_cast<std::uint32_t>(std::ldexp(cycles_per_sample * overtone, 32))});
        }
    };
    for (int time = 0; const auto& [chord, melody] : score) {
        play(bass, chord.root, time, 1);
        play(strings, chord.root + 12 + chord.third, time, 1);
        play(strings, chord.root + 19, time, 1);
        const int arpeggio[] = {12, 7, 12 + chord.third, 19, 12 + chord.third, 12};
        // Advances the time of the outer loop, which has no step of its own.
        for (int step = 0; step < quavers_per_bar; ++step, time += quaver) {
            play(harp, chord.root + arpeggio[step], time, step % 2 ? 0.7F : 0.95F);
            if (melody[step] == Held)
                continue;
            play(music_box, melody[step], time, step == 0 ? 1 : 0.82F);
            play(music_box, melody[step], time + quaver * 3 / 2, 0.16F);  // An echo gives the room some size.
        }
    }
    return partials;
}

constexpr int sine_bits = 13;

std::vector<float> sine_table() {
    std::vector<float> table(1 << sine_bits);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / table.size()));
    return table;
}

/// Mixes a piece that lies within one pass of the loop.
void mix(int first, std::span<float> samples) {
    static const std::vector<Partial> partials = arrange();
    static const std::vector<float> sine = sine_table();
    const int last = first + static_cast<int>(samples.size());
    for (const Partial& partial : partials) {
        const float rise = 1 / partial.attack;
        const float fall = 1.F / partial.length;
        // The last notes of the previous pass ring on into this one.
        for (const int start : {partial.start - loop_length, partial.start}) {
            // Looking back one pass suffices while every note is shorter than the loop: the
            // longest lasts 4.2 seconds, the loop about 69. A wave that starts after the piece
            // gives an end of zero or less, and the inner loop is skipped.
            const int end = std::min(last - start, partial.length);
            for (int age = std::max(first - start, 0); age < end; ++age) {
                const float left = 1 - age * fall;
                const float envelope = std::min(age * rise, 1.F) * left * left * left;
                // Unsigned overflow drops whole cycles, which leaves the phase intact. Its top 13
                // bits then pick one of the 8192 table entries.
                const std::uint32_t phase = static_cast<std::uint32_t>(age) * partial.phase_step;
                samples[start + age - first] += partial.level * envelope * sine[phase >> (32 - sine_bits)];
            }
        }
    }
}

void render(int first, std::span<float> samples) {
    std::ranges::fill(samples, 0.F);
    // The second modulo serves negative positions: -1 becomes the last sample of the loop. Each
    // further piece starts at 0, so a buffer may span several passes.
    for (first = (first % loop_length + loop_length) % loop_length; !samples.empty(); first = 0) {
        const std::size_t count = std::min<std::size_t>(samples.size(), loop_length - first);
        mix(first, samples.first(count));
        samples = samples.subspan(count);
    }
}

}  // namespace

engine::Clip main_theme() {
    return {sample_rate, loop_length, render};
}

}  // namespace art
