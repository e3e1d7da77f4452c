/*
 * Keeps the functions that give class-wide fields their initial values again, and runs them in the
 * order of registration.
 */
#include "engine/class_wide.hpp"

#include <vector>

namespace engine {
namespace {

// Created on first use, since fields in other files register during static initialisation, in no
// fixed order.
std::vector<std::function<void()>>& resets() {
    static auto* const all = new std::vector<std::function<void()>>;
    return *all;
}

}  // namespace

void at_every_launch(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void reset_class_wide_fields() {
    for (const auto& reset : resets())
        reset();
}

}  // namespace engine
