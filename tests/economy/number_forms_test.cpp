#include "support/game_test.hpp"

#include "economy/ui/number_forms.hpp"

#include <limits>

namespace {

using NumberForms = GameTest;
using enum NumbersFormat::Notation;

TEST_F(NumberForms, EachFormWritesItsRangesInEachNotation) {
    constexpr double infinite = std::numeric_limits<double>::infinity();
    constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::string (*form)(double);
        int notation;
        double value;
        std::string_view text;
    } cases[]{
        {whole_number_text, Letters, 999.96, "1000"},
        {whole_number_text, Letters, 1000, "1 K"},
        {whole_number_text, Letters, 1500, "1.5 K"},
        {whole_number_text, Letters, 12'340, "12.34 K"},
        {whole_number_text, Letters, 100'000, "100 K"},
        {whole_number_text, Letters, 1'234'567, "1.235 M"},
        {whole_number_text, Mixed, 1.7e308, "170 BAA"},
        {whole_number_text, Letters, infinite, "179.8 BAA"},
        {whole_number_text, Letters, undefined, "0"},
        {whole_number_text, Scientific, 99'999, "99999"},
        {whole_number_text, Scientific, 100'000, "1.00e+5"},
        {small_value_text, Letters, 0, "0.00001"},
        {small_value_text, Scientific, 0.5, "0.5000"},
        {small_value_text, Mixed, 25, "25.00"},
        {small_value_text, Letters, 99'999, "100.00 K"},
        {small_value_text, Mixed, 1e6, "1.000 M"},
        {small_value_text, Mixed, 2.5e30, "2.500 d"},
        {small_value_text, Mixed, 2.5e33, "2.500e+33"},
        {small_value_text, Scientific, 1500, "1.500e+3"},
        {money_text, Letters, 0.00009, "0.0000"},
        {money_text, Letters, 2.5e81, "2.500 aaa"},
        {price_text, Letters, 2.5e33, "2.500 aa"},
        {price_text, Letters, 2.5e81, "2.500\naaa"},
        {price_text, Mixed, 2.5e81, "2.500e+81"},
        {rate_text, Scientific, 0, "0.0000"},
        {rate_text, Scientific, 100'000, "100000"},
        {rate_text, Scientific, 100'001, "1.00e+5"},
        {rate_text, Mixed, 1230, "1.23 K"},
        {time_span_text, Letters, 3900, "01:05:00"},
        {time_span_text, Letters, 93'600, "1.02:00:00"},
        {time_span_text, Letters, -12.5, "-00:00:12.5000000"},
    };
    for (const auto& [form, notation, value, text] : cases) {
        NumbersFormat::formatNumbers = notation;
        EXPECT_EQ(form(value), text) << value;
    }
}

TEST_F(NumberForms, TheNotationIsScientificUnlessAValidOneIsStored) {
    for (const auto& [notation, gold] : {std::pair{1, "250 K"}, {7, "2.50e+5"}}) {
        play({{"FStr", notation}, {"sv", R"({"allKeyesSV": 250000})"}});
        EXPECT_TRUE(shows(gold));
    }
    play();
    EXPECT_EQ(stored("FStr"), "3");
}

TEST_F(NumberForms, UnitsAreShortOnlyInTheWebVariantInRussian) {
    play({{"sv", R"({"allCoinSV": [0]})"}}, {.variant = scenes::Variant::Web, .language = "ru"});
    EXPECT_TRUE(shows("+508 /m"));
    EXPECT_TRUE(shows("+0.0001 /c"));
    press("ButtonUpgrade.Upgrade");
    EXPECT_EQ(caption("MoneyProgress.CoinAge10Ups"), "0");
    play({{"sv", R"({"allCoinSV": [0]})"}}, {.language = "ru"});
    EXPECT_TRUE(shows("+375 /min"));
    EXPECT_TRUE(shows("+0.0001 /sec"));
}

}  // namespace
