#pragma once

#include "expeditions/collection_grid.hpp"
#include "scenes/kit/kit.hpp"

class Worker;

/// What the screens of the expeditions share.
namespace scenes {

/// A framed coin with its count. Bind its `CoinDigger`.
Widget coin_cell(const engine::TextStyle& count_style);
/// A cell for each of `cells`; a press on a coin opens its popup.
Widget coin_grid(CoinCells& cells, int columns, bool in_storage);
/// A coin in the frame of a tier.
Widget tier_sign(int tier, float side);
/// A completion coin, its name and what it does for the income.
Widget completion_coin(CompletionCoinView& view, LanguageLabel& profit, float side);

/// The parts of the expedition screen: the land with the dig field, and the energy with the finds that wait.
Widget dig_site();
Widget supplies();
/// A worker's portrait and hire buttons; the component comes to stand on it.
Widget worker_card(Worker& worker, std::string_view portrait, const Handler& open_panel);
/// The nine panels that lie over the grid and the dig site.
Widgets expedition_panels();
/// The jars, the books, the pouches, the chests, the result and the completion, from the back to the front.
Widgets expedition_dialogs();

}  // namespace scenes
