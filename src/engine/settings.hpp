#pragma once

#include "engine/event.hpp"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The stored settings: integers, floats and strings by key. The application writes them to the platform, whole, at
/// the end of a frame in which they changed.
class Settings {
public:
    bool has(std::string_view key) const;
    /// A stored number of the other kind is converted; anything else reads as the fallback.
    int get_int(std::string_view key, int fallback = 0) const;
    double get_float(std::string_view key, double fallback = 0) const;
    std::string get_string(std::string_view key) const;

    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, double value);
    void set_string(std::string_view key, std::string value);
    /// Stores a one-time marker: a string that is its own key.
    void mark(std::string_view key);
    void remove(std::string_view key);
    void delete_all();

    /// Keeps text that could not be read under a key of its own, for whoever may want to rescue it, and logs that.
    void keep_aside(std::string_view key, std::string text);

    /// One JSON object.
    std::string to_json() const;
    /// Takes the settings of `text` in place of its own. False, and nothing changes, if it is not a JSON object.
    bool from_json(std::string_view text);

    bool changed() const { return changed_; }
    void note_written() { changed_ = false; }

    /// While one lives, what is stored belongs to a whole save of the game, which needs no other.
    class WholeSave {
    public:
        explicit WholeSave(Settings& settings) : settings_(settings) { ++settings_.whole_saves_; }
        ~WholeSave() { --settings_.whole_saves_; }
        WholeSave(const WholeSave&) = delete;
        WholeSave& operator=(const WholeSave&) = delete;

    private:
        Settings& settings_;
    };

    /// Raised by `complete` when something was stored outside a whole save: whoever keeps the records that an action
    /// may have changed with it stores them now, so that the same write of the store holds all of them.
    Event stored_apart;
    /// Called before the store is written.
    void complete();
    /// Has the whole game stored before the store is written, as when something is stored apart: for a change that has
    /// no record of its own.
    void want_whole_save() { stored_apart_ = true; }
    /// The start-up of a scene stores its own defaults, which need no whole save.
    void forget_stored_apart() { stored_apart_ = false; }

private:
    using Value = std::variant<int, double, std::string>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    void note_change();

    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool stored_apart_ = false;
    int whole_saves_ = 0;
};

/// The running application's settings.
Settings& settings();

}  // namespace engine
