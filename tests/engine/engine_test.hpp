#pragma once

#include "art/pictures.hpp"
#include "engine/application.hpp"
#include "engine/services.hpp"
#include "support/game_test.hpp"

/// Runs the engine on scenes that a test makes for itself.
class EngineTest : public GameTest {
protected:
    using Builder = std::function<void(engine::Scene&)>;

    void stage(std::vector<Builder> scenes, const Launch& how = {}) {
        launch(how, {.scenes = std::move(scenes), .draw_picture = art::draw_picture});
    }
    void stage(const Builder& scene = [](engine::Scene&) {}, const Launch& how = {}) { stage(std::vector{scene}, how); }

    static engine::Object& child_of(engine::Object& parent, const engine::Layout& layout = {}) {
        engine::Object& child = engine::Object::create();
        child.edit_layout() = layout;
        child.set_parent(parent);
        return child;
    }
    static engine::Object& canvas() { return engine::world().canvas(); }

    /// What was added to `trace` since the last call.
    std::string happened() { return std::exchange(trace, {}); }

    std::string trace;
};
