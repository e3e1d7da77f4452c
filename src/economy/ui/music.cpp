/*
 * Keeps one sound manager, gives each listed sound its own audio source, and plays or stops sounds
 * by name. The stored switch is read at start, before the first attempt to play, and written back
 * on each press.
 */
#include "economy/ui/music.hpp"

#include "engine/audio_source.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"

namespace {

constexpr std::string_view key = "music";

}  // namespace

void SoundManager::on_create() {
    // A duplicate leaves here, before it could replace `instance` or add sources.
    if (!engine::keep_only_one(object(), "SoundManager"))
        return;
    instance = this;
    for (Sounds& sound : sounds)
        sound.source = object().add<engine::AudioSource>(sound.playback);
}

void SoundManager::on_start() {
    musicOn = engine::settings().get_int(key, 1) != 0;
    CheckMusicStatus("main");
    MusicVisual(musicOn);
}

engine::AudioSource* SoundManager::source_of(std::string_view sound) const {
    const auto found = std::ranges::find(sounds, sound, &Sounds::name);
    return found == sounds.end() ? nullptr : found->source.get();
}

void SoundManager::Play(std::string_view sound) const {
    if (engine::AudioSource* const source = source_of(sound); source && musicOn)
        source->play();
}

// Unlike `Play` it ignores the switch, since `ChangeMusicStatus` has already turned that off when
// it calls this.
void SoundManager::Stop(std::string_view sound) const {
    if (engine::AudioSource* const source = source_of(sound))
        source->stop();
}

void SoundManager::ChangeMusicStatus() {
    musicOn = !musicOn;
    if (musicOn)
        Play("main");
    else
        Stop("main");
    MusicVisual(musicOn);
    engine::settings().set_int(key, musicOn ? 1 : 0);
}

void SoundManager::MusicVisual(bool on) const {
    // Does nothing until both pictures are bound.
    if (onMusic && offMusic) {
        onMusic->set_active(on);
        offMusic->set_active(!on);
    }
}
