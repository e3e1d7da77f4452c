/*
 * Fills the upgrade panel with a header, three tabs and three pages of upgrade rows. The rows
 * share one layout, and their builders hand a component's links to the labels and buttons, so that
 * the component can later change value, price and button. Presses go through handlers to
 * MoneyProgress, Knowledge, CreateCoin or the ButtonUpgrade hub. build_upgrade_panel needs
 * hub.upgradePanel to be bound already, and it builds the pages before the tabs, because the tabs
 * dereference links that the pages fill.
 */
#include "collections/ancient/ancient_shop.hpp"
#include "economy/board/board.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/tap_monitor.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/ui/screen_ratio.hpp"
#include "economy/ui/upgrade_rows.hpp"
#include "economy/ui/upgrade_widgets.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

// Shared by all rows, so the button columns line up while the captions take the rest of the width.
constexpr float button_width = 290;

/// A picture with the present value under it, what the upgrade does, and its buttons.
Widget entry(const Widgets& emblem, LanguageLabel& caption, const Widgets& buttons) {
    return row({
                   column(emblem).gap(4).justify(Place::Centre).size(164).padding(6).with<Image>(theme::shape::well),
                   label(caption, theme::text::caption).grow(),
                   column(buttons).gap(theme::small_gap).justify(Place::Centre).width(button_width),
               })
        .padding(theme::gap, 6)
        .with<Image>(theme::shape::card);
}

/// Larger where it has to stand in for the word.
Widget up_arrow() {
    // A new component per call gives each money row its own pair of arrows; both lie in one place,
    // and the component holds a link to each.
    auto& choice = make<MaxBttnForYAndex>();
    return stack({icon("glyph/double-up", 40).bind(choice.arow1), icon("glyph/double-up", 60).bind(choice.arow2)})
        .with(choice);
}

// Row is checked only by use: it must offer textValue, buttonValue, button, uP10ValueText and
// up10Lvlbutton. buy_one goes with the priced button, buy_many with the arrow button.
template <class Row>
Widget money_entry(std::string_view id, LanguageLabel& caption, const Handler& buy_one, const Handler& buy_many) {
    // Made before the tree, since the labels and buttons below are bound to its members; with()
    // then attaches it to the finished row.
    auto& upgrade = make<Row>();
    return entry({icon(id, theme::large_icon), label(upgrade.textValue, theme::text::gain)}, caption,
                 {
                     price_button(Currency::Money, upgrade.buttonValue, buy_one)
                         .height(theme::touch)
                         .bind(upgrade.button),
                     button(row({up_arrow(), label(upgrade.uP10ValueText, theme::text::value)}), buy_many)
                         .height(theme::touch)
                         .bind(upgrade.up10Lvlbutton),
                 })
        .with(upgrade);
}

Widget widget_entry(UpgradeWidget& widget, std::string_view id, LanguageLabel& caption, const Handler& buy) {
    // The upgrade itself decides the currency, not the page it stands on: GoldBars gives Gold, and
    // any other paid_in value ends up as Knowledge. Upgrades bought with money belong in
    // money_entry, which names Currency::Money itself.
    const Currency currency = widget.upgrade.paid_in == Upgrade::GoldBars ? Currency::Gold : Currency::Knowledge;
    return entry({icon(id, theme::large_icon, color_of(currency)), label(widget.textValue, theme::text::gain)}, caption,
                 {price_button(currency, widget.buttonValue, buy).bind(widget.button)})
        .with(widget);
}

/// Shows how many ancient coins are owned, and the price of the next.
template <class Price>
Widget way_to_ancient_shop(Currency currency) {
    Link<Text> price;
    const Widget open = price_button(currency, price, HANDLER(the<ButtonUpgrade>(), OpenAncientShop));
    // The Price component goes on the price text's own object, so price_button has to set the link
    // first. Its openCoins link then goes to the label under the picture, so a component on the
    // button also feeds the count on the left.
    Link<Text>& owned = price->object().add<Price>().openCoins;
    return entry({picture("ancient/7/obverse", 108), label(owned, theme::text::gain)}, the<Language>().ancientCoinUpg,
                 {open.with<AncientBttnToBuy>()});
}

Widget way_to_rare_shop(LanguageLabel& caption) {
    return entry({picture("rare/0/obverse", 144)}, caption,
                 {button(icon("glyph/arrow-right"), HANDLER(the<ButtonUpgrade>(), OpenRareShop), Look::Quiet)});
}

Widget money_page() {
    auto& economy = the<MoneyProgress>();
    auto& words = the<Language>();
    return list({
        money_entry<CoinAgeText>("icon/coins", words.coinAgeUpg, HANDLER(economy, CoinAge),
                                 HANDLER(economy, CoinAge10Ups)),
        money_entry<CreationTimeUpp>("icon/stopwatch", words.creationTimeUpg, HANDLER(economy, CreationTime),
                                     HANDLER(economy, CreationTime10Ups)),
        money_entry<TwoCoinTextUpp>("icon/two-coins", words.twoCoinUpg, HANDLER(economy, TwoCoin),
                                    HANDLER(economy, TwoCoin10Ups)),
        money_entry<CrazyProfitTex>("icon/sparkles", words.crazyprofitUpg, HANDLER(economy, CrazyProfit),
                                    HANDLER(economy, CrazyProfit10Up)),
        money_entry<VFTxt>("icon/round-star", words.vfUpg, HANDLER(economy, VFUpgrade),
                           HANDLER(economy, VFUpgrade10Ups)),
        way_to_ancient_shop<CostForMoneyTxt>(Currency::Money),
        way_to_rare_shop(words.rareCoinsUpgr),
    });
}

