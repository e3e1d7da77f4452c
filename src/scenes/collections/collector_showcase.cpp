/*
 * Builds the collector's showcase inside the hub's shop panel: five coin rows, one purchase dialog
 * shared by them and a story dialog linked to it. Each row creates a CoinShop, stores it in
 * ShopData under its number and carries it as a component, so the builder can later fetch it back
 * from the row. The rows must therefore exist before the shared dialog is bound to their links.
 * Last, the start-up rules receive the stage's navigation and slots, which are shifted in the
 * mobile variant.
 */
#include "collections/collector/shop_data.hpp"
#include "collections/collector/showcase.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

// The number picks both the obverse picture and the place in coinShops, so it has to match the
// coin whose name is passed beside it: 0 goes with DinarOmeyad_Shop, 4 with DoubleEagle_Shop.
Widget entry(int number, LanguageLabel& name) {
    auto& coin = make<CoinShop>();
    the<ShopData>().coinShops.at(static_cast<std::size_t>(number)) = coin;
    const Widget widget =
        row({
                picture(CoinShop::picture(number, "obverse"), 204),
                column({label(name, text::heading).align(Place::Start).height(52),
                        stars(coin.stars, ShopData::starsCoin_Shop, theme::small_icon).justify(Place::Start)})
                    .gap(theme::small_gap)
                    .justify(Place::Centre)
                    .grow(),
                icon("glyph/right", theme::small_icon),
            })
            .gap(theme::margin)
            .padding(theme::margin, theme::small_gap)
            .with<Image>(theme::shape::card)
            .with(coin);
    return pressable(widget, HANDLER(coin, OpenPanel)).grow();
}

Widget bonus(Currency currency, const TextTable& caption, const Widget& value) {
    return row({picture(currency, theme::icon), fact(label(caption, text::body), value.color(theme::gain)).grow()});
}

// The index given to value must follow the order of the slots in valueTxt: 0 gold, 1 knowledge, 2
// rating, 3 weight. The four bonuses and the ×2 card are bound to separate links, so either card
// can be shown without the other.
Widget owned_coin_dialog(CoinShopPanelAfterBy& owned, const Handler& close) {
    const auto value = [&owned](std::size_t index) { return label(owned.valueTxt.at(index), text::value); };
    return dialog(
               {
                   header(label(owned.topTexts, text::title), close,
                          {round_button("glyph/info", HANDLER(owned, OpenDescription))}),
                   row({picture(owned.mainIMG[0], 420), picture(owned.mainIMG[1], 420)}),
                   full_stars(ShopData::starsCoin_Shop, theme::icon),
                   card({
                            bonus(Currency::Gold, TranslateData::goldBonusInfoTxt, value(0)),
                            bonus(Currency::Knowledge, TranslateData::knowledgeNameUpg, value(1)),
                            bonus(Currency::Rating, TranslateData::collector_gift_bonus, value(2)),
                            bonus(Currency::Weight, TranslateData::collector_exhibition_bonus, value(3)),
                        })
                       .bind(owned.values),
                   card({bonus(Currency::Weight, TranslateData::collector_exhibition_bonus, label("×2", text::value))})
                       .bind(owned.doubling),
               })
        .with(owned);
}

Widget description_dialog() {
    auto& story = make<LearningPanelShop>();
    return dialog({
                      header(label(TranslateData::collector_story, text::title), HANDLER(story, ClosePanel)),
                      picture(story.coin, 560),
                      label(story.artistDescriptoinCoin_Txt, text::paragraph),
                  })
        .with(story);
}

/// What the start will lower is first raised by as much, so that it comes to stand where the layout has put it.
void add_start_up_layout(const Stage& stage) {
    auto& manager = stage.add_rules<ManagerCoinShop>();
    // The binds must come first, because the mobile branch writes through the links they fill.
    stage.parts.navigation.bind(manager.bottomButtom);
    stage.parts.slots.bind(manager.slots);
    if (stage.variant == Variant::Mobile) {
        manager.bottomButtom->position.y += ManagerCoinShop::bar_drop;
        manager.slots->position.y += ManagerCoinShop::slots_drop;
    }
}

}  // namespace

void build_collector_showcase(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    const Widgets entries{
        entry(0, words.DinarOmeyad_Shop), entry(1, words.GermanDycat_Shop), entry(2, words.LinkolnHead_Shop),
        entry(3, words.LibertyHead_Shop), entry(4, words.DoubleEagle_Shop),
    };
    Widget(*hub.mainShopPanel)
        .add({panel({
            header(label(TranslateData::collector_title, text::title), HANDLER(hub, CloseShop)),
            label(TranslateData::collector_help, text::note),
            list(entries),
        })});

    auto& owned = make<CoinShopPanelAfterBy>();
    // One panel serves all five coins, so its close button can go to any one of them and goes to
    // the CoinShop of the first entry; entries must not be empty here.
    const Widget owned_panel = owned_coin_dialog(owned, HANDLER(*entries.front().object().get<CoinShop>(), ClosePanel));
    for (const Widget& widget : entries)
        owned_panel.bind(widget.object().get<CoinShop>()->coinAfterByPanel);
    stage.dialogs.add({owned_panel, description_dialog().bind(owned.description)});
    add_start_up_layout(stage);
}

}  // namespace scenes
