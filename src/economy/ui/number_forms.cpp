/*
 * Turns amounts into text in the player's notation and writes that text into labels. `split` is
 * the core: it reduces a value to a mantissa and a magnitude name, from which the letter forms are
 * assembled, while scientific text comes from `exponent_text`. The forms that depend on the
 * notation read the class-wide `formatNumbers` at each call, so a label keeps its old look until
 * it is written again.
 */
#include "economy/ui/number_forms.hpp"

#include "collections/rating/rating.hpp"
#include "economy/ui/counters.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/variant_switch.hpp"

#include <cmath>

using engine::exponent_text;
using engine::fixed_text;

namespace {

constexpr std::string_view notation_key = "FStr";
constexpr double smallest_money = 0.0001;

bool is_scientific() {
    return NumbersFormat::formatNumbers == NumbersFormat::Scientific;
}

/// Four digits from 1, and four decimals below it.
std::string four_digits(double value) {
    // The decimals shrink as the whole part grows: 0.5 gives "0.5000", 2.5 "2.500", 25 "25.00" and
    // 250 "250.0".
    return fixed_text(value, value < 1 ? 4 : value < 10 ? 3 : value < 100 ? 2 : 1);
}

/// The index of "aa", 10^33, from which the mixed notation writes scientific where it has a choice.
constexpr int first_scientific_in_mixed = 11;

struct Magnitude {
    std::string mantissa;
    std::string name;
    int thousands;
};

Magnitude split(double value) {
    int thousands = 0;
    // 1,234,567 is divided twice, which gives "1.235" and index 2.
    for (value = engine::finite(value); value >= 1000; value /= 1000)
        ++thousands;
    std::string mantissa = four_digits(value);
    // What rounds up to 1000 is 1 of the next name. The largest double is less than 1000 of the last one.
    if (mantissa == "1000.0") {
        // 999,960 is divided to 999.96, which one decimal rounds to "1000.0"; it therefore becomes
        // "1.000" with index 2 instead of 1.
        mantissa = four_digits(1);
        ++thousands;
    }
    return {mantissa, std::string(engine::at(TextAllMoney::degreeNumbersArr, thousands)), thousands};
}

// Letters applies from 1000 up without limit, Mixed only below 10^33, and Scientific not at all.
bool takes_letters_in_small_value_form(double value) {
    return value >= 1000 && !is_scientific() &&
           (NumbersFormat::formatNumbers == NumbersFormat::Letters || takes_letters_in_mixed_notation(value));
}

}  // namespace

void NumbersFormat::on_create() {
    formatNumbers = engine::settings().get_int(notation_key);
    // A stored number outside the enum would match none of the three buttons, so Scientific
    // replaces it, in the settings as well.
    if (formatNumbers < Letters || formatNumbers > Scientific) {
        formatNumbers = Scientific;
        engine::settings().set_int(notation_key, formatNumbers);
    }
    SpriteOnButton();
}

void NumbersFormat::choose(Notation notation) {
    // The notation has to change first, because the forms read it when the counters below are
    // rewritten.
    formatNumbers = notation;
    engine::settings().set_int(notation_key, notation);
    TextAllMoney::FormatToString();
    gold_counter_->FormatToString();
    knowledgeTXT->FormatToString();
    txtRaitingMain->FormatToString();
    SpriteOnButton();
}

void NumbersFormat::SpriteOnButton() {
    for (const auto& [highlight, notation] : {std::pair{letters, Letters}, {mixed, Mixed}, {scientific, Scientific}})
        highlight->set_active(notation == formatNumbers);
}

bool takes_letters_in_mixed_notation(double value) {
    return split(value).thousands < first_scientific_in_mixed;
}

std::string trimmed_letters_text(double value) {
    auto [mantissa, name, thousands] = split(value);
    // The mantissa has at least one decimal, so the erasing stops at the point: "100.0" becomes
    // "100." and then "100", never "1".
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.ends_with('.'))
        mantissa.pop_back();
    return mantissa + ' ' + name;
}

