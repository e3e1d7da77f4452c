/*
 * Copies balances and progress counts into the labels of the main screen, large numbers through
 * the number helpers and plain counts as digits. The coin's picture and name subscribe to the coin
 * event at start and refresh themselves; the other labels wait for a caller.
 */
#include "economy/ui/counters.hpp"

#include "economy/board/coin_data.hpp"
#include "economy/economy.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language.hpp"

namespace {

engine::Text& label_of(const engine::Component& counter) {
    return *counter.object().get<engine::Text>();
}

}  // namespace

void TextAllMoney::on_create() {
    text = label_of(*this);
}

// Static, so callers need no instance: the class-wide link names the label, and until on_create
// has set it a call does nothing.
void TextAllMoney::FormatToString() {
    if (text)
        text->set_text(money_text(MoneyCounter::allMoney));
}

void TXTallKeyes::FormatToString() {
    TextForm::FormatToString(MoneyCounter::allKeyes, label_of(*this));
}

void KnowledgeTXT::FormatToString() {
    TextForm::FormatToString(MoneyCounter::knowledge, label_of(*this));
}

void TapTXT::ChangeTapQua() {
    label_of(*this).set_text(std::to_string(MoneyCounter::tapQuanity));
}

void Quanity::Change() {
    label_of(*this).set_text(std::to_string(moneyProgress->quanityConnections));
}

void Loader::on_start() {
    moneyProgress->CoinAgeEvent.subscribe(this, &Loader::ChangeImage);
    ChangeImage();
}

void Loader::ChangeImage() {
    object().get<engine::Image>()->picture = CoinData::imageCoin(moneyProgress->coinage);
}

void NameOfMaxCoin::on_start() {
    moneyProgress->CoinAgeEvent.subscribe(this, &NameOfMaxCoin::ChangeText);
    // The name depends on the coin and on the language, so either event rewrites it.
    engine::Single<Language>()->applied.subscribe(this, &NameOfMaxCoin::ChangeText);
    ChangeText();
}

void NameOfMaxCoin::ChangeText() {
    label_of(*this).set_text(coinData->nameCoin[moneyProgress->coinage]);
}
