// A libFuzzer target: its input is the store file, which the game loads, plays for some seconds and saves.

#include "engine/numbers.hpp"
#include "player/random_player.hpp"

#include <nlohmann/json.hpp>

#include <iostream>

// Supplied by libFuzzer: changes the bytes in place, may grow them up to max_size, and returns the
// new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

using Json = nlohmann::ordered_json;

// Mutated strings may hold broken UTF-8, on which a plain dump would throw; here it is replaced.
std::string text_of(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Byte by byte, nearly every change would only break the store's syntax. This damages what is inside it.
class Damage {
public:
    explicit Damage(unsigned seed) : chance_(seed) {}

    // The upper bound of integer is left out, so one_in(4) draws from 0 to 3.
    bool one_in(int times) { return chance_.integer(0, times) == 0; }

    /// Damages one of an object's or list's entries, or something inside that.
    void spoil_within(Json& holder) {
        // The holder must not be empty, or there would be no entry to pick; the callers check
        // this. Most strings are treated as records of their own, lists may be cut or padded to 0
        // to 39 entries, and other filled holders are mostly entered again, so that damage reaches
        // any depth.
        const auto entry = std::next(holder.begin(), chance_.integer(0, engine::length(holder)));
        if (entry->is_string() && !one_in(12))
            *entry = spoiled_record(entry->get<std::string>());
        else if (entry->is_array() && one_in(4))
            entry->get_ref<Json::array_t&>().resize(static_cast<std::size_t>(chance_.integer(0, 40)), odd_value());
        else if (entry->is_structured() && !entry->empty() && !one_in(6))
            spoil_within(*entry);
        else if (one_in(8))
            holder.erase(entry);
        else
            *entry = odd_value();
    }

private:
    std::string spoiled_record(std::string text) {
        // Text that is not JSON gives a discarded value instead of an exception. That is not
        // structured, so such text is damaged as bytes below.
        Json record = Json::parse(text, nullptr, false);
        if (record.is_structured() && !record.empty() && !one_in(8)) {
            // One to five changes. Emptiness is checked each time because spoil_within may erase
            // the last entry.
            for (int times = chance_.integer(1, 6); times > 0 && !record.empty(); --times)
                spoil_within(record);
            return text_of(record);
        }
        const std::size_t size = text.size();
        // Leaves the mutator room to grow the text by 16 bytes; the next line cuts it to the size
        // that was really used.
        text.resize(size + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    Json odd_value() {
        // Many of these lie at the limits of number types: 2147483647 is the largest 32-bit int,
        // 4294967296 is past an unsigned one, and 1e39 is too large for a float.
        static const Json values = Json::parse(R"([0, 1, -1, -2, 5, 22, 437, 438, 2147483647, -2147483648, 4294967296,
            0.5, -0.5, 1.0000001, 5e-324, 1e-300, 1e19, 1e39, 1e150, 1.7976931348623157e308, -1.7976931348623157e308,
            null, true, false, "", "NaN", [], {}, [[]], [null, -7, 1e99]])");
        return one_in(4) ? Json(chance_.integer(-3, 120))
                         : engine::at(values, chance_.integer(0, engine::length(values)));
    }

    engine::Random chance_;
};

void fail_on(const std::optional<std::string>& fault) {
    if (!fault)
        return;
    std::cerr << "Fault: " << *fault << '\n';
    // libFuzzer takes the abort as a crash and keeps the input that led to it.
    std::abort();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    Damage damage(seed);
    Json store = Json::parse(data, data + size, nullptr, false);
    // One store in twenty skips this and is mutated as bytes, as is input that does not parse to a
    // filled object.
    if (store.is_object() && !store.empty() && !damage.one_in(20)) {
        damage.spoil_within(store);
        const std::string text = text_of(store);
        // A text that has outgrown the buffer is dropped. The data is still untouched then, so the
        // byte mutation below can use it.
        if (text.size() <= max_size)
            return static_cast<std::size_t>(std::ranges::copy(text, data).out - data);
    }
    return LLVMFuzzerMutate(data, size, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Player player;  // Keeps its fonts from one input to the next.
    const std::string store(data, data + size);
    // Taken from the input itself, so that a failing input plays the same way when it is run
    // again.
    const std::uint64_t seed = std::hash<std::string>()(store);
    RandomPlayer fingers(player, {.variant = seed % 4 == 0 ? scenes::Variant::Web : scenes::Variant::Mobile,
                                  .now = engine::DateTime{2026, 1, 1, 12, 0, 0},
                                  .seed = seed,
                                  .store = store});
    // Checks what the game made of the store before any play can change it.
    fail_on(find_fault());
    player.wait(6);
    for (int action = 0; action < 10; ++action)
        fail_on(fingers.act());
    player.quit();
    return 0;
}
