#pragma once

#include "engine/component.hpp"
#include "engine/graphics/geometry.hpp"

class AdsControler;

/// What a variant does to the main screen at a ratio of height to width. The screen is made for 16 : 9.
struct RatioRules {
    static RatioRules of(const AdsControler& variant, engine::Vec2 screen);

    float area_scale = 1;  ///< Of the objects tagged "Slots".
    float slot_scale = 1;  ///< Of those tagged "Slot".
    float other_scale = 1;
    float stretch = 1;            ///< Multiplies the vertical positions of those two,
    bool stretch_others = false;  ///< and of the other objects.
    float area_lift = 0;          ///< How far the slot area then moves up.
};

/// Applies those rules, once, to the objects that are shown when the scene is created. It leaves alone those tagged
/// "fon", "CoinText", "TopUI" or "BottomUI".
class transphorm : public engine::Component {
public:
    engine::Link<engine::Object> slots;  ///< The slot area.

private:
    void on_create() override;

    engine::Single<AdsControler> ads;
};

/// Lifts its text a little.
class TransformTextPositions : public engine::Component {
    void on_start() override;
};

/// Hides its object in the web-platform variant.
class DeleteCloseBttn : public engine::Component {
    void on_start() override;
};

/// Shows the second of two arrows where the counts have no unit, and the first elsewhere.
class MaxBttnForYAndex : public engine::Component {
public:
    engine::Link<engine::Object> arow1, arow2;

private:
    void on_enable() override;
};
