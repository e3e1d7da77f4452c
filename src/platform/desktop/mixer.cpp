/*
 * Mixes the playing voices for the audio thread while the game's thread starts and stops them; the
 * mutex guards the voices they share. `mix` has `add` render each voice, and drops those that have
 * ended.
 */
#include "platform/desktop/mixer.hpp"

namespace platform {

// A voice that is already playing under this number is replaced and starts from the beginning.
void Mixer::play(int voice, const engine::Playback& playback) {
    const std::scoped_lock lock(mutex_);
    if (playback.clip.length > 0 && playback.pitch > 0)
        voices_[voice] = {playback};
    else
        voices_.erase(voice);
}

void Mixer::stop(int voice) {
    const std::scoped_lock lock(mutex_);
    voices_.erase(voice);
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const std::scoped_lock lock(mutex_);
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = add(voice->second, samples) ? std::next(voice) : voices_.erase(voice);
    // Voices at 0.8 and 0.7 sum to 1.5 and are cut to 1.
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

bool Mixer::add(Voice& voice, std::span<float> samples) {
    const auto& [clip, volume, pitch, loop] = voice.playback;
    const double step = static_cast<double>(pitch) * clip.sample_rate / sample_rate;
    const double advance = step * static_cast<double>(samples.size());
    const int first = static_cast<int>(voice.position);
    // A clip at 22050 Hz and pitch 1 has a step of 0.5, so 2048 samples advance 1024. The spare
    // three cover the fraction at the start and the right-hand neighbour.
    piece_.resize(static_cast<std::size_t>(advance) + 3);
    clip.render(first, piece_);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double place = voice.position - first + step * static_cast<double>(i);
        if (!loop && first + place >= clip.length)
            return false;
        const auto before = static_cast<std::size_t>(place);
        const auto share = static_cast<float>(place - std::floor(place));
        samples[i] += volume * std::lerp(piece_[before], piece_[before + 1], share);
    }
    voice.position = loop ? std::fmod(voice.position + advance, clip.length) : voice.position + advance;
    return true;
}

}  // namespace platform