// QuanityGoldAtCreate is a method of Knowledge, while the other upgrades here are bought through
// MoneyProgress. A new row must name the object that has the method, whatever the page is called.
Widget gold_page() {
    auto& economy = the<MoneyProgress>();
    auto& words = the<Language>();
    return list({
        widget_entry(make<BigDiscountTXT>(), "icon/price-tag", words.bigDiscountUpg, HANDLER(economy, BigDiscount)),
        widget_entry(make<MoKNowTXT>(), "icon/book-pile", words.moreKnowUpg, HANDLER(economy, MoreKnowledge)),
        widget_entry(make<QuanityGoldAtCreatTXT>(), "icon/light-bulb", words.quanityGoldForCreate_UPGKnow,
                     HANDLER(the<Knowledge>(), QuanityGoldAtCreate)),
        widget_entry(make<XFTXT>(), "icon/star-medal", words.xfUpg, HANDLER(economy, XFUpgrade)),
        widget_entry(make<SellConnectUpBlock>(), "icon/trade", words.knowForConnect, HANDLER(economy, SelConnectUp)),
        widget_entry(make<OfflineKnowledge>(), "icon/night-sleep", words.KnowOfflineUpg,
                     HANDLER(economy, OfflineKnowledge)),
        way_to_ancient_shop<ancientForGoldTxt>(Currency::Gold),
        way_to_rare_shop(words.rareCoinsUpgr1),
    });
}

// MoneyBoom, CreationKeyes and OpenSlot are bought through MoneyProgress, the other upgrades here
// through Knowledge.
Widget knowledge_page() {
    auto& economy = the<MoneyProgress>();
    auto& tracks = the<Knowledge>();
    auto& words = the<Language>();
    return list({
        widget_entry(make<MoneyBoomXT>(), "icon/profit", words.moneyBoomUpg, HANDLER(economy, MoneyBoom)),
        widget_entry(make<KeyesCreate>(), "icon/sands-of-time", words.quickGoldBarUpg, HANDLER(economy, CreationKeyes)),
        widget_entry(make<OpenSlotTXT>(), "icon/padlock-open", words.openSlotsUpg, HANDLER(economy, OpenSlot)),
        widget_entry(make<MoGoldTXt>(), "icon/gold-mine", words.moreGoldUpg, HANDLER(tracks, MoreGold)),
        widget_entry(make<GoldForConnectTxt>(), "icon/magnet", words.goldForConnect,
                     HANDLER(tracks, IncreaseConnectForGold)),
        widget_entry(make<GoldForTapTXT>(), "icon/click", words.goldForTapsUpg, HANDLER(tracks, IncreaseTapForGold)),
        widget_entry(make<AUTxt>(), "icon/stars-stack", words.auUpg, HANDLER(tracks, AUUpgrade)),
        widget_entry(make<OfflineGold>(), "icon/night-sleep", words.GoldOfflineUpg, HANDLER(tracks, OfflineGold)),
        way_to_rare_shop(words.rareCoinsUpgr2),
    });
}

/// The catalogue also names three upgrades that the game does not sell.
Widget unsold_captions() {
    auto& words = the<Language>();
    // Though hidden, the labels still tie these captions to text objects. Widget works as a
    // handle, which is why add() can fill a const one.
    const Widget captions = Widget().hidden();
    for (LanguageLabel* caption : {&words.offlinetimeUpg, &words.offlinePercentUpg, &words.goldForCreate_UPGKnow})
        captions.add({label(*caption, theme::text::caption)});
    return captions;
}

/// Coins can be made without leaving the panel.
Widget small_create_button() {
    auto& board = the<CreateCoin>();
    return button(column({icon("icon/click", 36), label(board.tapText1, theme::text::small_value).height(36)})
                      .gap(0)
                      .justify(Place::Centre),
                  HANDLER(board, CreatCoinToTap))
        .bind(the<CheckClicker>().tapBttn1)
        .height(theme::touch);
}

}  // namespace

void build_upgrade_panel(Stage& /*stage*/) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    // Built before the tabs below, whose arguments dereference the links that bind() sets here.
    // keyUpPanel is the gold page and usdUpPanel the knowledge page. Just one page starts visible,
    // since all three lie in one stack.
    const Widgets pages{
        money_page().bind(hub.moneyUpPanel),
        gold_page().hidden().bind(hub.keyUpPanel),
        knowledge_page().hidden().bind(hub.usdUpPanel),
    };
    // The children are added to an object that already exists, so a second call would put a second
    // panel into it.
    Widget(*hub.upgradePanel)
        .add({panel({
            header(label(words.upgradeLrn, theme::text::title), HANDLER(hub, CloseUpPanel), {small_create_button()}),
            row({
                tab(label(words.moneyNameUpg, theme::text::tab), HANDLER(hub, MoneyUp), *hub.moneyUpPanel),
                tab(label(words.goldBarNameUpg, theme::text::tab), HANDLER(hub, KeyUp), *hub.keyUpPanel),
                tab(label(words.knowledgeNameUpg, theme::text::tab), HANDLER(hub, UsdUp), *hub.usdUpPanel),
            }),
            stack(pages).grow(),
            unsold_captions(),
        })});
}

}  // namespace scenes
