/*
 * Builds the parts that the detail panel, the shop and the view of a bought coin have in common.
 * The faces and yields take an AncientCoinView, so any component derived from it can use them;
 * they bind its links and leave the filling to that component. The table of collection steps needs
 * no view, because it is read from AncientCoinData as it is built.
 */
#include "scenes/collections/ancient_widgets.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_panels.hpp"
#include "localisation/translate_data.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

// Both links are passed by reference because label binds them to the texts created here.
Widget yield(const Widget& sign, Link<Text>& caption, Link<Text>& value) {
    return row({sign, fact(label(caption, text::body), label(value, text::value).color(theme::gain)).grow()});
}

/// Shows only the factors that have grown since the step before.
Widget step_tile(const AncientCoinData::CollectionStep& step, const AncientCoinData::CollectionStep& before) {
    const Widget gains = row({}).gap(2);
    // One figure stands for all the pictures in the tile, and the last currency that has grown
    // sets it. If gold and knowledge both go from 1 to 2 and money stays the same, the tile shows
    // two pictures and "×2".
    int factor = 1;
    for (const auto& [currency, now, earlier] : {std::tuple{Currency::Gold, step.gold, before.gold},
                                                 {Currency::Knowledge, step.knowledge, before.knowledge},
                                                 {Currency::Money, step.money, before.money}}) {
        if (now == earlier)
            continue;
        gains.add({picture(currency)});
        factor = now;
    }
    return column({
                      row({picture("ancient/2/obverse", 40), label(std::to_string(step.size), text::value)})
                          .gap(theme::small_gap),
                      gains.add({label("×" + std::to_string(factor), text::gain)}),
                  })
        .gap(4)
        .padding(theme::small_gap)
        .with<Image>(theme::shape::card);
}

}  // namespace

Widget ancient_faces(AncientCoinView& view, float side) {
    return column({
                      row({picture(view.aversCoinSprt, side), picture(view.reversCoinSprt, side)}),
                      stars(view.stars),
                      particles(view.celebration, theme::burst::celebration),
                  })
        .justify(Place::Centre)
        .padding(theme::margin)
        .with<Image>(theme::shape::tray);
}

// The last line takes even its icon from the view, since this bonus differs in kind; the other
// three have fixed currencies.
Widget ancient_yields(AncientCoinView& view) {
    return card(
               {
                   yield(picture(Currency::Money, theme::icon), view.moneyBonusInfoTxt, view.moneyValueInfoTxt),
                   yield(picture(Currency::Gold, theme::icon), view.goldBonusInfoTxt, view.goldValueInfoTxt),
                   yield(picture(Currency::Knowledge, theme::icon), view.knowledgeForAncientTxt, view.knowValueInfoTxt),
                   yield(picture(view.custom_bonus_icon, theme::icon).color(theme::gain), view.customBonusTxt,
                         view.customValueTxt),
               })
        .gap(theme::small_gap);
}

Widget ancient_collection_steps() {
    const auto& steps = AncientCoinData::collection_steps;
    Widgets tiles;
    // Starts at 1 because each tile is compared with the step before it. The first step serves
    // only as the base, so five steps would give four tiles.
    for (std::size_t i = 1; i < steps.size(); ++i)
        tiles.push_back(step_tile(steps.at(i), steps.at(i - 1)));
    return column({label(TranslateData::ancientCollectionBonus, text::note), grid(4, tiles).gap(theme::small_gap)})
        .gap(theme::small_gap);
}

}  // namespace scenes
