/*
 * Runs coroutines one at a time on a clock of its own. Each task runs until its next wait, which
 * sets when it is due; the clock then jumps from one due time to the next, up to a limit.
 */
#include "engine/scheduler.hpp"

#include "engine/numbers.hpp"

#include <cmath>

namespace engine {

TaskHandle Scheduler::start(const Component& owner, Task task) {
    const auto coroutine = task.coroutine_;
    coroutine.promise().owner = &owner;
    tasks_.push_back(std::move(task));
    resume(coroutine);
    return TaskHandle(coroutine.promise());
}

void Scheduler::stop_all(const Component& owner) {
    // Only marked, as the caller may be one of these tasks; `wake_next` removes them.
    for (const Task& task : tasks_)
        if (task.coroutine_.promise().owner == &owner)
            task.coroutine_.promise().ended = true;
}

bool Scheduler::wake_next(Time limit) {
    // No task is running here, so the ended ones can go.
    std::erase_if(tasks_, [](const Task& task) { return task.coroutine_.promise().ended; });
    // Among equals the first is taken, so tasks due together run in the order they were started.
    const auto next =
        std::ranges::min_element(tasks_, {}, [](const Task& task) { return task.coroutine_.promise().due; });
    if (next == tasks_.end() || next->coroutine_.promise().due > limit) {
        now_ = limit;
        return false;
    }
    now_ = next->coroutine_.promise().due;
    resume(next->coroutine_);
    return true;
}

void Scheduler::skip_real_time(Time absence) {
    // Never due before `now_`, or the clock would run backwards on waking them.
    for (const Task& task : tasks_)
        if (auto& state = task.coroutine_.promise(); state.wait.kind == Wait::Kind::RealTime)
            state.due = std::max(now_, state.due - absence);
}

void Scheduler::resume(std::coroutine_handle<Task::promise_type> coroutine) {
    constexpr Time step = one_second / 50;
    constexpr double shortest = 0.001;  // So that time moves on, whatever a task asks for.
    constexpr double longest = 1e9;
    coroutine.resume();
    auto& state = coroutine.promise();
    // A fixed step ends at the next multiple of 0.02 s: both 0.04 and 0.05 lead to 0.06.
    state.due = state.wait.kind == Wait::Kind::FixedStep
                    ? (now_ / step + 1) * step
                    : now_ + std::llround(std::clamp(finite(state.wait.seconds), shortest, longest) * one_second);
}

}  // namespace engine
