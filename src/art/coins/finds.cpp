// The coins that expeditions dig up, region by region, and those that reward a complete region.
#include "art/coins/motifs.hpp"
#include "art/family.hpp"

namespace art {
namespace {

using enum Metal;
using enum Hair;
using enum Headwear;

// One row describes one coin, and strike turns it into a picture. The tables fill these fields by
// position, so changing their order means rewriting the rows, and a row that stops after the
// emblem keeps the default sitter.
struct Find {
    const char* legend;
    // Becomes the second legend; strike appends the year to it when the year is positive.
    const char* value;
    int year;  ///< Negative before the common era, and 0 where it is not known.
    Metal metal;
    const char* emblem;  ///< Without one, the coin shows the sitter.
    // Read only when emblem is null. The tables leave its features at 0 because strike replaces
    // them with the year.
    Sitter sitter = {};
};

// A sitter facing right. The bare None belongs to Headwear: Beard is not opened with the enums
// above, since its None and Long would clash with theirs, and so its values are written out in
// full.
constexpr Sitter head(Hair hair, Headwear headwear = None, Beard beard = Beard::None) {
    return {.hair = hair, .headwear = headwear, .beard = beard};
}
// The same head turned round. Portrait mirrors the whole drawing when faces_left is set, so no
// hair or headwear needs a second shape.
constexpr Sitter head_left(Hair hair, Headwear headwear = None, Beard beard = Beard::None) {
    return {.hair = hair, .headwear = headwear, .beard = beard, .faces_left = true};
}

// A row's position is the number that draw_find receives, and strike derives the rim from it too.
// Inserting a row therefore renumbers the coins behind it and changes the rims of the round ones.
// Bohemia, for example, is row 5, and 5 % 3 selects Rope. This region's prize is not taken from
// the table but is the separate napoleon coin.
constexpr Find first_expedition[] = {
    {"JOSEON", "1 HWAN", 1893, Silver, "icon/sea-dragon"},
    {"ETAT DU CONGO", "5 FRANCS", 1887, Steel, nullptr, head_left(Cropped, None, Beard::Long)},
    {"OTTOMAN EMPIRE", "100 KURUSH", 1876, Gold, crescent_and_star},
    {"CATALUÑA", "6 QUARTOS", 1836, Copper, "icon/queen-crown"},
    {"BONAPARTE", "1 FRANC", 1802, Silver, nullptr, head(Cropped)},
    {"BOHEMIA", "1 DUCAT", 1705, Gold, "icon/lion"},
    {"CENTRO DE AMERICA", "8 ESCUDOS", 1824, Gold, "icon/peaks"},
};

// The last row doubles as the prize for the region, so a coin appended here would replace Adelaide
// as the reward. The two rows with year 0 are struck round and show their value without a date.
constexpr Find australia[] = {
    {"AUSTRALIA", "3 PENCE", 1942, Silver, "icon/wheat"},
    {"AUSTRALIA", "PENNY TOKEN", 0, Copper, "icon/ostrich"},
    {"ADVANCE AUSTRALIA", "ONE PENNY", 0, Verdigris, "icon/ram-profile"},
    {"AUSTRALIA", "PENNY", 1849, Bronze, "icon/kangaroo"},
    {"SYDNEY MINT", "SOVEREIGN", 1857, Gold, nullptr, head_left(Bun, Laurel)},
    {"GEORGIVS VI", "FLORIN", 1938, Silver, nullptr, head_left(Cropped)},
    {"GEORGIVS V", "SOVEREIGN", 1911, Gold, nullptr, head_left(Cropped, None, Beard::Short)},
    {"EDWARDVS VII", "SOVEREIGN", 1902, Gold, nullptr, head(Receding, None, Beard::Short)},
    {"VICTORIA", "SOVEREIGN", 1893, Gold, nullptr, head_left(Long, Coronet)},
    {"CORONATION", "2 POUNDS", 1902, Gold, "icon/mounted-knight"},
    {"NEW SOUTH WALES", "15 PENCE", 1813, Silver, "icon/queen-crown"},
    {"ADELAIDE", "1 POUND", 1852, Gold, royal_crown},
};

// Years before 1700 give hammered coins, which here means Algiers of 1575 and the three rows with
// negative years. Those three also carry no date in the legend. The last row, the Carthago coin of
// -320, is the prize.
constexpr Find africa[] = {
    {"MOROCCO", "10 MAZUNAS", 1898, Bronze, "icon/rub-el-hizb"},
    {"ETHIOPIA", "50 MATONAS", 1930, Steel, "icon/lion"},
    {"MOROCCO", "10 DIRHAMS", 1882, Silver, "icon/arabic-door"},
    {"S. TOME E PRINCIPE", "50 CENTAVOS", 1929, Brass, nullptr, head_left(Long, Cap)},
    {"TUNISIE", "50 CENTIMES", 1916, Silver, "icon/olive"},
    {"LIBERIA", "1 CENT", 1847, Copper, "icon/palm-tree"},
    {"EGYPT", "4 PARA", 1916, Verdigris, crescent_and_star},
    {"MAURITIUS", "5 CENTS", 1883, Bronze, nullptr, head_left(Bun, Coronet)},
    {"ANGOLA", "½ MACUTA", 1858, Copper, royal_crown},
    {"EGYPT", "20 PIASTRES", 1916, Silver, "icon/egyptian-sphinx"},
    {"MOÇAMBIQUE", "40 REIS", 1840, Verdigris, "icon/caravel"},
    {"LIBERIA", "2 CENTS", 1847, Copper, nullptr, head_left(Long, Cap)},
    {"TUNISIE", "20 FRANCS", 1904, Gold, "icon/palm-tree"},
    {"ANGOLA", "4 MACUTAS", 1796, Silver, "icon/elephant"},
    {"MAROC", "50 CENTIMES", 1921, Steel, "icon/round-star"},
    {"MOÇAMBIQUE", "4000 REIS", 1755, Gold, "icon/jerusalem-cross"},
    {"ALGIERS", "SULTANI", 1575, Gold, "icon/crossed-sabres"},
    {"TUNIS", "25 PIASTRES", 1891, Electrum, crescent_and_star},
    {"SOUTH AFRICA", "SOVEREIGN", 1924, Gold, "icon/mounted-knight"},
    {"ETHIOPIA", "1 WERK", 1889, Gold, nullptr, head(Curly, Crown, Beard::Short)},
    {"CARTHAGO", "", -264, Electrum, nullptr, head_left(Bun, Laurel)},
    {"REUNION", "1 FRANC", 1896, Steel, nullptr, head_left(Curly, Helmet)},
    {"ΠΤΟΛΕΜΑΙΟΥ", "", -180, Silver, "icon/eagle-emblem"},
    {"CARTHAGO", "", -320, Silver, "icon/horse-head"},
};

// No year here is earlier than 1768, so these coins are all round and their rims simply cycle
// through teeth, beads and rope. The last row is the prize.
constexpr Find south_america[] = {
    {"HONDURAS", "10 CENTAVOS", 1954, Steel, "icon/mayan-pyramid"},
    {"MEXICO", "¼ REAL", 1834, Copper, "icon/agave"},
    {"URUGUAY", "5 CENTESIMOS", 1857, Bronze, "icon/heraldic-sun"},
    {"NICARAGUA", "10 CENTAVOS", 1887, Silver, "icon/peaks"},
    {"CHILE", "20 CENTAVOS", 1925, Steel, "icon/condor-emblem"},
    {"URUGUAY", "10 CENTESIMOS", 1877, Silver, "icon/horse-head"},
    {"PANAMA", "10 CENTESIMOS", 1904, Silver, nullptr, head_left(Cropped, Helmet, Beard::Short)},
    {"ECUADOR", "2 DECIMOS", 1912, Steel, nullptr, head_left(Curly)},
    {"HAITI", "50 CENTIMES", 1828, Silver, "icon/palm-tree"},
    {"PANAMA", "2½ CENTESIMOS", 1896, Brass, "icon/caravel"},
    {"VENEZUELA", "2 BOLIVARES", 1945, Silver, nullptr, head_left(Receding)},
    {"GUATEMALA", "½ REAL", 1861, Steel, "icon/hummingbird"},
    {"HAITI", "1 GOURDE", 1882, Silver, nullptr, head(Bun, Diadem)},
    {"PERU", "8 REALES", 1831, Silver, "icon/cornucopia"},
    {"BRASIL", "20 REIS", 1869, Bronze, nullptr, head(Cropped, None, Beard::Long)},
    {"PARAGUAY", "4 CENTESIMOS", 1870, Copper, "icon/round-star"},
    {"ARGENTINA", "2 REALES", 1861, Verdigris, "icon/sunrise"},
    {"BOLIVIA", "4 SOLES", 1857, Silver, nullptr, head(Curly, Laurel)},
    {"HAWAII", "HAPALUA", 1883, Steel, nullptr, head(Curly, None, Beard::Short)},
    {"PERU", "8 REALES", 1835, Silver, "icon/sun"},
    {"VENEZUELA", "100 BOLIVARES", 1889, Gold, nullptr, head(Receding)},
    {"COLOMBIA", "16 PESOS", 1842, Gold, "icon/condor-emblem"},
    {"REP. DOMINICANA", "1 PESO", 1955, Silver, "icon/open-book"},
    {"RIO DE LA PLATA", "8 REALES", 1815, Silver, "icon/heraldic-sun"},
    {"COSTA RICA", "8 REALES", 1831, Steel, "icon/beech"},
    {"MEXICO", "20 PESOS", 1901, Gold, "icon/eagle-emblem"},
    {"COLOMBIA", "20 PESOS", 1868, Electrum, nullptr, head_left(Long, Coronet)},
    {"LIMA", "8 ESCUDOS", 1768, Gold, "icon/jerusalem-cross"},
    {"BRASIL", "6400 REIS", 1828, Gold, nullptr, head_left(Curly, Laurel)},
    {"ARGENTINA", "8 ESCUDOS", 1836, Gold, "icon/heraldic-sun"},
};

// Both sides of the 1700 limit occur: Venetia of 1694 is hammered, Hibernia of 1794 is round.
// Greek and Cyrillic legends go to the die like the Latin ones, so the file's encoding must be
// preserved. The last row is the prize.
constexpr Find europe[] = {
    {"SERBIA", "5 DINARA", 1879, Silver, nullptr, head_left(Cropped)},
    {"NORGE", "2 KRONER", 1906, Steel, "icon/lion"},
    {"BULGARIA", "10 LEVA", 1979, Silver, "icon/rose"},
    {"ΕΛΛΑΣ", "5 ΛΕΠΤΑ", 1841, Copper, royal_crown},
    {"DANMARK", "10 KRONER", 0, Brass, "icon/mermaid"},
    {"ISLAND", "10 KRONUR", 1930, Silver, "icon/drakkar"},
    {"HIBERNIA", "½ PENNY", 1794, Verdigris, "icon/harp"},
    {"ΙΟΝΙΚΟΝ ΚΡΑΤΟΣ", "ΛΕΠΤΟΝ", 1851, Bronze, "icon/trident"},
    {"ESPAÑA", "4 REALES", 1810, Silver, "icon/castle"},
    {"DUE SICILIE", "5 TORNESI", 0, Copper, "icon/fleur-de-lys"},
    {"SVERIGE", "RIKSDALER", 1792, Steel, nullptr, head(Long)},
    {"TURKIYE", "500 KURUSH", 1923, Gold, crescent_and_star},
    {"HELVETIA", "PISTOLE", 1635, Electrum, "icon/gothic-cross"},
    {"TRANSYLVANIA", "TALER", 1660, Silver, "icon/guarded-tower"},
    {"ITALIA", "500 LIRE", 1957, Silver, "icon/caravel"},
    {"AUSTRIA", "10 DUCATS", 0, Gold, "icon/hawk-emblem"},
    {"BELGIQUE", "40 FRANCS", 1834, Gold, nullptr, head(Cropped, Ivy)},
    {"HOLLANDIA", "10 DUCATS", 1687, Gold, "icon/mounted-knight"},
    {"РОССІЯ", "10 РУБЛЕЙ", 1762, Gold, nullptr, head(Long, Coronet)},
    {"VENETIA", "10 DUCATI", 1694, Electrum, "icon/lion"},
    {"LVDOVICVS IX", "ECU", 1270, Gold, "icon/fleur-de-lys"},
    {"ALBANIA", "100 FRANGA", 1926, Gold, "icon/eagle-emblem"},
    {"FRANCE", "5 FRANCS", 1803, Silver, nullptr, head(Cropped)},
    {"TRANSYLVANIA", "10 DUCATS", 1616, Gold, nullptr, head(Cropped, Cap, Beard::Long)},
    {"PORTVGALIA", "ESCUDO", 1521, Gold, "icon/gothic-cross"},
    {"TRIER", "15 DUCATS", 1659, Gold, "icon/church"},
    {"ČESKOSLOVENSKO", "5 DUKATU", 1937, Electrum, "icon/linden-leaf"},
    {"MAINZ", "15 DUCATS", 1795, Gold, "icon/medieval-gate"},
    {"VICTORIA", "5 POUNDS", 1839, Gold, nullptr, head_left(Bun, Diadem)},
    {"SIGISMVNDVS III", "100 DUCATS", 1621, Gold, nullptr, head(Cropped, Crown, Beard::Long)},
    {"КОНСТАНТИНЪ I", "РУБЛЬ", 1825, Silver, nullptr, head(Receding)},
    {"EDWARDVS VIII", "5 POUNDS", 1937, Gold, nullptr, head_left(Cropped)},
};

// Stands outside the tables, so it can be reached only as the prize for region 0.
constexpr Find napoleon{"NAPOLEON EMPEREUR", "40 FRANCS", 1811, Gold, nullptr, head_left(Cropped, Laurel)};
// Indexed by region, in the same order as the find/0 to find/4 entries below. Taking end - 1 ties
// each prize to the last row of its table without repeating the coin's data.
constexpr const Find* prizes[] = {&napoleon, std::end(australia) - 1, std::end(africa) - 1, std::end(south_america) - 1,
                                  std::end(europe) - 1};

// Shared by finds and prizes. The number serves only to choose the rim of a round coin and must
// not be negative, because it indexes rims through a remainder.
void strike(Painter& painter, const Find& find, int number) {
    constexpr int first_milled_year = 1700;
    constexpr Rim rims[] = {Rim::Teeth, Rim::Beads, Rim::Rope};
    // Year 0 has to be excluded first: it means unknown, yet it is below 1700 and would otherwise
    // make undated coins hammered. Negative years do count as hammered.
    const bool hammered = find.year != 0 && find.year < first_milled_year;
    Die die(painter, {find.metal, hammered ? Outline::Hammered : Outline::Round,
                      hammered ? Rim::Beads : rims[number % 3], find.year});
    // An emblem takes precedence; a sitter given in the same row would be ignored.
    if (find.emblem) {
        die.beads(56, 60, 0.9F);
        die.stamp(emblem(find.emblem, {}, 51));
    } else {
        // A copy, because the tables are constant and the features must be filled in.
        Sitter sitter = find.sitter;
        // Ties the face to the year, so a coin shows the same nose, chin and locks whenever it is
        // drawn.
        sitter.features = find.year;
        // Comes before the portrait, so that the head lies on top of the toned field.
        die.tone_field();
        // Tall headwear and long beards must stay clear of the legends.
        const bool tall = sitter.beard == Beard::Long || sitter.headwear == Helmet || sitter.headwear == Crown;
        // Portrait multiplies this by a further 0.92. The Ethiopian head of 1889 wears a crown and
        // ends up at about 0.81, a bare head at about 0.90.
        portrait(die, sitter, tall ? 0.88F : 0.98F);
    }
    die.legend(find.legend, {0, 0.48F, 18});
    // The inner brackets build a std::string first; without them two character pointers would be
    // added, which does not compile. Bohemia reads "1 DUCAT · 1705", while a year of 0 or below
    // leaves the value alone.
    die.legend(find.year > 0 ? find.value + (" · " + std::to_string(find.year)) : find.value, {0.5F, 0.46F, 15});
}

// Having the table as a template argument gives each region a plain function of painter and
// number, which is what a Family entry holds. Nothing checks kind, so it must stay below the size
// listed beside the function.
template <const Find* Region>
void draw_find(Painter& painter, int kind) {
    strike(painter, Region[kind], kind);
}

/// The prize lies in a glory of rays, which sets it apart from the same coin found in the ground.
void draw_prize(Painter& painter, int region) {
    // The dark star is turned by 1/32, half the 1/16 step between its sixteen points, so its
    // points show between those of the bright star painted over it.
    painter.fill(moved(star({}, 99, 16, 0.72F), placed({}, 1, 1.F / 32)), rgb(0xB87A14));
    painter.fill(star({}, 99, 16, 0.72F), downwards(-99, 99, rgb(0xFFF0B0), rgb(0xE8BE5A)));
    painter.fill(Path::circle({}, 81), rgb(0x5A1620));
    // Shrinks the coin to sit inside the disc of radius 81. The scaling stays in force for the
    // sparkle, whose -72 lands at about -57.
    painter.transform(placed({}, 0.79F));
    // The region takes the place of the row number here, so it also selects the rim.
    strike(painter, *prizes[region], region);
    sparkle(painter, {-72, -72}, 22);
}

// Sizes come from the arrays, so a new row is counted without an edit here. The regions must keep
// the order used by prizes.
constexpr Family finds[] = {
    {"find/0/#", draw_find<first_expedition>, std::size(first_expedition)},
    {"find/1/#", draw_find<australia>, std::size(australia)},
    {"find/2/#", draw_find<africa>, std::size(africa)},
    {"find/3/#", draw_find<south_america>, std::size(south_america)},
    {"find/4/#", draw_find<europe>, std::size(europe)},
    {"completion/#", draw_prize, std::size(prizes)},
};

}  // namespace

Families find_pictures() {
    return finds;
}

}  // namespace art
