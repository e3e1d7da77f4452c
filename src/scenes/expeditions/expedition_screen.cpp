/*
 * Builds the expedition screen as one overlay: a title row, the coin grid above the dig site, the
 * buyer beside the supplies, and the worker cards. build_expedition_screen first makes the
 * components that the screen shares, then lays out the widgets, whose helpers fetch those
 * components with the<> and bind links or handlers to them. The makes therefore have to stay ahead
 * of the layout. Controls that lead away from a waiting sale pass through leads_away, which
 * gathers them in the exits of SalerPanel.
 */
#include "economy/ui/navigation.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/energy.hpp"
#include "expeditions/panels.hpp"
#include "expeditions/run.hpp"
#include "expeditions/workers.hpp"
#include "scenes/expeditions/parts.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

constexpr float band_gap = 12;
constexpr float grid_height = 488;

Widget help_button() {
    auto& hint = make<LerningBttn>();
    hint.startColor = theme::disabled;
    hint.changeColor = theme::old_brass;
    const Widget widget = round_button("glyph/question", HANDLER(the<OpenDiger>(), OpenLearnAboutGamePan));
    // The link has to be bound before the next line follows it. It leads to the ground of the
    // round button, not to the glyph inside, so the dot replaces the shape of the ground.
    widget.bind(hint.image);
    hint.image->shape = theme::shape::dot;
    return widget.with(hint);
}

/// The buyer's doubled offer waits for its sale; these would lead away from it.
Widget leads_away(const Widget& control) {
    // Appends a new link for each control, so wrapping a button is enough to add it to the exits.
    // The storage button in title_row is left unwrapped.
    return control.bind(the<SalerPanel>().exits.emplace_back());
}

Widget title_row() {
    auto& panels = the<OpenDiger>();
    auto& grid = the<FrontCountry>();
    const Widget names = column({
        label(grid.countryNameTxt, text::heading).height(54),
        label(grid.allCoinToFidnTxt, text::gain).height(42),
    });
    return row({
                   leads_away(help_button()),
                   leads_away(round_button("icon/upgrade", HANDLER(panels, OpenPlayersSkilsPan))),
                   picture(grid.countryImage, theme::touch),
                   names.gap(0).grow(),
                   round_button("icon/coins-pile", HANDLER(panels, OpenStoragePan)),
                   leads_away(round_button("glyph/close", HANDLER(the<ButtonUpgrade>(), CloseAustraliaDig))),
               })
        .gap(band_gap);
}

Widget buyer_button() {
    auto& buyer = the<Saler>();
    const Widget offer = column({
        row({picture("dig/coins/1", 40), label(buyer.coinsCountTxt, text::small_value)}).gap(theme::small_gap),
        amount(Currency::Gold, buyer.goldTxt, text::value),
    });
    return leads_away(button(row({picture("dig/buyer", 84), offer.gap(0).grow()}).gap(theme::small_gap),
                             HANDLER(the<OpenDiger>(), OpenSalertPan), Look::Quiet))
        .height(theme::supplies_height);
}

Widget workers_row() {
    auto& panels = the<OpenDiger>();
    return row({
                   worker_card(the<Digger>(), "worker/digger", HANDLER(panels, OpenDiggerPan)),
                   worker_card(the<TreasureHunter>(), "worker/treasure-hunter", HANDLER(panels, OpenTreasureHunterPan)),
                   worker_card(the<Archeologist>(), "worker/archaeologist", HANDLER(panels, OpenArcheologistPan)),
               })
        .gap(theme::small_gap);
}

}  // namespace

void build_expedition_screen(Stage& stage) {
    // All of these stand on the screen, so that their timers stop when the player leaves it.
    auto& run = make<ManagerDigger>();
    auto& player = make<PlayerWorker>();
    auto& jars = make<Mana>();
    auto& panels = make<OpenDiger>();
    auto& grid = make<FrontCountry>();
    make<SalerPanel>();
    // The workers must exist before workers_row and expedition_panels run below, since the cards
    // fetch them by type and worker_panel reads their trade.
    run.workers = {make<Digger>(), make<TreasureHunter>(), make<Archeologist>()};

    const Widget sheet = panel({
        title_row(),
        column({coin_grid(grid.coinDigger, 8, false).height(grid_height), dig_site().grow()})
            .gap(band_gap)
            .add(expedition_panels())
            .grow(),
        row({buyer_button().grow(), supplies()}).gap(theme::small_gap).height(theme::supplies_height),
        workers_row(),
    });
    // The dialogs are added after the sheet and so lie over it, while the floating panels sit
    // inside the sheet's middle column and leave the title, buyer and worker rows uncovered.
    stage.add_overlay(sheet.gap(band_gap))
        .add(expedition_dialogs())
        .with(run)
        .with(player)
        .with(jars)
        .with(panels)
        .with(grid)
        .bind(the<ButtonUpgrade>().australiaDigger);
}

}  // namespace scenes
