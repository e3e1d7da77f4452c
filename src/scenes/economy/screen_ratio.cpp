#include "economy/ui/screen_ratio.hpp"

#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "rewards/variant_switch.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

void tag_untagged(engine::Object& object, std::string_view tag) {
    if (object.tag.empty())
        object.tag = tag;
    for (const auto& child : object.children())
        tag_untagged(*child, tag);
}

}  // namespace

/// The rows and columns already fit the canvas, which has the screen's shape. So all but the slots are exempt from the
/// ratio rules, and the slots start as far from their places as the rules will take them.
void prepare_for_screen_ratio(Stage& stage) {
    const RatioRules rules = RatioRules::of(the<AdsControler>(), engine::platform().screen_size());
    engine::Object& area = stage.parts.slots.bind(the<transphorm>().slots).object();
    area.scale = area.scale * (1 / rules.area_scale);
    area.position.y = (area.position.y - rules.area_lift) / rules.stretch;
    for (const auto& slot : area.children())
        slot->scale = slot->scale * (1 / rules.slot_scale);

    for (const Widget& part : {stage.parts.money, stage.parts.gold, stage.parts.taps})
        tag_untagged(*part.object().parent(), "TopUI");
    for (const Widget& part : {stage.parts.create, stage.parts.menu})
        tag_untagged(*part.object().parent(), "BottomUI");
    tag_untagged(stage.parts.coin_name.object(), "CoinText");
    tag_untagged(stage.scene.canvas, "fon");
}

}  // namespace scenes
