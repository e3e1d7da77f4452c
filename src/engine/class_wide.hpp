#pragma once

#include <functional>

namespace engine {

void at_every_launch(std::function<void()> reset);
void reset_class_wide_fields();

/// Storage for a class-wide field: it survives scene loads and has its initial value again at every launch.
///
///     static inline double& allMoney = engine::class_wide(0.0);
///
/// Class-wide links and events need none of this, since they empty themselves.
template <class T>
T& class_wide(T initial) {
    T* const field = new T(initial);  // Lives as long as the process.
    at_every_launch([field, initial] { *field = initial; });
    return *field;
}

}  // namespace engine
