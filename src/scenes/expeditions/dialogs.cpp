/*
 * Builds the six expedition dialogs and returns them in one list. Each builder ties a component's
 * texts and handlers to the widgets, then leaves a link or a wallet reference by which the dialog
 * can be reached later. The result and completion dialogs are placed higher than the others.
 * expedition_dialogs dereferences run.walettStart and run.chestStart, so both signs must exist
 * before it runs.
 */
#include "expeditions/books.hpp"
#include "expeditions/dig_field.hpp"
#include "expeditions/energy.hpp"
#include "expeditions/pouches.hpp"
#include "expeditions/run.hpp"
#include "localisation/language.hpp"
#include "scenes/expeditions/parts.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// A dialog that comes while the player is digging keeps its buttons above the dig field.
Widget raised_dialog(const Widgets& content) {
    const Widget widget = dialog(content);
    // The last child is taken to be the panel with the content, so dialog() must keep adding it
    // last. Fill keeps it across the width and Start moves it to the top.
    Widget(*widget.object().children().back()).place(Place::Fill, Place::Start);
    return widget;
}

Widget jars_dialog() {
    auto& jars = the<Mana>();
    // The counts are plain captions. What a press gives is up to ShowReward and OneJars, so the
    // numbers here must be kept in step with them.
    const auto gives = [](std::string_view count) {
        return row({label(count, text::large_value), picture("dig/jar", theme::icon)}).gap(theme::small_gap);
    };
    return dialog({
                      header(label(TranslateData::energy_jars, text::title), HANDLER(jars, ClosePan)),
                      row({picture("dig/jar", 260), label("×", text::huge), label(jars.jars_in_offer, text::huge)}),
                      label(TranslateData::jars_purpose, text::body),
                      row({
                          bonus_button("dig/energy", gives("+5"), HANDLER(jars, ShowReward)).bind(jars.rewardBttn),
                          button(gives("+1"), HANDLER(jars, OneJars)).grow().bind(jars.yesBttn),
                      }),
                  })
        .bind(jars.rewPanel);
}

// BooksBonus handles the buttons, but the dialog is bound to ArchField, whose handler is called
// when the waiting books are pressed.
Widget books_dialog() {
    auto& books = make<BooksBonus>();
    return dialog({
                      label(TranslateData::books_found, text::title),
                      picture("dig/books", 300),
                      card({amount(Currency::Knowledge, books.knowValueText, text::large_value)}),
                      row({
                          doubling_button(Currency::Knowledge, HANDLER(books, Showreward)).bind(books.rewardBttn),
                          yes_button(HANDLER(books, YesBttn)).bind(books.yesBttn),
                      }),
                  })
        .with(books)
        .bind(the<ArchField>().bookRewPan);
}

// Serves pouches and chests alike, with a separate Wallet for each sign. The argument top tells
// whether most itself belongs to the range: 5, 15 and Excluded end at 14, while 20, 50 and
// Included end at 50.
Widget opening_dialog(StartPanWallet& sign, std::string_view id, const TextTable& caption, int least, int most,
                      Wallet::Most top) {
    auto& opening = make<Wallet>(least, most, top);
    sign.walletPanel = opening;
    // The grid below starts empty, and this factory makes one coin cell per call. It captures
    // nothing, so it stays valid after this function returns; the reference it gives is to the
    // component on the cell's object, not to the temporary Widget.
    opening.slotPrefab = []() -> CoinDigger& { return *coin_cell(text::value).height(172).object().get<CoinDigger>(); };
    return dialog({
                      label(caption, text::title),
                      picture(id, 200).add({particles(opening.particles, theme::burst::celebration)}),
                      grid(5, {}).gap(theme::small_gap).bind(opening.slots),
                      row({yes_button(HANDLER(opening, TakeCoins))}),
                  })
        .with(opening);
}

Widget result_dialog() {
    auto& result = the<OneExpeditionREsult>();
    auto& words = the<Language>();
    // The picture follows the text size, so one helper serves both the result and the record: a
    // style of size 40 gets a picture of 52.
    const auto coins = [](Link<Text>& count, const engine::TextStyle& style) {
        return row({picture("dig/coins/1", style.size * 1.3F), label(count, style)}).gap(theme::small_gap);
    };
    return raised_dialog(
               {
                   label(words.topAfterExpidition, text::announcement),
                   card({
                       fact(label(words.coinAfterExpidition, text::body), coins(result.coinValue, text::large_value)),
                       fact(label(words.goldAfterExpidition, text::body),
                            amount(Currency::Gold, result.moneyValue, text::large_value)),
                   }),
                   card({row({
                       icon("icon/trophy"),
                       label(words.yourRecordAfterExpidition, text::body).align(Place::Start).grow(),
                       coins(result.coinRecordValue, text::value),
                       amount(Currency::Gold, result.moneyRecordValue),
                   })}),
                   row({label(words.sellAfterExpidition, text::note).align(Place::End), picture("dig/buyer", 150)}),
                   row({yes_button(HANDLER(result, Close))}),
               })
        .bind(result.panel);
}

// BonusAllCoin is attached to the dialog and supplies its texts and handlers, while the link to
// the dialog itself is kept by FrontCountry.
Widget completion_dialog() {
    auto& prize = make<BonusAllCoin>();
    auto& words = the<Language>();
    return raised_dialog({
                             label(words.collectionCollect, text::announcement),
                             completion_coin(prize.coin, words.increaseCoinrofit, 340)
                                 .add({particles(prize.particleSystems, theme::burst::celebration)}),
                             card({row({amount(Currency::Gold, prize.coinBonusTxt, text::large_value).grow(),
                                        amount(Currency::Knowledge, prize.knowBonusTxt, text::large_value).grow()})}),
                             row({
                                 doubling_button(Currency::Gold, HANDLER(prize, CallReward)).bind(prize.rewardBttn),
                                 yes_button(HANDLER(prize, YesBttn)),
                             }),
                         })
        .with(prize)
        .bind(the<FrontCountry>().allCoinReady);
}

}  // namespace

Widgets expedition_dialogs() {
    // waiting_coins() sets the two sign links that are dereferenced below, so supplies() has to be
    // called first.
    auto& run = the<ManagerDigger>();
    return {
        jars_dialog(),
        books_dialog(),
        opening_dialog(*run.walettStart, "dig/pouch", TranslateData::pouches_opened, 5, 15, Wallet::Most::Excluded),
        // A chest holds 20 to 50 coins, as the panel of finds tells; two hold 40 to 100.
        opening_dialog(*run.chestStart, "dig/chest", TranslateData::chests_opened, 20, 50, Wallet::Most::Included),
        result_dialog(),
        completion_dialog(),
    };
}

}  // namespace scenes
