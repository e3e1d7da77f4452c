#pragma once

#include "engine/scene.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/variant.hpp"

namespace scenes {

/// The main scene while it is being built: what the screens are put on. Within a layer, the later covers the earlier.
struct Stage {
    engine::Scene& scene;
    Variant variant;

    // The layers, from the back to the front.
    Widget main_screen;
    Widget panels;    ///< Between the counters and the navigation bar; holds the eleven main panels.
    Widget overlays;  ///< Panels that no button of the navigation bar would close; see `add_overlay`.
    Widget dialogs;
    Widget alerts;  ///< Dialogs that may come unasked, whatever else is open.

    /// The parts of the main screen that other screens add to, make pressable or point at.
    struct {
        Widget money, gold, knowledge, rating;  ///< The counters.
        Widget statistics, museum;              ///< Beside the money.
        Widget sort, boosts, taps, merges;      ///< The row above the board.
        Widget coin_name, board, slots, navigation;
        Widget auto_merge, create, reward;                                   ///< The row below it.
        Widget learning, upgrades, gallery, maps, achievements, shop, menu;  ///< The navigation bar.
        Widget museum_section;  ///< A column at the end of the rating panel.
    } parts;

    /// A component that is never hidden, on an object of its own: one that owns a record, or whose timers must go on.
    template <class T, class... Arguments>
    T& add_rules(Arguments&&... arguments) const {
        T& component = make<T>(std::forward<Arguments>(arguments)...);
        component.object().set_parent(scene.logic);
        return component;
    }

    /// Adds a `panel` that reaches from the counters to the bottom of the screen and blocks all that is behind it.
    /// Returns the hidden object that shows it.
    Widget add_overlay(const Widget& sheet) const;
};

}  // namespace scenes
