/*
 * Fits the main screen to the device: `RatioRules::of` picks scales and a vertical stretch from
 * the variant and the ratio of height to width, and `transphorm` multiplies them into the scene's
 * objects. The small components after it each adjust single objects.
 */
#include "economy/ui/screen_ratio.hpp"

#include "engine/object.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "rewards/variant_switch.hpp"

RatioRules RatioRules::of(const AdsControler& variant, engine::Vec2 screen) {
    constexpr float standartScrin = 1.7777778F;
    const float ratio = std::max(1.0F, screen.y) / std::max(1.0F, screen.x);
    const float stretch = ratio / standartScrin;
    if (variant.CheckYandex())
        return ratio <= standartScrin ? RatioRules{0.97F, 0.92F} : RatioRules{.stretch = stretch};
    if (ratio < standartScrin)
        return {0.9F, 0.8F, 0.8F, stretch, true, ratio <= 1.6F ? 20.0F : 0.0F};
    if (ratio == standartScrin)
        return {0.97F, 0.88F, 0.94F};
    if (ratio <= 1.8703704F)
        return {0.97F, 0.92F, 0.95F, stretch, true};
    // A 1080 by 2400 screen has a ratio of 2.22, so nothing is scaled and the vertical positions
    // are multiplied by 1.25.
    return {.stretch = stretch, .stretch_others = true};
}

void transphorm::on_create() {
    // The rules below dereference the instance at once, so it is filled in here if nobody has set
    // it yet.
    if (!AdsControler::instance)
        AdsControler::instance = *ads;
    const RatioRules rules = RatioRules::of(*AdsControler::instance, engine::platform().screen_size());
    for (engine::Object* object : engine::find_tagged({})) {
        const std::string_view tag = object->tag;
        if (tag == "fon" || tag == "CoinText" || tag == "TopUI" || tag == "BottomUI")
            continue;
        object->scale = object->scale * (tag == "Slots"  ? rules.area_scale
                                         : tag == "Slot" ? rules.slot_scale
                                                         : rules.other_scale);
        if (rules.stretch_others || tag == "Slots" || tag == "Slot")
            object->position.y *= rules.stretch;
    }
    // Added after the loop, so the stretch does not multiply the lift.
    slots->position.y += rules.area_lift;
}

void TransformTextPositions::on_start() {
    object().position.y += 5;
}

void DeleteCloseBttn::on_start() {
    object().set_active(!AdsControler::instance->CheckYandex());
}

void MaxBttnForYAndex::on_enable() {
    arow1->set_active(!uses_short_forms());
    arow2->set_active(uses_short_forms());
}
