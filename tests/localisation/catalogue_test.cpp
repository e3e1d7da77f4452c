/*
 * Checks the translated text tables and the function that splits a coin's name into country and
 * denomination. The catalogue tests read tables by row and language index and compare exact
 * strings, including what an index out of range gives. The splitting tests first use hand-written
 * names, then run over the full list of common coins in nine languages, so a badly punctuated
 * catalogue entry fails there too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "localisation/coin_name.hpp"
#include "localisation/translate_data.hpp"

namespace {

using Texts = TranslateData;

// The order is the column order of the tables, and `cases` in the first test follows it. The loops
// run from Russian (0) to Polish (8), and 9 serves below as an unknown language, so adding a
// language means changing those places as well.
enum LanguageIndex { Russian, English, Spanish, German, Portuguese, Japanese, French, Italian, Polish };

TEST(Catalogue, EachLanguageIndexReadsItsOwnColumnAndLists) {
    struct Case {
        std::string_view money;
        std::string_view lastCoin;
        const TextList& coins;
        const TextList& names;
        const TextList& descriptions;
    };
    const Case cases[] = {
        {"Деньги", "Аргентина - 1 Песо", Texts::nameCoinsRu_ru, Texts::name_RUS_AncentCionsArray,
         Texts::description_RUS_CoinArray},
        {"Money", "Argentina - 1 Peso", Texts::nameCoinsEn_en, Texts::name_ENG_AncentCionsArray,
         Texts::description_ENG_CoinArray},
        {"Dinero", "Argentina - 1 Peso", Texts::nameCoinsESP_esp, Texts::name_ESP_AncentCionsArray,
         Texts::description_ESP_CoinArray},
        {"Geld", "Argentinien - 1 Peso", Texts::nameCoinsGer_ger, Texts::name_Ger_AncentCionsArray,
         Texts::description_Ger_CoinArray},
        {"Dinheiro", "Argentina - 1 Peso", Texts::nameCoinPort_port, Texts::name_Port_AncentCionsArray,
         Texts::description_Port_CoinArray},
        {"お金", "アルゼンチン - 1ペソ", Texts::nameCoinJpn_jpn, Texts::name_Jpn_AncentCionsArray,
         Texts::description_Jpn_CoinArray},
        {"Argent", "Argentine - 1 Peso", Texts::nameFrance_frm, Texts::name_FRA_AncentCionsArray,
         Texts::description_FRA_CoinArray},
        {"Denaro", "Argentina - 1 Peso", Texts::nameItalian_itl, Texts::name_ITA_AncentCionsArray,
         Texts::description_Ita_CoinArray},
        {"Pieniądze", "Argentyna - 1 Peso", Texts::namePoland_pol, Texts::name_POL_AncentCionsArray,
         Texts::description_Pol_CoinArray},
    };
    for (int language = Russian; language <= Polish; ++language) {
        SCOPED_TRACE(language);
        const Case& expected = cases[language];
        EXPECT_EQ(Texts::moneyNameUpgStr[language], expected.money);
        // Index 437 is the last of 438 names. English, Spanish, Portuguese and Italian share the
        // text "Argentina - 1 Peso", so this line cannot tell those lists apart; the comparisons
        // with the language's own lists are there for that.
        EXPECT_EQ(Texts::coinNames(language)[437], expected.lastCoin);
        EXPECT_EQ(Texts::coinNames(language)[350], expected.coins[350]);
        EXPECT_EQ(Texts::ancientNames(language)[21], expected.names[21]);
        EXPECT_EQ(Texts::ancientDescriptions(language)[21], expected.descriptions[21]);
    }
}

TEST(Catalogue, TextsKeepTheirBlanksBreaksAndQuotes) {
    // The comparison covers every character, so trimming or reformatting a table entry fails here:
    // the blanks around "Open new slots", the literal "%s" and the no-break space in the French
    // greeting must all survive.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {Texts::openSlotsUpgStr[English], " \n Open new slots \n "},
        {Texts::moneyBoomUpgStr[English], "Money Boom :\nMoney production will increase by 10%s"},
        {Texts::shopCoin_shortName[2][English], "\"Lincoln Head\"  1943, USA"},
        {Texts::coinName_Shop[4][Japanese], "ダブルイーグル - Saint Gaudens $20、1933"},
        {Texts::coinGradingScale[4][English], "MS\n(Mint State)"},
        {Texts::coinGradingScale[0][Russian], "F\n(Хорошее)"},
        {Texts::forYandexUpStatus[1], "Шанс получить монету\nс 2 звездами"},
        {Texts::aCoin[Russian], "Abundant\n(распространённые)"},
        {Texts::welcomeTxt[French], "Bonjour\u00A0!!!"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Catalogue, AnUnknownLanguageReadsEnglishAndARowOutOfRangeTheNearestEnd) {
    // The extreme values also catch a bounds check that does arithmetic on the index first, since
    // INT_MAX + 1 overflows.
    for (const int language : {INT_MIN, -1, 9, INT_MAX}) {
        EXPECT_EQ(Texts::moneyNameUpgStr[language], "Money");
        EXPECT_EQ(Texts::coinNames(language)[350], "Germany - Mark");
    }
    // Rows behave differently from languages: they are clamped instead of falling back to a
    // default. Row -1 reads the first entry, and 438 in a list of 438 reads entry 437.
    EXPECT_EQ(Texts::landName[-1][English], "Desert");
    EXPECT_EQ(Texts::landName[7][English], "Treasure Map");
    EXPECT_EQ(Texts::nameCoinsEn_en[INT_MIN], "Venezuela - Centimo");
    EXPECT_EQ(Texts::nameCoinsEn_en[438], "Argentina - 1 Peso");
}

TEST(Catalogue, ARegionsBonusCoinIsItsRarestKind) {
    int region = 1;
    // The order must match rows 1 to 4 of bonusCoinName, because `region` simply counts along with
    // the loop. Row 0 is not compared. The rarest kind is taken to be the last row of each table.
    for (const RowTable& kinds :
         {Texts::australianCoinsName, Texts::africaCoinsName, Texts::southAmericaCoinName, Texts::europeCoinName}) {
        for (int language = Russian; language <= Polish; ++language) {
            EXPECT_EQ(Texts::bonusCoinName[region][language], kinds[kinds.size() - 1][language]);
        }
        ++region;
    }
}

TEST(CoinName, SplitsAtTheLastDashOfAnyKind) {
    // A later dash wins over an earlier one of another kind, so "Papua — Nowa Gwinea - Kina"
    // splits before "Kina". Blanks around both halves are dropped. With no dash the whole text
    // becomes the country and the denomination stays empty, as with " Peso ".
    const std::array<std::string_view, 3> cases[] = {
        {"Trinité-et-Tobago - Cent", "Trinité-et-Tobago", "Cent"},
        {"Sierra Leone – Cent", "Sierra Leone", "Cent"},
        {"Papua-Nowa Gwinea — Kina", "Papua-Nowa Gwinea", "Kina"},
        {"Papua — Nowa Gwinea - Kina", "Papua — Nowa Gwinea", "Kina"},
        {"Syria - 2 1/2 Qirsh", "Syria", "2 1/2 Qirsh"},
        {" Peso ", "Peso", ""},
        {" - ", "", ""},
        {"", "", ""},
    };
    for (const auto& [name, country, denomination] : cases) {
        const CoinName halves = split_coin_name(name);
        EXPECT_EQ(halves.country, country) << name;
        EXPECT_EQ(halves.denomination, denomination) << name;
    }
}

TEST(CoinName, EveryCommonCoinSplitsAtItsSpacedSeparator) {
    for (int language = Russian; language <= Polish; ++language) {
        const TextList names = Texts::coinNames(language);
        // An assertion that ends the test, so a list of the wrong length stops it before the
        // remaining languages are looked at.
        ASSERT_EQ(names.size(), 438);
        for (int level = 0; level < names.size(); ++level) {
            const CoinName halves = split_coin_name(names[level]);
            // Rejoins the halves to see whether the original comes back. A name written "A-B"
            // would split into "A" and "B" but rejoin as "A - B", so a separator without its
            // blanks is caught, as are doubled blanks.
            const auto joinedBy = [&](const char* separator) {
                return std::string(halves.country) + separator + std::string(halves.denomination) == names[level];
            };
            EXPECT_FALSE(halves.country.empty() || halves.denomination.empty()) << names[level];
            EXPECT_TRUE(std::ranges::any_of(std::array{" - ", " – ", " — "}, joinedBy)) << names[level];
        }
    }
}

}  // namespace
