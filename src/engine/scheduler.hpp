#pragma once

#include "engine/task.hpp"

#include <vector>

namespace engine {

/// Keeps the game's time and wakes the timed tasks in the order in which they are due.
class Scheduler {
public:
    Time now() const { return now_; }

    /// Runs the task up to its first wait.
    TaskHandle start(const Component& owner, Task task);
    void stop_all(const Component& owner);

    /// Moves the time on to the next task that is due by `limit` and wakes it; or, with none, to `limit`: false.
    bool wake_next(Time limit);
    /// Shortens every wait of real time by the length of an absence.
    void skip_real_time(Time absence);

private:
    void resume(std::coroutine_handle<Task::promise_type> coroutine);

    std::vector<Task> tasks_;  ///< In the order of their start, which settles who is first at the same time.
    Time now_ = 0;
};

}  // namespace engine
