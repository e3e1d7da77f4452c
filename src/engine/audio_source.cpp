/*
 * Numbers sources from zero again at every launch; the number tells the platform which voice to
 * play or stop.
 */
#include "engine/audio_source.hpp"

#include "engine/services.hpp"

namespace engine {
namespace {

int& voices_made = class_wide(0);

}  // namespace

AudioSource::AudioSource(const Playback& playback) : playback_(playback), voice_(voices_made++) {}

void AudioSource::play() {
    platform().play(voice_, playback_);
}

void AudioSource::stop() {
    platform().stop(voice_);
}

}  // namespace engine
