#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A record's fields, by name and in their stored order.
struct Fields {
    using Field =
        std::variant<int*, float*, double*, bool*, std::vector<int>*, std::vector<double>*, std::vector<bool>*>;

    template <class... Types>
    explicit Fields(std::string_view listed_names, Types&... listed) : names(listed_names), fields{&listed...} {}

    std::string_view names;  ///< Separated by commas.
    std::vector<Field> fields;
};

/// Lists the stored fields inside a record's struct, once for both writing and reading.
#define RECORD_FIELDS(...)                                                                                             \
    engine::Fields fields() {                                                                                          \
        return engine::Fields(#__VA_ARGS__, __VA_ARGS__);                                                              \
    }

/// Stores the fields as JSON text under `key`.
void save_record(std::string_view key, const Fields& fields);

/// Reads the record under `key`. A field that is missing or of the wrong type keeps the value it has, and so does an
/// entry of a list; a number is brought into the finite range of its type; a list takes the stored length. Whether the
/// values make sense is the caller's business. False if there is no record: text that is not a JSON object is kept
/// aside, and from then on the key is absent.
bool load_record(std::string_view key, const Fields& fields);

}  // namespace engine
