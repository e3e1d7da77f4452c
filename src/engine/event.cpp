/*
 * Calls handlers in the order of a list. A subscription that ends only loses its owner at first;
 * its entry is erased later, when no raise is running.
 */
#include "engine/event.hpp"

namespace engine {

void Event::subscribe(Linkable* owner, std::function<void()> handler) {
    drop_ended();
    subscriptions_.push_back({owner, std::move(handler)});
}

void Event::unsubscribe(const Linkable* owner) {
    for (Subscription& subscription : subscriptions_)
        if (subscription.owner == owner)
            subscription.owner = nullptr;
}

void Event::raise() {
    drop_ended();
    ++raising_;
    auto subscription = subscriptions_.begin();
    // The count is fixed beforehand, so entries that a handler appends are not reached in this
    // round.
    for (std::size_t left = subscriptions_.size(); left > 0; --left, ++subscription)
        if (subscription->owner)
            subscription->handler();
    --raising_;
}

// A running raise, nested ones included, holds an iterator into the list, which erasing could
// invalidate.
void Event::drop_ended() {
    if (raising_ == 0)
        subscriptions_.remove_if([](const Subscription& subscription) { return !subscription.owner; });
}

}  // namespace engine
