#pragma once

#include "engine/component.hpp"
#include "engine/services.hpp"

/// The scenes, by the index that loads them.
enum SceneIndex : std::uint8_t { StartScene, MainScene };

/// The start scene's button.
class ToMainScene : public engine::Component {
public:
    void LoadScene() { engine::load_scene(MainScene); }
};
