/*
 * Runs the tutorial's pages, the timed hints of a new game and the table that marks the magnitude
 * of the player's money. The pages share `numberPanel`, which keeps its value when the tutorial is
 * hidden; only the dialogs are reset then. The hints and the table each run a coroutine: the first
 * ends with the last hint, the second repeats after each second of game time.
 */
#include "economy/ui/tutorial.hpp"

#include "economy/hub.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"

void FirstLearning::on_enable() {
    firstLearningPanel->show();
    // The pages are built hidden, and later only putting it aside hides the page it is on.
    if (!minimizePanel->active())
        engine::at(panels, numberPanel)->show();
}

void FirstLearning::on_disable() {
    for (const auto& dialog : {closeLearningPanel, endLearningPanel, number_table})
        dialog->hide();
}

void FirstLearning::turn_to(int page) {
    if (page < 0 || page >= engine::length(panels))
        return;
    // `exchange` stores the new page and hands back the old one to hide.
    engine::at(panels, std::exchange(numberPanel, page))->hide();
    engine::at(panels, numberPanel)->show();
}

void FirstLearning::MinimizeWindows() {
    minimizePanel->show();
    engine::at(panels, numberPanel)->hide();
}

void FirstLearning::ExpandWindows() {
    minimizePanel->hide();
    engine::at(panels, numberPanel)->show();
}

void FirstLearning::NoLearning() {
    firstLearningPanel->hide();
    object().hide();
}

void FirstLearning::EndLearning() {
    closeLearningPanel->show();
}

void FirstLearning::NoEndLearning() {
    closeLearningPanel->hide();
}

void FirstLearning::CloseLearning() {
    object().hide();
}

void FirstLearning::finish() {
    if (rewarded_)
        CloseLearning();
    else
        endLearningPanel->show();
}

void FirstLearning::CloseEndPanel() {
    CloseLearning();
    // The flag is set as it is read, so the 200 knowledge are paid at the first call alone.
    if (!std::exchange(rewarded_, true))
        LinkForCoins::instanse->Know_Inc(end_reward);
}

void FirstLearning::toggle_number_table() {
    number_table->toggle();
}

void SecondLearning::on_start() {
    if (is_first_start())
        start(show_hints());
}

engine::Task SecondLearning::show_hints() {
    constexpr int timer1 = 2, timer2 = 45, timer3 = 90, timer4 = 135;
    // One tick a second: the hints come at 2, 45, 90 and 135 seconds, whether or not the earlier
    // ones were closed.
    for (int totalTimer = 1; totalTimer <= timer4; ++totalTimer) {
        co_await engine::real_time(1);
        for (const auto& [hint, due] :
             {std::pair{panel1, timer1}, {panel2, timer2}, {panel3, timer3}, {panel4, timer4}})
            if (totalTimer == due)
                hint->show();
    }
}

void SecondLearning::Close1Panel() {
    panel1->hide();
}

void SecondLearning::Close2Panel() {
    panel3->hide();
}

void SecondLearning::Close3Panel() {
    panel2->hide();
}

void SecondLearning::Close4Panel() {
    engine::settings().mark("Ending_Learning");
    panel4->hide();
    object().hide();
}

engine::Task NumLearningPAnel::follow_money() {
    for (bool fisrtIteration = true;; fisrtIteration = false) {
        clear_highlight();
        highlight(MoneyCounter::allMoney);
        // Scrolling only on the first pass leaves the list where the player moves it afterwards.
        if (fisrtIteration)
            scroll_to_highlight();
        co_await engine::game_time(1);
    }
}

void NumLearningPAnel::highlight(double money) {
    constexpr engine::Color blockColor{0.87F, 1, 0.89F, 1};
    constexpr engine::Color numColor{1, 0.9F, 0.76F, 1};
    if (money < 1000)
        return;
    int countblock = 0;
    int countnum = 0;
    // A block spans ten names, a factor of 1e30. For 5e36 one division leaves 5e6 and block 1, and
    // two divisions by 1000 then give row 2.
    for (money = engine::finite(money); money > 1e33; money /= 1e30)
        ++countblock;
    for (; money > 1000; money /= 1000)
        ++countnum;
    const engine::Object& block = *engine::at(object().children(), countblock);
    numBlocks = block.get<engine::Image>();
    // Child 0 is the block's heading, so a count of 1 picks the first row.
    numValue = engine::at(block.children(), countnum)->child(0).get<engine::Image>();
    numBlocks->color = blockColor;
    numValue->color = numColor;
}

void NumLearningPAnel::clear_highlight() {
    if (numBlocks && numValue)
        numBlocks->color = numValue->color = engine::white;
    // Empty links make a second call do nothing, and send `scroll_to_highlight` to position 0 when
    // the money is below 1000.
    numBlocks = numValue = nullptr;
}

void NumLearningPAnel::scroll_to_highlight() const {
    const float position = numBlocks ? numBlocks->object().canvas_rect().y - object().canvas_rect().y : 0;
    object().parent()->get<engine::ScrollView>()->scroll_to(std::round(position));
}
