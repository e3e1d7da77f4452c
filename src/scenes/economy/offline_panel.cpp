/*
 * Builds the alert that shows how long the player was away and the money, gold and knowledge
 * earned meanwhile. Its figures are tied to text fields of MoneyProgress, which also receives the
 * presses and holds the link to the dialog.
 */
#include "economy/economy.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {

void build_offline_panel(Stage& stage) {
    auto& economy = the<MoneyProgress>();
    auto& words = the<Language>();
    // Closing, doubling and accepting are three separate handlers, so a change to how the bonus is
    // paid has to consider each way out. The doubling button has a link of its own, apart from
    // that of the dialog.
    stage.alerts.add({
        dialog({
                   header(stack({label(words.offlineBonusTable, theme::text::announcement)}),
                          HANDLER(economy, CloseThisPanel)),
                   row({icon("icon/night-sleep", 128), label(economy.offlineTimeTxt, theme::text::large_value)}),
                   label(words.offlineBonusTableProfit, theme::text::note),
                   card({
                       amount(Currency::Money, economy.bonusOfflineTx, theme::text::large_value),
                       amount(Currency::Gold, economy.bonusGoldOfflineTx, theme::text::large_value),
                       amount(Currency::Knowledge, economy.bonusKnowOfflineTx, theme::text::large_value),
                   }),
                   row({
                       doubling_button(Currency::Money, HANDLER(economy, ShowReward)).bind(economy.rwrdbttnOffline),
                       yes_button(HANDLER(economy, GetOfflineBonus)),
                   }),
               })
            .bind(economy.offlineBonusInfoPanel),
    });
}

}  // namespace scenes
