/*
 * Plays by weighted random draws and checks the game's state after each action. The constructor
 * launches the game and enters the main scene; act then draws one action, launches again if the
 * game has ended, returns to the board and hands over to find_fault. That order matters, because
 * the checks read the board and can only run where it exists. The draws come from one generator
 * seeded with the launch's seed, so that a run can be repeated.
 */
#include "player/random_player.hpp"

#include "collections/rating/rating.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/wallet.hpp"
#include "engine/application.hpp"
#include "engine/numbers.hpp"
#include "engine/ui/image.hpp"

using namespace engine;

namespace {

std::string handler_of(const Object& control) {
    return control.control()->handler.name();
}

// Random play seldom presses these, and the search for a way back never does, since they would end
// the run instead of going on with it.
bool ends_the_game(const Object& control) {
    const std::string handler = handler_of(control);
    return handler == "ButtonUpgrade.RestartGame" || handler == "ButtonUpgrade.CloseGame";
}

// Looks at the object itself and everything below it, hidden or not, because a button's picture
// may belong to one of its children.
bool has_picture(const Object& object, std::string_view id) {
    const auto* const image = object.get<Image>();
    return (image && image->picture == id) ||
           std::ranges::any_of(object.children(), [&](const auto& child) { return has_picture(*child, id); });
}

bool board_is_playable() {
    // A slot can be played if a touch on its centre meets the slot or a direct child of it;
    // anything else there is covering it. The main scene must be loaded, or there is no board to
    // find.
    return std::ranges::all_of(find<CreateCoin>()->open_slots(), [](const Slot* slot) {
        const Object* const hit = hit_test(slot->object().canvas_rect().centre());
        return hit == &slot->object() || (hit && hit->parent() == &slot->object());
    });
}

}  // namespace

// Returns the first fault only, so later checks are not reached. Needs the main scene, as the
// board is used without a check for null.
std::optional<std::string> find_fault() {
    const CreateCoin& board = *find<CreateCoin>();
    const std::pair<std::string_view, double> amounts[]{
        {"money", MoneyCounter::allMoney},
        {"gold bars", MoneyCounter::allKeyes},
        {"knowledge", MoneyCounter::knowledge},
        {"taps", MoneyCounter::tapQuanity},
        {"merges", find<MoneyProgress>()->quanityConnections},
        {"charges", CombineCoins::conectQuanity},
        {"rating", Raiting::raitingAll},
        {"rating weight", Raiting::oneRaitingCost},
        {"rating multiplier", Raiting::raitingIncrease},
        {"income factor", Coin::allBonusCoef},
        {"creation interval", board.timeForInstatiate},
        {"ancient coins bought for gold bars", MoneyProgress::byCoinForColdBars_Ancient},
    };
    for (const auto& [name, amount] : amounts)
        if (!(amount >= 0 && amount <= largest_double))
            return std::string(name) + ": " + std::to_string(amount);

    const std::vector<Coin*> coins = board.coins();
    // The coins found through the board, the board's own list, the count of filled slots and the
    // objects tagged as coins must all agree. The order of the two lists does not matter.
    if (!std::ranges::is_permutation(coins, board.all_Coins, {}, {}, &Link<Coin>::get) ||
        length(coins) != CreateCoin::filledSlots || coins.size() != find_tagged("coin").size())
        return "the board's coins and counts disagree";
    // Checked one way only: a board that is full but not marked so is no fault here.
    if (CreateCoin::isSlotsFilled && length(coins) < length(board.open_slots()))
        return "the board counts as full, but has an empty slot";
    for (const Coin* coin : coins)
        if (coin->coinLevel1 < 0 || coin->coinLevel1 >= MoneyCounter::MaxLvl_CommonCoin)
            return "a coin of level " + std::to_string(coin->coinLevel1) + " is outside the collection";
    return {};
}

RandomPlayer::RandomPlayer(Player& player, const Launch& how) : player_(player), how_(how), chance_(how.seed) {
    player_.launch(how_);
    // Only the first launch uses the given store and time. Later ones go on from what the device
    // holds, as after a real restart.
    how_.store.reset();
    how_.now.reset();
    enter_main_scene();
}

void RandomPlayer::enter_main_scene() {
    if (!player_.running()) {
        // A new seed, so that the next run does not repeat the random numbers of the last.
        ++how_.seed;
        player_.launch(how_);
    }
    // A refused press is ignored here.
    if (!find<CreateCoin>())
        player_.try_press("ToMainScene.LoadScene");
}

Vec2 RandomPlayer::any_point() {
    const float x = chance_.real(0, player_.device.screen.x);
    return {x, chance_.real(0, player_.device.screen.y)};
}

