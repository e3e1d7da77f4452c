/*
 * Checks how amounts, prices, rates and time spans become text in the three notations, first by
 * calling the functions and then by reading the counters and the rating panel of a running game.
 * The notation is one static value that a function reads when it is called, so a test sets it, or
 * stores it before the start, ahead of reading any text. The hardest cases are values that round
 * up to a thousand of one name and have to be written as one of the next.
 */
#include "support/game_test.hpp"

#include "collections/rating/rating.hpp"
#include "collections/rating/rating_panel.hpp"
#include "economy/ui/counters.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"

#include <limits>

namespace {

using NumberForms = GameTest;
using enum NumbersFormat::Notation;

// The functions differ in where they change form. In scientific notation a whole number turns to
// an exponent at 100,000 itself, but a rate only above it, so 100,000 stays plain and 100,001
// becomes 1.00e+5. A price puts a three-letter name on a line of its own.
TEST_F(NumberForms, EachFormWritesItsRangesInEachNotation) {
    // Infinity is written like the largest double, about 179.8 × 1e306, and an undefined value as
    // 0.
    constexpr double infinite = std::numeric_limits<double>::infinity();
    constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::string (*form)(double);
        int notation;
        // Small values have cases of their own: 0.00009 would round to 0.0001 at four decimals,
        // but money_text writes 0.0000, and small_value_text writes zero as 0.00001. A span of
        // 93,600 seconds is 26 hours, so it gets a day in front: 1.02:00:00.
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
        // This is set for each row because the value is shared and would otherwise stay as the
        // previous row left it.
        NumbersFormat::formatNumbers = notation;
        EXPECT_EQ(form(value), text) << value;
    }
}

