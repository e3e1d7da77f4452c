#pragma once

#include "engine/component.hpp"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine
class KnowledgeTXT;
class TXTallKeyes;
class TxtRaitingMain;

/// The player's notation, stored as "FStr", and its three buttons. A change rewrites the four counters at once, and
/// any other number the next time its owner writes it.
class NumbersFormat : public engine::Component {
public:
    enum Notation : std::uint8_t { Letters = 1, Mixed, Scientific };

    static inline int& formatNumbers = engine::class_wide<int>(Scientific);

    /// The highlight of each button; that of the current notation is shown.
    engine::Link<engine::Object> letters, mixed, scientific;

    void Press_Letters() { choose(Letters); }
    void Press_Mixed() { choose(Mixed); }
    void Press_Scientific() { choose(Scientific); }
    void SpriteOnButton();

private:
    void on_create() override;
    void choose(Notation notation);

    engine::Single<TXTallKeyes> gold_counter_;
    engine::Single<KnowledgeTXT> knowledgeTXT;
    engine::Single<TxtRaitingMain> txtRaitingMain;
};

// The forms in which amounts are written, in the player's notation.

/// Gold bars, knowledge and rating: "999", "1.5 K", "1.23e+7".
std::string whole_number_text(double value);
/// Money: "0.5000", "25.00", "1.500 K", "1.500e+3"; "0.00001" below 0.0001.
std::string small_value_text(double value);
/// The same for a balance or a payment, which below 0.0001 reads "0.0000".
std::string money_text(double value);
/// The same for a button: a name of three letters gets a line of its own.
std::string price_text(double value);
/// Money per second: decimals below 1000, and none from there.
std::string rate_text(double value);
/// "00:00:45", "1.02:00:00", "00:00:12.5000000".
std::string time_span_text(double seconds);
/// "12/20".
std::string out_of_text(int part, int whole);

// The letters of a value from 1000, whatever the notation.

/// "1.5 K".
std::string trimmed_letters_text(double value);
/// "1.500 K".
std::string fixed_letters_text(double value);
/// Whether the mixed notation writes a value in letters where it has a choice: below 10^33, unless it rounds up to it.
bool takes_letters_in_mixed_notation(double value);

/// Writes those forms into labels.
struct TextForm {
    /// The whole-number form.
    static void FormatToString(double val, engine::Text& text);
    /// The small-value form.
    static void FormatToStringLit(double val, engine::Text& text);
    /// A whole number between a sign and a unit; `strRu` is the unit's short Russian form.
    static void FormatToStringSpeedEN_RU(double val, engine::Text& text, char ch, std::string_view strEn,
                                         std::string_view strRu);
    /// A rate between a prefix and a unit.
    static void FormatToStringSpeed(double val, engine::Text& text, std::string_view ch, std::string_view str);
    static void FormatTimerText(engine::Text& text, float seconds);
};

/// The whole-number form, with or without a character before it.
struct TxtFormat {
    static void FormatText(double val, engine::Text& text) { TextForm::FormatToString(val, text); }
    static void FormatText(double val, engine::Text& text, char chr);
};

struct UiManager {
    static void FillingImage(engine::Image& img, float valueNow, float max);
};
