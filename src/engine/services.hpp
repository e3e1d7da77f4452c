#pragma once

#include "engine/date_time.hpp"

#include <string_view>

/// What any component may ask of the running application.
namespace engine {

class Platform;

/// The device: its screen, language, browser, clipboard and loudspeaker.
Platform& platform();
DateTime local_time();
/// From `low` up to, but without, `high`; `low` when the range is empty.
int random_int(int low, int high);
/// From `low` to `high`, both included.
float random_float(float low, float high);
void log(std::string_view line);

/// Replaces the scene at the end of this frame.
void load_scene(int index);
/// Ends the application, with its quit handling, at the end of this frame.
void quit();
/// How often the screen is painted while something moves.
void set_target_frame_rate(int frames_per_second);

}  // namespace engine