// 1e33, 1e300 and 1e306 are just below 1000 after ten, ninety-nine and a hundred and one divisions by 1000.
TEST_F(NumberForms, WhatRoundsUpToAThousandOfANameIsOneOfTheNext) {
    // The largest double rounds up to 1.80e+308, more than a double can hold, so that text must
    // not be made by rounding the number first and writing it afterwards.
    constexpr double largest = std::numeric_limits<double>::max();
    // The turning point depends on the decimals shown. With one decimal 999,949.9 is 999.9 K,
    // while 999,950 is 999.95 K, which would round to 1000 K and so becomes 1 M. Exponents work
    // alike: 9.996e299 would be 10.00e+299 and is written 1.00e+300.
    const struct {
        std::string (*form)(double);
        int notation;
        // In the mixed notation small_value_text has names only up to d, which is 1e30. So
        // 999.99e27 still becomes 1.000 d, but 999.96e30 rounds past the last name and turns into
        // 1.000e+33.
        double value;
        std::string_view text;
    } cases[]{
        {whole_number_text, Letters, 999'949.9, "999.9 K"},
        {whole_number_text, Letters, 999'950, "1 M"},
        {whole_number_text, Mixed, 1e33, "1 aa"},
        {whole_number_text, Letters, 1e36, "1 ab"},
        {whole_number_text, Mixed, 1e300, "1 ACB"},
        {whole_number_text, Letters, 1e306, "1 BAA"},
        {whole_number_text, Scientific, 999'999.9, "1.00e+6"},
        {whole_number_text, Scientific, 1e33, "1.00e+33"},
        {whole_number_text, Scientific, 9.996e299, "1.00e+300"},
        {whole_number_text, Scientific, largest, "1.80e+308"},
        {small_value_text, Letters, 999'949.9, "999.9 K"},
        {small_value_text, Letters, 999'999.9, "1.000 M"},
        {small_value_text, Letters, 1e33, "1.000 aa"},
        {small_value_text, Letters, 1e300, "1.000 ACB"},
        {small_value_text, Letters, 1e306, "1.000 BAA"},
        {small_value_text, Letters, largest, "179.8 BAA"},
        {small_value_text, Mixed, 999.99e27, "1.000 d"},
        {small_value_text, Mixed, 999.96e30, "1.000e+33"},
        {small_value_text, Mixed, 1e33, "1.000e+33"},
        {small_value_text, Mixed, 1e300, "1.000e+300"},
        {small_value_text, Scientific, 9.9996e35, "1.000e+36"},
        {money_text, Letters, 1e33, "1.000 aa"},
        {money_text, Mixed, 1e36, "1.000e+36"},
        {price_text, Letters, 999.96e78, "1.000\naaa"},
        {price_text, Letters, 1e300, "1.000\nACB"},
        {price_text, Mixed, 999.99e27, "1.000 d"},
        {price_text, Mixed, 999.96e30, "1.000e+33"},
        {rate_text, Letters, 999'999.9, "1 M"},
        {rate_text, Mixed, 1e33, "1 aa"},
        {rate_text, Scientific, 1e300, "1.00e+300"},
        {trimmed_letters_text, Scientific, 1e300, "1 ACB"},
        {fixed_letters_text, Scientific, 1e33, "1.000 aa"},
    };
    // The two letters functions are called under the scientific notation and still write names,
    // which shows that they ignore the setting.
    for (const auto& [form, notation, value, text] : cases) {
        NumbersFormat::formatNumbers = notation;
        EXPECT_EQ(form(value), text) << value << " in notation " << notation;
    }
}

template <class Writer>
std::string written_by() {
    // The counter component and the text it writes sit on the same object, so finding the
    // component is enough to reach its text. The Writer must exist in the loaded scene, because
    // the result of find is dereferenced unchecked.
    const engine::Component& writer = *engine::find<Writer>();
    return writer.object().get<engine::Text>()->text();
}

TEST_F(NumberForms, NoCounterOrPanelShowsAThousandOfAName) {
    const struct {
        int notation;
        // The amount is a string because it is joined into the stored records as it stands, and
        // all four balances get it.
        std::string amount;
        // Three columns are needed because the counters follow different rules. Under the mixed
        // notation 1e33 is 1.000e+33 as money, 1 aa as gold bars and 1.00e+33 as rating.
        std::string_view money, whole, rating;
    } cases[]{
        {Letters, "1e33", "1.000 aa", "1 aa", "1.000 aa"},
        {Letters, "1e36", "1.000 ab", "1 ab", "1.000 ab"},
        {Letters, "1e300", "1.000 ACB", "1 ACB", "1.000 ACB"},
        {Mixed, "1e33", "1.000e+33", "1 aa", "1.00e+33"},
        {Mixed, "1e36", "1.000e+36", "1 ab", "1.00e+36"},
        {Mixed, "1e300", "1.000e+300", "1 ACB", "1.00e+300"},
        {Scientific, "1e33", "1.000e+33", "1.00e+33", "1.00e+33"},
        {Scientific, "1e36", "1.000e+36", "1.00e+36", "1.00e+36"},
        {Scientific, "1e300", "1.000e+300", "1.00e+300", "1.00e+300"},
    };
    // Looks at the whole screen, so a text missing from the table is caught too. Elements without
    // text are skipped before the text is read.
    const auto expect_no_thousand = [this](const std::string& amount) {
        for (const Element& element : screen())
            EXPECT_FALSE(element.text && element.text->starts_with("1000")) << *element.text << " at " << amount;
    };
    for (const auto& [notation, amount, money, whole, rating] : cases) {
        // The coin list is stored empty so that no coins add income to the exact amounts.
        play({{"FStr", notation},
              {"sv", R"({"allCoinSV": [], "allmoneySV": )" + amount + R"(, "allKeyesSV": )" + amount +
                         R"(, "knowledgeSV": )" + amount + "}"},
              {"sr", R"({"raitingAllSR": )" + amount + "}"}});
        EXPECT_EQ(written_by<TextAllMoney>(), money) << amount;
        EXPECT_EQ(written_by<TXTallKeyes>(), whole) << amount;
        EXPECT_EQ(written_by<KnowledgeTXT>(), whole) << amount;
        EXPECT_EQ(written_by<TxtRaitingMain>(), rating) << amount;
        expect_no_thousand(amount);
        // The panel writes the rating as a whole number and the counter outside does not, so the
        // same amount is compared with another column here.
        press("ButtonUpgrade.RaitingPanelOpen");
        const RaitingPanel& panel = *engine::find<RaitingPanel>();
        EXPECT_EQ(panel.allRaitingTXT->text(), whole) << amount;
        EXPECT_EQ(panel.valueIncrAllRaitingTXT->text(), whole) << amount;
        expect_no_thousand(amount);
    }
}

TEST_F(NumberForms, TheNotationIsScientificUnlessAValidOneIsStored) {
    // Notation 1 is kept and gives letters, while 7 names no notation and falls back to the
    // scientific one.
    for (const auto& [notation, gold] : {std::pair{1, "250 K"}, {7, "2.50e+5"}}) {
        play({{"FStr", notation}, {"sv", R"({"allKeyesSV": 250000})"}});
        EXPECT_TRUE(shows(gold));
    }
    play();
    // A new game also writes its default down: 3 is the scientific notation.
    EXPECT_EQ(stored("FStr"), "3");
}

TEST_F(NumberForms, UnitsAreShortOnlyInTheWebVariantInRussian) {
    play({{"sv", R"({"allCoinSV": [0]})"}}, {.variant = scenes::Variant::Web, .language = "ru"});
    // 508 gold bars a minute is one full batch, and a single coin of kind 0 earns 0.0001 a second.
    EXPECT_TRUE(shows("+508 /m"));
    EXPECT_TRUE(shows("+0.0001 /c"));
    press("ButtonUpgrade.Upgrade");
    // In this variant and language the caption is the bare number, without the "UP" used
    // elsewhere.
    EXPECT_EQ(caption("MoneyProgress.CoinAge10Ups"), "0");
    play({{"sv", R"({"allCoinSV": [0]})"}}, {.language = "ru"});
    // The mobile variant keeps the long units in Russian too; 375 is the knowledge of one batch.
    EXPECT_TRUE(shows("+375 /min"));
    EXPECT_TRUE(shows("+0.0001 /sec"));
}

}  // namespace
