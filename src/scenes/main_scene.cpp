#include "scenes/main_scene.hpp"

#include "scenes/kit/kit.hpp"

namespace scenes {

void build_main_scene(engine::Scene& scene, Variant /*variant*/) {
    Widget(scene.canvas).add({felt()});
}

}  // namespace scenes
