/*
 * Turns numbers into text by rounding their shortest decimal form, not the binary value. A double
 * is first brought into the finite range, then split into a string of digits and the place of the
 * point. Rounding works on the digits and comes before the text is built, since it can move the
 * point.
 */
#include "engine/number_text.hpp"

#include "engine/numbers.hpp"

#include <fmt/compile.h>

#include <cmath>

namespace engine {
namespace {

/// A number as the decimal digits that a person would write for it, so that 1.005 rounds as it reads.
class Decimal {
public:
    template <class Number>
    explicit Decimal(Number value) : negative_(value < 0) {
        const std::string text = fmt::format(FMT_COMPILE("{}"), std::abs(value));
        const std::size_t exponent = std::min(text.find('e'), text.size());
        digits_ = text.substr(0, exponent);
        const std::size_t point = std::min(digits_.find('.'), digits_.size());
        digits_.erase(point, 1);
        const std::size_t zeros = std::min(digits_.find_first_not_of('0'), digits_.size());
        digits_.erase(0, zeros);
        // "0.05" loses its point and two zeros, which leaves the digit 5 and 1 - 2 = -1; "1.5e-07"
        // leaves 15 and, with the exponent, 1 - 7 = -6.
        point_ = digits_.empty() ? 1 : static_cast<int>(point) - static_cast<int>(zeros);
        if (exponent < text.size())
            point_ += static_cast<int>(std::strtol(&text[exponent + 1], nullptr, 10));
    }

    std::string fixed(int decimals) {
        keep_digits(point_ + decimals);
        return text(point_, decimals);
    }
    std::string exponent(int decimals) {
        keep_digits(1 + decimals);
        return text(1, decimals) + (point_ > 0 ? "e+" : "e") + std::to_string(point_ - 1);
    }
    std::string plain() const { return text(point_, std::max(0, length(digits_) - point_)); }

private:
    void keep_digits(int count) {
        // Read before the cut, which would remove the digit that decides.
        const bool round_up = digit(count) >= '5';
        digits_.resize(static_cast<std::size_t>(std::clamp(count, 0, length(digits_))));
        if (!round_up)
            return;
        // A 9 cannot be raised, so the digit before the nines is. 9.99 cut to two digits has none
        // left: it becomes a 1 with the point one place further on, and reads 10.0.
        while (!digits_.empty() && digits_.back() == '9')
            digits_.pop_back();
        if (digits_.empty()) {
            digits_.push_back('0');
            ++point_;
        }
        ++digits_.back();
    }
    char digit(int place) const { return place >= 0 && place < length(digits_) ? at(digits_, place) : '0'; }
    std::string text(int point, int decimals) const {
        // What was rounded to nothing loses its sign: -0.001 with one decimal is "0.0".
        std::string result = negative_ && !digits_.empty() ? "-" : "";
        for (int place = std::min(0, point - 1); place < point + decimals; ++place) {
            if (place == point)
                result += '.';
            result += digit(place);
        }
        return result;
    }

    bool negative_;
    std::string digits_;  ///< Without leading zeros; none for 0.
    int point_ = 0;       ///< How many of the digits stand before the point.
};

}  // namespace

std::string fixed_text(double value, int decimals) {
    return Decimal(finite(value)).fixed(decimals);
}

std::string exponent_text(double value, int decimals) {
    return Decimal(finite(value)).exponent(decimals);
}

std::string plain_text(double value) {
    return Decimal(finite(value)).plain();
}

std::string plain_text(float value) {
    // Formatted as a float, 0.1f gives "0.1"; as a double it would show many more digits.
    return std::isfinite(value) ? Decimal(value).plain() : plain_text(static_cast<double>(value));
}

std::string two_digits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace engine