/// Each handler is as likely as any other, however many controls it has.
Object* RandomPlayer::any_control() {
    // Grouping comes before drawing: if nine controls share one handler and a tenth has its own,
    // the tenth is drawn half of the time, not one time in ten. The map is ordered by name, so the
    // draw does not depend on addresses.
    std::map<std::string, std::vector<Object*>> by_handler;
    for (Object* control : player_.within_reach())
        if (!ends_the_game(*control) || one_in(10))
            by_handler[handler_of(*control)].push_back(control);
    if (by_handler.empty())
        return nullptr;
    const auto& controls = std::next(by_handler.begin(), chance_.integer(0, length(by_handler)))->second;
    return at(controls, chance_.integer(0, length(controls)));
}

/// Several presses come within one frame.
void RandomPlayer::press(const Object& control, int times) {
    // The name and the place are read before the first touch, as the press may lead the game to
    // remove the control.
    pressed.insert(handler_of(control));
    Vec2 point = player_.look_at(control);
    if (control.get<Slider>())
        point.x = std::lerp(point.x, any_point().x, 0.7F);
    // All but the last press are sent without a frame; the tap below adds the last one and runs
    // it. Three presses are thus two here and one there.
    for (; times > 1; --times) {
        player_.application().pointer_down(0, point);
        player_.application().pointer_up(0, point);
    }
    player_.tap(point);
}

void RandomPlayer::press_any() {
    // One time in five this is a burst of 2 to 5 presses.
    if (const Object* const control = any_control())
        press(*control, one_in(5) ? chance_.integer(2, 6) : 1);
}

void RandomPlayer::drag_any(bool with_second_finger) {
    const auto slot_or_point = [this] {
        const auto& slots = find<CreateCoin>()->all_Slots;
        // Four times in five the centre of a slot, opened or not, and otherwise any point. Both
        // ends of a drag may fall on the same slot.
        return one_in(5) ? any_point() : player_.look_at(at(slots, chance_.integer(0, length(slots)))->object());
    };
    const Vec2 from = slot_or_point();
    const Vec2 to = slot_or_point();
    if (!with_second_finger) {
        player_.drag(from, to);
        return;
    }
    player_.application().pointer_down(1, from);
    player_.application().pointer_move(1, to);
    player_.application().pointer_move(1, to);
    // Pressed by finger 0 while finger 1 still holds its drag. Even if this finishes the game, the
    // application object stays until it is killed, so the wait and the release below still have
    // something to act on.
    press_any();
    player_.wait(chance_.real(0, 0.3F));
    player_.application().pointer_up(1, to);
}

void RandomPlayer::start_again() {
    if (one_in(2))
        player_.kill();
    else
        player_.quit();
    // From 100 seconds back to 19999 forward, so a restart may also find an earlier time than the
    // last run saw. The launch itself is left to enter_main_scene.
    player_.device.instant.utc += std::int64_t{chance_.integer(-100, 20'000)} * one_second;
}

std::optional<std::string> RandomPlayer::act() {
    // Out of 1000 draws, on average 720 press a control, 50 tap anywhere, 100 drag, 110 wait, 7 go
    // away, 3 call from the host, 3 start again and 7 look for the way back.
    const int draw = chance_.integer(0, 1000);
    if (draw < 720)
        press_any();
    else if (draw < 770)
        player_.tap(any_point());
    else if (draw < 870)
        drag_any(one_in(3));
    else if (draw < 980)
        player_.wait(one_in(12) ? chance_.real(0, 90) : chance_.real(0, 2));
    else if (draw < 987)
        player_.away(one_in(2) ? chance_.integer(-5000, 100) : chance_.integer(0, 200'000));
    else if (draw < 990)
        player_.host(at(std::array{"StartMusik", "GetRewardBonus", "SetPhoto"}, chance_.integer(0, 3)), "photo");
    else if (draw < 993)
        start_again();
    else if (!find_way_back())
        return "there is no way back to the board";
    // An action may have ended the game or left the board, and find_fault needs both.
    enter_main_scene();
    return find_fault();
}

bool RandomPlayer::find_way_back() {
    // Each attempt waits a quarter of a second, so the search gives up after about 25 seconds of
    // game time.
    constexpr int patience = 100;
    for (int attempt = 0; attempt < patience; ++attempt) {
        if (board_is_playable())
            return true;
        std::vector<Object*> controls = player_.within_reach();
        std::erase_if(controls, [](const Object* control) { return ends_the_game(*control); });
        std::vector<Object*> ways_out = controls;
        std::erase_if(ways_out, [](const Object* control) {
            return !has_picture(*control, "glyph/close") && !has_picture(*control, "glyph/check");
        });
        // Controls with a close or check picture are preferred. Without one any control will do,
        // and with none at all the loop just waits, as something may still be about to appear.
        const std::vector<Object*>& choices = ways_out.empty() ? controls : ways_out;
        if (!choices.empty())
            press(*at(choices, chance_.integer(0, length(choices))));
        player_.wait(0.25);
    }
    return false;
}
