#pragma once

#include "engine/link.hpp"

#include <functional>
#include <list>

namespace engine {

/// A parameterless announcement. A subscription ends with its owner. Subscribers may come and go while the event is
/// being raised: one that left is not called any more, one that came is called from the next time on.
class Event {
public:
    void subscribe(Linkable* owner, std::function<void()> handler);
    template <class Owner, class Class>
    void subscribe(Owner* owner, void (Class::*handler)()) {
        subscribe(owner, [owner, handler] { (owner->*handler)(); });
    }
    /// Ends every subscription of `owner`.
    void unsubscribe(const Linkable* owner);
    /// Calls the subscribers in the order in which they came.
    void raise();

private:
    struct Subscription {
        Link<Linkable> owner;
        std::function<void()> handler;
    };

    void drop_ended();

    std::list<Subscription> subscriptions_;
    int raising_ = 0;
};

}  // namespace engine
