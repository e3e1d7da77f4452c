/*
 * Draws the gallery's slots, switches between its three screens and writes the grades of coins. A
 * full redraw records the highest opened level in `MaxLevelCoinNow`, and the slots use it to
 * choose between coin and placeholder and to accept a press. Later it is compared with the
 * wallet's count, to tell whether one slot or the whole gallery has to be redrawn.
 */
#include "collections/gallery/gallery.hpp"

#include "economy/board/coin_data.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace {

/// What the unopened slots show from a level on.
struct Placeholder {
    int from_level;
    std::string_view picture;
    engine::Vec2 size;
};

// Ordered from the highest level down, because the first match is taken: slot 160 fails 300 to 175
// and gets "badge/8". The last entry starts at 0, so the search finds one for any slot and its
// result can be dereferenced.
constexpr std::array<Placeholder, 9> placeholders{{
    {300, "badge/256", {141, 55}},
    {250, "badge/128", {141, 55}},
    {225, "badge/64", {134, 60}},
    {200, "badge/32", {126, 65}},
    {175, "badge/16", {126, 65}},
    {150, "badge/8", {126, 70}},
    {125, "badge/4", {126, 70}},
    {SlotAlCounrty::first_badge, "badge/2", {126, 70}},
    {0, "badge/unknown", {65, 110}},
}};
constexpr engine::Vec2 coin_size{140, 140};

void show(engine::Image& image, std::string_view picture, engine::Vec2 size) {
    // Each picture is used with one size only, so an equal picture means that the layout is right
    // too and needn't be edited.
    if (image.picture == picture)
        return;
    image.picture = picture;
    engine::Layout& layout = image.object().edit_layout();
    layout.width = size.x;
    layout.height = size.y;
}

}  // namespace

void SlotAlCounrty::show_picture() const {
    if (slotNumber <= AllCountries::MaxLevelCoinNow) {
        show(*picture, CoinData::imageCoin(slotNumber), coin_size);
        return;
    }
    const Placeholder& placeholder =
        *std::ranges::find_if(placeholders, [this](const Placeholder& it) { return slotNumber >= it.from_level; });
    show(*picture, placeholder.picture, placeholder.size);
}

void SlotAlCounrty::ChangeImage() const {
    engine::show_first(marks, LinkForCoins::instanse->coinData->grade(slotNumber));
}

void SlotAlCounrty::PressSlot() const {
    if (slotNumber > AllCountries::MaxLevelCoinNow)
        return;
    // Set before the popup is shown, which reads the level as it is enabled.
    slotNumberNow = slotNumber;
    LinkForCoins::instanse->allInfoPanel->show();
}

void SlotAlCounrty::Close() {
    LinkForCoins::instanse->allInfoPanel->hide();
}

void AllCountries::SlotNumbers() const {
    for (int level = 0; const auto& slot : slotsAllCountry)
        slot->slotNumber = level++;
}

void AllCountries::on_enable() {
    allCountiesOpen = true;
    show_collection();
    IdentifyScreen();
}

void AllCountries::show_collection() const {
    const int size = MoneyCounter::MaxLvl_CommonCoin;
    // Levels count from 0, so 40 open coins make 39 the highest. It has to be set before the loop,
    // as `show_picture` reads it.
    MaxLevelCoinNow = size - 1;
    for (const auto& slot : slotsAllCountry) {
        slot->show_picture();
        slot->ChangeImage();
    }
    OpenCoinInfoTxt->set_text(out_of_text(size, engine::length(slotsAllCountry)));
    UiManager::FillingImage(*progress, static_cast<float>(size), CoinData::level_count);
    coin_age_marker->set_parent(engine::at(slotsAllCountry, moneyProgress->coinage)->object());
}

void AllCountries::IdentifyScreen() const {
    commonCoinPanel->set_active(definesCoinScreen == 0);
    anceintCoinPanel->set_active(definesCoinScreen == 1);
    rareCoinPanel->set_active(definesCoinScreen == 2);
}

// The number is clamped, so going forward from the last screen or back from the first stays there.
void AllCountries::turn_to(int screen) {
    DefinesCoinScreen(screen);
    IdentifyScreen();
}

void AllCountries::OpenAllCountries() {
    // Chosen before the gallery is shown, so that it appears with the ancient coins at once.
    turn_to(1);
    object().show();
}

void AllCountries::repicture(int level) const {
    // A hidden gallery needs no drawing: `on_enable` redraws every slot.
    if (!shown())
        return;
    // Drawn with 40 open coins, the gallery holds 39; if the wallet now counts 41, 39 differs from
    // 40 and everything is redrawn.
    if (MaxLevelCoinNow == MoneyCounter::MaxLvl_CommonCoin - 1)
        engine::at(slotsAllCountry, level)->ChangeImage();
    else
        show_collection();
}

// The grade is stored as given, even while the gallery is hidden, so the caller keeps it within
// range.
void AllCountries::set_grade(int level, int grade) const {
    engine::at(coinDataAllCoins->commonCoin_UpLvl, level) = grade;
    repicture(level);
}
