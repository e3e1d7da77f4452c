// Everything that reads or writes JSON stands in this one file, since the library is slow to compile.
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/record.hpp"
#include "engine/settings.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Compact, on one line. Invalid UTF-8 is replaced, where the library would otherwise throw.
std::string dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Respells the numbers that JSON cannot hold (1e999, Infinity, NaN), so that one of them does not cost a whole record.
std::string with_finite_numbers(std::string_view text) {
    // Strings are copied whole and everything else word by word, so text inside quotes is never
    // taken for a number.
    std::string result;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        if (text[begin] == '"') {
            // A backslash takes the next character along, so an escaped quote does not end the
            // string. In an unfinished string `end` may pass the end of the text; `substr` then
            // stops there, and so does the loop.
            for (end = begin + 1; end < text.size() && text[end] != '"';)
                end += text[end] == '\\' ? 2 : 1;
            result += text.substr(begin, ++end - begin);
            continue;
        }
        // Takes at least one character, so that a separator passes through by itself and the loop
        // always advances.
        end = std::max(begin + 1, std::min(text.find_first_of("\",:[]{} \t\r\n", begin), text.size()));
        const std::string word(text.substr(begin, end - begin));
        const double number = std::strtod(word.c_str(), nullptr);
        // `true` reads as 0, which is finite, and stays as it is. 1e999 reads as infinity and is
        // replaced by a finite number. NaN becomes null, which the `read` functions skip.
        result += std::isfinite(number) ? word : std::isnan(number) ? "null" : dump(finite(number));
    }
    return result;
}

Json parse(std::string_view text) {
    // No record nests deeper than this, and copying what does could exhaust the stack.
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth < 8; };
    // The callback drops values that lie too deep. The last argument turns exceptions off: broken
    // text gives a discarded value, which is not an object, and callers test for that.
    return Json::parse(with_finite_numbers(text), shallow, false);
}

Json to_json(int value) {
    return value;
}
Json to_json(bool value) {
    return value;
}
Json to_json(double value) {
    return finite(value);
}
// Widening directly would write 0.1F as 0.10000000149011612.
Json to_json(float value) {
    return to_json(std::strtod(plain_text(value).c_str(), nullptr));
}
template <class T>
Json to_json(const std::vector<T>& values) {
    Json list = Json::array();
    for (const T value : values)
        list.push_back(to_json(value));
    return list;
}

// Like the other `read` functions, leaves the value alone if the JSON is of another kind, so the
// field keeps what it had.
void read(const Json& json, double& value) {
    if (json.is_number())
        value = json.get<double>();
}
void read(const Json& json, int& value) {
    if (json.is_number())
        value = to_int(json.get<double>());
}
void read(const Json& json, float& value) {
    // Converting a double beyond the range of float is undefined, hence the clamp.
    constexpr double largest = std::numeric_limits<float>::max();
    if (json.is_number())
        value = static_cast<float>(std::clamp(json.get<double>(), -largest, largest));
}
void read(const Json& json, bool& value) {
    if (json.is_boolean())
        value = json.get<bool>();
    else if (json.is_number())
        value = json.get<double>() != 0;
}
template <class T>
void read(const Json& json, std::vector<T>& values) {
    if (!json.is_array())
        return;
    // The list takes the stored length, but an entry of the wrong kind keeps the old element:
    // reading [1, "x", 3] into {5, 6} gives {1, 6, 3}.
    values.resize(json.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Goes through a copy, since an element of `std::vector<bool>` cannot be bound to a
        // `bool&`.
        T value = values[i];
        read(json[i], value);
        values[i] = value;
    }
}

// Matches names to fields by position: in "a, b" the first field is a and the second b. There must
// be a name for every field; when they run out, `substr` throws.
void for_each_field(const Fields& fields, const auto& visit) {
    std::size_t end = 0;
    for (const Fields::Field& field : fields.fields) {
        const std::size_t begin = fields.names.find_first_not_of(", ", end);
        end = fields.names.find_first_of(", ", begin);
        const std::string name(fields.names.substr(begin, end - begin));
        std::visit([&](auto* value) { visit(name, *value); }, field);
    }
}

}  // namespace

// Builds the record from the fields alone, without reading the stored one, so names that are no
// longer fields drop out.
void save_record(std::string_view key, const Fields& fields) {
    Json record = Json::object();
    for_each_field(fields, [&](const std::string& name, const auto& value) { record[name] = to_json(value); });
    settings().set_string(key, dump(record));
}

// The values that the fields have beforehand serve as defaults for entries that are absent or of
// the wrong kind. True means that a record was there, not that every field was in it.
bool load_record(std::string_view key, const Fields& fields) {
    if (!settings().has(key))
        return false;
    const std::string text = settings().get_string(key);
    const Json record = parse(text);
    if (!record.is_object()) {
        // Hands the unreadable text over before its key is removed.
        settings().keep_aside(key, text);
        settings().remove(key);
        return false;
    }
    for_each_field(fields, [&](const std::string& name, auto& value) {
        if (const auto found = record.find(name); found != record.end())
            read(*found, value);
    });
    return true;
}

// The spelling keeps the kinds of number apart for `from_json`: a double of 1 is written as 1.0,
// an int as 1.
std::string Settings::to_json() const {
    Json store = Json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { store[entry.first] = value; }, entry.second);
    return dump(store);
}

bool Settings::from_json(std::string_view text) {
    const Json store = parse(text);
    if (!store.is_object())
        return false;
    // Only after the check above, so that broken text leaves the present settings as they are.
    values_.clear();
    for (auto entry = store.begin(); entry != store.end(); ++entry) {
        // Whole numbers become ints by way of `to_int`. What is neither number nor string is kept
        // as its JSON text, so [1,2] becomes the string "[1,2]".
        if (entry->is_number_float())
            values_[entry.key()] = entry->get<double>();
        else if (entry->is_number())
            values_[entry.key()] = to_int(entry->get<double>());
        else
            values_[entry.key()] = entry->is_string() ? entry->get<std::string>() : dump(*entry);
    }
    return true;
}

}  // namespace engine
