#pragma once

#include "engine/link.hpp"

#include <coroutine>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace engine {

class Component;

/// Game time, in microseconds since the launch. It stands still while the application is suspended.
using Time = std::int64_t;
inline constexpr Time one_second = 1'000'000;

/// The seconds that one fixed step lasts.
inline constexpr float fixed_step_seconds = 0.02F;

/// What a task waits for: `co_await engine::real_time(1)`.
struct Wait {
    enum class Kind : std::uint8_t { RealTime, GameTime, FixedStep };
    Kind kind = Kind::RealTime;
    double seconds = 0;
};

/// A wait that also runs out while the application is suspended; it then ends, once, on the return.
constexpr Wait real_time(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// A wait that stands still while the application is suspended.
constexpr Wait game_time(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait fixed_step() {
    return {Wait::Kind::FixedStep};
}

/// A timed task: a coroutine that does nothing until it is handed to `Component::start`. It must take its arguments
/// by value. It wakes at exactly the time it asked for, so repeated waits do not drift.
class [[nodiscard]] Task {
public:
    struct promise_type : Linkable {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() { ended = true; }
        void unhandled_exception() { std::abort(); }

        const Component* owner = nullptr;
        Wait wait;
        Time due = 0;
        bool ended = false;
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Task() {
        if (coroutine_)
            coroutine_.destroy();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// A way to ask after a started task, and to end it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Task::promise_type& task) : task_(task) {}

    bool running() const { return task_ && !task_->ended; }
    /// The task does not wake again. Nothing happens if it has ended.
    void stop() const {
        if (task_)
            task_->ended = true;
    }

private:
    Link<Task::promise_type> task_;
};

}  // namespace engine
