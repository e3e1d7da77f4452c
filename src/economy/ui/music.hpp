#pragma once

#include "engine/component.hpp"
#include "engine/platform.hpp"

#include <vector>

namespace engine {
class AudioSource;
}

/// A sound that can be played by its name.
struct Sounds {
    std::string_view name;
    engine::Playback playback;
    engine::Link<engine::AudioSource> source;
};

/// Plays the music, "main", through all scenes, unless the player has switched it off. That is stored as "music".
class SoundManager : public engine::Component {
public:
    static inline engine::Link<SoundManager> instance;

    explicit SoundManager(std::vector<Sounds> entries) : sounds(std::move(entries)) {}

    bool musicOn = true;
    /// The music button's two pictures. They go with their scene, so each new menu binds its own.
    engine::Link<engine::Object> onMusic, offMusic;

    /// Only while the music is on. A name that no sound has does nothing.
    void Play(std::string_view sound) const;
    void Stop(std::string_view sound) const;
    void CheckMusicStatus(std::string_view audioName) const { Play(audioName); }
    /// The music button.
    void ChangeMusicStatus();
    void MusicVisual(bool on) const;

private:
    void on_create() override;
    void on_start() override;
    engine::AudioSource* source_of(std::string_view sound) const;

    std::vector<Sounds> sounds;
};
