#pragma once

#include "engine/component.hpp"

#include <vector>

namespace engine {
class Image;
}

/// The tutorial: pages that are turned by buttons and can be put aside while the player tries something out. It sits on
/// the learning panel, and stores nothing: while the scene lives, it opens again as it was left.
class FirstLearning : public engine::Component {
public:
    static constexpr double end_reward = 200;  ///< Knowledge, once in a run.

    std::vector<engine::Link<engine::Object>> panels;  ///< The pages.
    engine::Link<engine::Object> firstLearningPanel;   ///< The frame that holds them.
    engine::Link<engine::Object> minimizePanel;
    engine::Link<engine::Object> closeLearningPanel;  ///< Asks whether to end the tutorial.
    engine::Link<engine::Object> endLearningPanel;
    engine::Link<engine::Object> number_table;

    void Forvard() { turn_to(numberPanel + 1); }
    void Back() { turn_to(numberPanel - 1); }
    void MinimizeWindows();
    void ExpandWindows();
    void NoLearning();
    void EndLearning();
    void NoEndLearning();
    void CloseLearning();
    /// The last page's button: shows the end panel, or just closes if its reward has been taken.
    void finish();
    void CloseEndPanel();
    void toggle_number_table();

private:
    void on_enable() override;
    void on_disable() override;
    void turn_to(int page);

    int numberPanel = 0;
    bool rewarded_ = false;
};

/// Four hints that appear, one after the other, in the first minutes of a new game.
class SecondLearning : public engine::Component {
public:
    engine::Link<engine::Object> panel1, panel2, panel3, panel4;

    void Close1Panel();
    void Close2Panel();  ///< The third hint.
    void Close3Panel();  ///< The second.
    void Close4Panel();  ///< The last, and with it any that is left.

private:
    void on_start() override;
    engine::Task show_hints();
};

/// The table of the magnitudes' names, which marks where the player's money stands. It sits on the content of a list:
/// a block for every ten names, each with a heading and then its rows.
class NumLearningPAnel : public engine::Component {
public:
    static constexpr int names_per_block = 10;

private:
    void on_enable() override { start(follow_money()); }
    void on_disable() override { clear_highlight(); }
    engine::Task follow_money();
    void highlight(double money);
    void clear_highlight();
    void scroll_to_highlight() const;

    engine::Link<engine::Image> numBlocks, numValue;  ///< The highlighted block and row.
};
