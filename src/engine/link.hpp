#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Something that links can point to.
class Linkable {
public:
    Linkable() = default;
    Linkable(const Linkable&) = delete;
    Linkable& operator=(const Linkable&) = delete;

private:
    template <class T>
    friend class Link;
    /// Made for the first link, since most things never get one.
    const std::shared_ptr<char>& life() const { return life_ ? life_ : life_ = std::make_shared<char>(); }

    mutable std::shared_ptr<char> life_;
};

/// Ends the program: following an empty link is a mistake in the wiring.
[[noreturn]] void fail_on_empty_link();

/// A pointer that cannot dangle: once its target is destroyed it reads as empty.
template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    Link(T& target) : target_(&target), life_(static_cast<const Linkable&>(target).life()) {}
    Link(T* target) : Link(target ? Link(*target) : Link()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T& operator*() const {
        if (life_.expired())
            fail_on_empty_link();
        return *target_;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
