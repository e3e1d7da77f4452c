#pragma once

#include "engine/component.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine
class Knowledge;
class RewardADS;

/// The panel of the books from the dig field. They are worth a few batches of knowledge, drawn when it is shown.
class BooksBonus : public engine::Component {
public:
    enum Books : std::uint8_t { FirstBook = 1, BothBooks, SecondBook };

    static inline Books& bookCount = engine::class_wide(FirstBook);

    engine::Link<engine::Text> knowValueText;
    engine::Link<engine::Button> rewardBttn, yesBttn;

    void YesBttn();
    void Showreward();
    /// Doubles the amount, once, and collects it a second later.
    void RewardBonus();

private:
    void on_enable() override;
    void draw() const;

    engine::Single<Knowledge> knowledge;
    engine::Single<RewardADS> rewardADS;
    double knowBonus = 0;
    bool doubled_ = false;
};
