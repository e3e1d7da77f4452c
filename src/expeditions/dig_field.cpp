/*
 * Turns taps into blows on a row of blocks and shows what comes out of them. A tap needs a running
 * expedition and energy; a blow that breaks a layer throws debris, may bring a book, moves the
 * cursor to the next block and rolls for a find. With six blocks of seven layers, a full
 * expedition breaks 42. Blocks and field both reset themselves on the event that ends an
 * expedition.
 */
#include "expeditions/dig_field.hpp"

#include "economy/hub.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/particles.hpp"
#include "expeditions/books.hpp"
#include "expeditions/energy.hpp"
#include "expeditions/run.hpp"

using engine::at;
using engine::Motion;

void LandBlock::on_create() {
    StartValue();
    engine::Single<ManagerDigger>()->EndExpedition_Event.subscribe(this, &LandBlock::StartValue);
}

void LandBlock::StartValue() {
    point = layer_count - 1;
    healthNow = blockHealth.back();
    draw();
}

// The health is compared with exactly 0, so add_to must not take it below. Damage beyond a layer's
// health is lost: the turf has 5, and a blow of 8 leaves the next layer at its full 20.
bool LandBlock::strike(int strength) {
    engine::add_to(healthNow, -strength);
    const bool broken = healthNow == 0;
    if (broken && point > 0)
        healthNow = at(blockHealth, --point);
    draw();
    ground->play(Motion::Shake);
    return broken;
}

void LandBlock::draw() const {
    constexpr int crack_stages = 3;
    const int full = at(blockHealth, point);
    const int damage = full - healthNow;
    ground->set_active(healthNow > 0);
    blockNowImage->picture = "soil/" + std::to_string(point);
    layer_beneath->picture = point > 0 ? "soil/" + std::to_string(point - 1) : "";
    // Each quarter of the damage moves the cracks one stage on, up to the last: with a full health
    // of 20, damage 4 gives stage 0, 5 gives 1, and 10 or more gives 2.
    cracks->picture = damage > 0 ? "cracks/" + std::to_string(std::min(4 * damage / full, crack_stages - 1)) : "";
    blockNowImage->fill_amount = cracks->fill_amount = static_cast<float>(healthNow) / static_cast<float>(full);
}

// The display is shared by all blocks, so the last find is hidden before it moves.
void OneBlock::BlockDestroyer(const LandBlock& block) {
    profitObject->object().hide();
    object().move_to(block.object().canvas_rect().centre());
    destroyerObject->play();
}

// The pictures stand in the order of Find. A new find starts the countdown again.
void OneBlock::show(Find find) {
    static constexpr std::array landSprt{"dig/coins/0", "dig/coins/1", "dig/coins/2", "dig/pouch", "dig/chest"};
    profitObject->picture = landSprt.at(find);
    profitObject->object().show();
    particleSystems->play();
    restart(showing_, hide_find_later());
}

engine::Task OneBlock::hide_find_later() {
    co_await engine::real_time(0.9);
    profitObject->object().hide();
}

void OneBlock::on_disable() {
    profitObject->object().hide();
}

void WorkEffect::on_create() {
    rest_ = object().rotation;
}

// Both positions are set from the rest angle and not added to the current one, so repeated blows
// cannot make the tool drift.
void WorkEffect::PressBttn() {
    constexpr float swing = 77;
    swung_ = !swung_;
    object().rotation = swung_ ? rest_ + swing : rest_;
    if (swung_)
        particle->play();
}

void ArchField::on_create() {
    managerDigger->EndExpedition_Event.subscribe(this, &ArchField::StartPosition);
}

void ArchField::StartPosition() {
    destroyBloock_Count = 0;
    go_to_block(0);
}

void ArchField::go_to_block(int index) {
    // After block 5 the index 6 wraps to block 0, one layer deeper.
    blocknum = index % block_count;
    cursor->set_parent(at(blocks, blocknum)->object());
}

void ArchField::BlockDevelopment() {
    LinkForCoins::instanse->Tap_Inc(1);
    // The expedition is tested first, so taps outside one cost no energy.
    if (!managerDigger->solveEcxavation || !playerWorker->spend_energy())
        return;
    tool_->PressBttn();
    LandBlock& landBlock = *at(blocks, blocknum);
    if (!landBlock.strike(playerWorker->strenght))
        return;
    // This has to come before CheckFind, as it hides the find display that CheckFind may open.
    oneBlock->BlockDestroyer(landBlock);
    BookBonus();
    if (destroyBloock_Count == LandBlock::layer_count * block_count)
        managerDigger->FindChest();
    go_to_block(blocknum + 1);
    playerWorker->CheckFind();
}

// The 12th broken layer brings the first book in about 35 of 100 cases, the 24th the second in
// about 20.
void ArchField::BookBonus() {
    engine::add_to(destroyBloock_Count, 1);
    if (destroyBloock_Count == 2 * block_count && engine::random_float(0, 100) > 65) {
        BooksBonus::bookCount = BooksBonus::FirstBook;
        first_book->show();
        bookPan->show();
    } else if (destroyBloock_Count == 4 * block_count && engine::random_float(0, 100) > 80) {
        // If the panel is still open, the first book has not been collected, so both are handed
        // out together.
        BooksBonus::bookCount = bookPan->active() ? BooksBonus::BothBooks : BooksBonus::SecondBook;
        first_book->hide();
        second_book->show();
        bookPan->show();
    }
}

void ArchField::OpenBoomRewPanel() {
    for (engine::Object* icons : {first_book, second_book, bookPan})
        icons->hide();
    bookRewPan->show();
}