std::string fixed_letters_text(double value) {
    const auto [mantissa, name, thousands] = split(value);
    return mantissa + ' ' + name;
}

std::string whole_number_text(double value) {
    // The exponent waits until 100,000, so 99,999 is still written in full. Mixed has no limit in
    // this form: letters are used from 1000 at any size.
    if (is_scientific())
        return value >= 100'000 ? exponent_text(value, 2) : fixed_text(value, 0);
    return value >= 1000 ? trimmed_letters_text(value) : fixed_text(value, 0);
}

std::string small_value_text(double value) {
    if (takes_letters_in_small_value_form(value))
        return fixed_letters_text(value);
    // Mixed amounts from 10^33 also arrive here, having failed the letters test above.
    return value >= 1000 ? exponent_text(value, 3) : value >= smallest_money ? four_digits(value) : "0.00001";
}

std::string money_text(double value) {
    return value >= smallest_money ? small_value_text(value) : "0.0000";
}

std::string price_text(double value) {
    if (!takes_letters_in_small_value_form(value))
        return small_value_text(value);
    const auto [mantissa, name, thousands] = split(value);
    return mantissa + (name.size() >= 3 ? '\n' : ' ') + name;
}

std::string rate_text(double value) {
    if (engine::finite(value) < 1000)
        return four_digits(engine::finite(value));
    if (!is_scientific())
        return trimmed_letters_text(value);
    // Exactly 100,000 is still written in full here, unlike in `whole_number_text`.
    return value > 100'000 ? exponent_text(value, 2) : fixed_text(value, 0);
}

std::string time_span_text(double seconds) {
    constexpr double longest = 1e12;
    // The clamp keeps the product within 1e15 milliseconds, well inside 64 bits. Rounding before
    // the sign is tested lets -0.0001 read "00:00:00" without a minus.
    const std::int64_t signed_milliseconds =
        std::llround(std::clamp(engine::finite(seconds), -longest, longest) * 1000);
    const std::int64_t milliseconds = std::abs(signed_milliseconds);
    const auto part = [&](std::int64_t unit, int count) {
        // Whole units are counted and then wrapped: for 93,784 seconds the hours are 26 % 24 = 2,
        // and the full text is "1.02:03:04".
        return engine::two_digits(static_cast<int>(milliseconds / 1000 / unit % count));
    };
    std::string text = signed_milliseconds < 0 ? "-" : "";
    if (const std::int64_t days = milliseconds / 1000 / 86'400; days > 0)
        text += std::to_string(days) + '.';
    text += part(3600, 24) + ':' + part(60, 60) + ':' + part(1, 60);
    // 500 milliseconds become "0.5000000", whose leading zero is dropped to leave ".5000000";
    // whole seconds get no fraction.
    if (milliseconds % 1000 != 0)
        text += fixed_text(static_cast<double>(milliseconds % 1000) / 1000, 7).substr(1);
    return text;
}

std::string out_of_text(int part, int whole) {
    return std::to_string(part) + '/' + std::to_string(whole);
}

void TextForm::FormatToString(double val, engine::Text& text) {
    text.set_text(whole_number_text(val));
}

void TextForm::FormatToStringLit(double val, engine::Text& text) {
    text.set_text(small_value_text(val));
}

void TextForm::FormatToStringSpeedEN_RU(double val, engine::Text& text, char ch, std::string_view strEn,
                                        std::string_view strRu) {
    text.set_text((ch + whole_number_text(val)).append(uses_short_forms() ? strRu : strEn));
}

void TextForm::FormatToStringSpeed(double val, engine::Text& text, std::string_view ch, std::string_view str) {
    text.set_text(std::string(ch).append(rate_text(val)).append(str));
}

void TextForm::FormatTimerText(engine::Text& text, float seconds) {
    text.set_text(time_span_text(seconds));
}

void TxtFormat::FormatText(double val, engine::Text& text, char chr) {
    text.set_text(chr + whole_number_text(val));
}

void UiManager::FillingImage(engine::Image& img, float valueNow, float max) {
    img.fill_amount = valueNow / max;
}
