/*
 * Collects the compile-time constants from which screens take their colours, lengths, shapes, text
 * styles and particle bursts. Plain colours and lengths come first and the nested namespaces build
 * on them, so a changed colour also reaches the shapes and styles made from it. A constant has to
 * stand above whatever is computed from it. The nested namespaces reuse some outer names, such as
 * panel, selected and gain, and need theme:: there to reach the colour.
 */
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/particles.hpp"
#include "engine/ui/text.hpp"

#include <array>

/// The look of the game: a collector's felt tray with brass trim, and one gold for "you can press this". Every colour,
/// radius and font size is written here and nowhere else. Lengths are canvas units; the canvas is 1080 wide.
namespace scenes::theme {

using engine::Color;
using engine::Place;
using engine::Shape;
using engine::TextStyle;
using engine::Typeface;

inline constexpr Color felt_light = Color::rgb(0x1C5548);
inline constexpr Color felt_dark = Color::rgb(0x0A221E);
inline constexpr Color night = Color::rgb(0x061715);
inline constexpr Color panel = Color::rgb(0x0B2622);
inline constexpr Color row = Color::rgb(0x143A33);
inline constexpr Color selected = Color::rgb(0x1F6353);
inline constexpr Color line = Color::rgb(0x2F6B5E);
inline constexpr Color brass = Color::rgb(0xE8BE5A);
inline constexpr Color old_brass = Color::rgb(0x9A7428);
inline constexpr Color gold = Color::rgb(0xFFD770);
inline constexpr Color on_gold = Color::rgb(0x3A2604);
// Also the ground of round_button, which is not a disabled control, so recolouring one recolours
// the other.
inline constexpr Color disabled = Color::rgb(0x27463F);
inline constexpr Color on_disabled = Color::rgb(0x8AA8A0);
inline constexpr Color ink = Color::rgb(0xF6EEDC);
inline constexpr Color quiet = Color::rgb(0xB4D2C8);
inline constexpr Color gain = Color::rgb(0x8FE3B0);
inline constexpr Color knowledge = Color::rgb(0x8CC8FF);
inline constexpr Color rating = Color::rgb(0xE5A8FF);
inline constexpr Color danger = Color::rgb(0xFF8A75);
inline constexpr Color success_flash = Color::rgb(0x2E8F5E);
inline constexpr Color failure_flash = Color::rgb(0x6B3128);
/// The rarity tiers of the expeditions' coins.
inline constexpr std::array tiers{Color::rgb(0x9FB0A8), Color::rgb(0x6FD394), Color::rgb(0x62AEFF),
                                  Color::rgb(0xC58CFF), Color::rgb(0xFF8F4D), Color::rgb(0xFFD24D)};
inline constexpr Color faded = engine::white.with_alpha(0.3F);  ///< For a picture of something that rests.

inline constexpr float margin = 24;  ///< Between the screen's edge and anything on it; also a card's padding.
inline constexpr float gap = 16;
inline constexpr float small_gap = 8;
// The icon sizes below are all smaller: one of 64 needs 16 of padding on each side to make a
// control.
inline constexpr float touch = 96;  ///< No control is smaller, either way.
inline constexpr float button_height = 120;
inline constexpr float small_icon = 48;
inline constexpr float icon = 64;
inline constexpr float large_icon = 92;
inline constexpr float supplies_height = 108;  ///< The band under the dig field.

// The bands of the main screen; the board takes what they leave.
inline constexpr float money_height = 136;
inline constexpr float counter_height = 108;
inline constexpr float coin_name_height = 52;
inline constexpr float actions_height = 180;
inline constexpr float navigation_height = 136;
// 24 + 136 + 16 + 108 + 16 = 300. The main scene pads its layer of panels by this much, so a
// taller band here moves the panels too.
inline constexpr float counters_bottom = margin + money_height + gap + counter_height + gap;  ///< Where panels begin.
// The height that the board cannot have: 300 + 96 + 52 + 180 + 136 + 3 * 16 = 812. A band added to
// the main screen has to be added here as well, or the board is reckoned too tall.
inline constexpr float around_board =
    counters_bottom + touch + coin_name_height + actions_height + navigation_height + 3 * gap;

namespace shape {

inline constexpr float radius = 26;
inline constexpr float large_radius = 36;
inline constexpr float round = 1000;

// Both ends of the gradient get the same colour, so no shading shows. A corner of 0 makes it
// square, which scrim and navigation need to cover their place right into the corners.
constexpr Shape flat(Color color, float corner = radius) {
    return {color, color, corner};
}
// The corner comes before the border's width, so a caller that wants another width has to spell
// out the corner too, as counter does with radius.
constexpr Shape outlined(Color color, Color border, float corner = radius, float border_width = 3) {
    return {color, color, corner, border, border_width};
}
// The radius and the lip's height are fixed, so the four buttons made with it differ in colour
// alone. Named members have to keep the order in which Shape declares them.
constexpr Shape raised(Color top, Color bottom, Color lip) {
    return {.top = top, .bottom = bottom, .radius = radius, .lip = lip, .lip_height = 7};
}

inline constexpr Shape felt{felt_light, felt_dark};
inline constexpr Shape scrim = flat(Color::rgb(0x020A09, 0.74F), 0);
// The new name is already in scope in its own initialiser, so a bare panel would mean this shape
// and not the colour.
inline constexpr Shape panel = outlined(theme::panel, old_brass, large_radius);
inline constexpr Shape dialog = outlined(Color::rgb(0x0F2F2A), brass, large_radius, 4);
inline constexpr Shape card = flat(row);
inline constexpr Shape well = flat(theme::panel);  ///< Sunk into a card.
inline constexpr Shape counter = outlined(theme::panel, line, radius, 2.5F);
inline constexpr Shape selected = outlined(theme::selected, brass);
inline constexpr Shape pill = flat(night.with_alpha(0.86F), round);
inline constexpr Shape track = flat(night, round);
inline constexpr Shape track_on_gold = flat(Color::rgb(0x8F6210), round);
inline constexpr Shape plain = flat(engine::white);       ///< Takes its image's colour.
inline constexpr Shape dot = flat(engine::white, round);  ///< The same, with round ends.

inline constexpr Shape button = raised(gold, Color::rgb(0xE0A12A), Color::rgb(0x8F6210));
inline constexpr Shape quiet_button = raised(Color::rgb(0x2C7061), Color::rgb(0x1F574A), night);
inline constexpr Shape danger_button = raised(Color::rgb(0xE5654F), Color::rgb(0xB83A2A), Color::rgb(0x6B1D13));
inline constexpr Shape disabled_button = raised(disabled, disabled, Color::rgb(0x1B332E));
// Written out because flat and outlined take a single ground colour, and this one shades from
// selected to panel. The order is top, bottom, radius, border, border width.
inline constexpr Shape medal{theme::selected, theme::panel, round, brass, 8};
inline constexpr Shape round_button = flat(disabled, round);

inline constexpr Shape tray{Color::rgb(0x164539), Color::rgb(0x0F322B), large_radius, old_brass, 3};
inline constexpr Shape slot = outlined(Color::rgb(0x0A2420), line, round, 2.5F);
inline constexpr Shape marker = outlined(engine::transparent, Color::rgb(0x4DFFA6), round, 9);
inline constexpr Shape highlight = outlined(engine::transparent, brass, radius, 4);
// Takes its green from marker, which has to be declared first; a new colour there changes both.
inline constexpr Shape pointer = outlined(engine::transparent, marker.border, radius, 7);
inline constexpr Shape ledger = flat(Color::rgb(0xD9CCAE));
inline constexpr Shape ledger_row = flat(Color::rgb(0xFFFAEE), 14);
inline constexpr Shape level_badge = outlined(night, brass, round, 2.5F);
inline constexpr Shape time_left = flat(brass.with_alpha(0.2F));  ///< Drains behind a countdown.
inline constexpr Shape navigation = flat(night, 0);

inline constexpr Shape notice = outlined(night, danger);
inline constexpr Shape caption_ground = flat(night.with_alpha(0.86F));  ///< Over a landscape.
inline constexpr Shape site = outlined(night, old_brass, 6);
// The corner follows that of site, 6 here; a rounder one would let the corners of the site show.
inline constexpr Shape site_panel = outlined(dialog.top, brass, site.radius, 4);  ///< Covers the site to its corners.
inline constexpr Shape pit{Color::rgb(0x0C0806), Color::rgb(0x241810)};
// The top colour of pit at 70 percent opacity above and 30 below, so what lies under it shows more
// clearly towards the bottom.
inline constexpr Shape shade{Color::rgb(0x0C0806, 0.7F), Color::rgb(0x0C0806, 0.3F)};
inline constexpr Shape dig_cursor = outlined(engine::transparent, gold, 4, 6);

}  // namespace shape

namespace text {

// Leaves the alignment to the default of TextStyle. A style that must not wrap but needs another
// alignment is written out in full, as slot_number is.
constexpr TextStyle one_line(float size, Color color, Typeface face = Typeface::Bold) {
    return {.size = size, .face = face, .color = color, .wraps = false};
}

inline constexpr TextStyle logo = one_line(132, brass, Typeface::Serif);
inline constexpr TextStyle huge = one_line(74, ink);
inline constexpr TextStyle title{50, Typeface::Bold, ink};
/// News on the first line, and more about it below.
inline constexpr TextStyle announcement{.size = 38, .color = ink, .heading = gold};
inline constexpr TextStyle coin_name{62, Typeface::Bold, ink};
inline constexpr TextStyle grade{.size = 31, .color = quiet, .heading = gold};
inline constexpr TextStyle slot_number{28, Typeface::Bold, quiet, Place::End, false};
/// Red while the control that it is on is disabled.
inline constexpr TextStyle price{52, Typeface::Bold, ink, Place::Centre, false, {}, danger};
inline constexpr TextStyle heading{38, Typeface::Bold, ink};
inline constexpr TextStyle body{34, Typeface::Regular, ink};
inline constexpr TextStyle note{31, Typeface::Regular, quiet};
inline constexpr TextStyle paragraph{32, Typeface::Regular, ink, Place::Start};
/// A name on the first line and its explanation below.
inline constexpr TextStyle caption{.size = 29, .color = quiet, .align = Place::Start, .heading = ink};
inline constexpr TextStyle small_name{28, Typeface::Regular, ink};
inline constexpr TextStyle hint{29, Typeface::Regular, ink, Place::Start};
inline constexpr TextStyle ledger = one_line(36, on_gold);
inline constexpr TextStyle ledger_heading = one_line(32, old_brass, Typeface::Regular);
inline constexpr TextStyle tab{34, Typeface::Bold, ink};
inline constexpr TextStyle large_value = one_line(52, ink);
inline constexpr TextStyle value = one_line(38, ink);
inline constexpr TextStyle small_value = one_line(28, ink);
inline constexpr TextStyle gain = one_line(34, theme::gain);
inline constexpr TextStyle small_gain = one_line(28, theme::gain);

}  // namespace text

namespace burst {

inline constexpr engine::Burst merge{.picture = "particle/spark", .count = 12, .size = 56, .reach = 140};
// The values stand in the order that merge spells out: 8 sparks of size 40 with a reach of 90.
// Members left out keep the defaults of Burst.
inline constexpr engine::Burst find{"particle/spark", 8, 40, 90};
inline constexpr engine::Burst chips{"particle/dirt", 6, 34, 120, 70, 0.35F};
inline constexpr engine::Burst debris{"particle/dirt", 18, 72, 230, 170, 0.6F};
// The 0 has to be written: values without names cannot skip a member, and 0.7 would land in its
// place.
inline constexpr engine::Burst energy{"particle/energy", 12, 56, 200, 0, 0.7F};
inline constexpr engine::Burst celebration{"particle/star", 22, 64, 380, 160, 1.0F};

}  // namespace burst

}  // namespace scenes::theme
