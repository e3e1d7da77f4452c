#pragma once

#include "engine/component.hpp"

#include <array>

namespace engine {
class Image;
class Particles;
}  // namespace engine
class ManagerDigger;
class PlayerWorker;

/// One block of the dig field: seven layers, counted down from the turf, 6, to the bedrock, 0.
class LandBlock : public engine::Component {
public:
    static constexpr std::array blockHealth{150, 92, 84, 78, 30, 20, 5};
    static constexpr int layer_count = blockHealth.size();

    engine::Link<engine::Object> ground;        ///< Hidden once the last layer is broken.
    engine::Link<engine::Image> blockNowImage;  ///< The current layer; its fill is the health left.
    engine::Link<engine::Image> cracks, layer_beneath;

    void StartValue();
    /// Whether the blow broke a layer; the next one is then current. A cleared block breaks at every blow.
    bool strike(int strength);

private:
    void on_create() override;
    void draw() const;

    int point = layer_count - 1;  ///< The current layer.
    int healthNow = blockHealth.back();
};

/// The find display: debris flies from a broken layer, and what lay in it pops out for a moment.
class OneBlock : public engine::Component {
public:
    enum Find : std::uint8_t { OneCoin, TwoCoins, ThreeCoins, Pouch, Chest };

    engine::Link<engine::Image> profitObject;
    engine::Link<engine::Particles> destroyerObject, particleSystems;

    /// Moves over a block and throws its debris.
    void BlockDestroyer(const LandBlock& block);
    void show(Find find);

private:
    void on_disable() override;
    engine::Task hide_find_later();

    engine::TaskHandle showing_;
};

/// The tool, which swings and returns on alternate blows.
class WorkEffect : public engine::Component {
public:
    engine::Link<engine::Particles> particle;

    void PressBttn();

private:
    void on_create() override;

    float rest_ = 0;
    bool swung_ = false;
};

/// The dig field. Its blocks are dug in turns, a layer of each; every broken layer may hold a find, two of them may
/// hold books, and the last one holds a chest.
class ArchField : public engine::Component {
public:
    static constexpr int block_count = 6;

    std::array<engine::Link<LandBlock>, block_count> blocks;
    engine::Link<engine::Object> cursor;  ///< Stands on the block being dug, with the tool in it.
    engine::Link<engine::Object> bookPan, first_book, second_book, bookRewPan;

    /// The dig tap. It counts as a tap even when it strikes nothing.
    void BlockDevelopment();
    /// Opens the books that have been found.
    void OpenBoomRewPanel();

private:
    void on_create() override;
    void StartPosition();
    void go_to_block(int index);
    void BookBonus();

    engine::Single<ManagerDigger> managerDigger;
    engine::Single<OneBlock> oneBlock;
    engine::Single<PlayerWorker> playerWorker;
    engine::Single<WorkEffect> tool_;
    int blocknum = 0;
    int destroyBloock_Count = 0;  ///< Layers broken in this expedition.
};
