#pragma once

#include "engine/ui/controls.hpp"
#include "localisation/text_table.hpp"
#include "scenes/kit/theme.hpp"
#include "scenes/kit/widget.hpp"

class LanguageLabel;

/// The widgets that every screen is made of.
namespace scenes {

using engine::Handler;
using engine::Image;
using engine::Motion;
using engine::Text;

/// What the player can hold. Each has one picture and one colour.
enum class Currency : std::uint8_t { Money, Gold, Knowledge, Rating, Taps, Merges, Charges, Weight };

std::string_view picture_of(Currency currency);
engine::Color color_of(Currency currency);

// Arranging.

Widget stack(const Widgets& children);
/// Centred, if none of the children grows.
Widget row(const Widgets& children);
Widget column(const Widgets& children);
Widget grid(int columns, const Widgets& cells);
/// Empty room that grows.
Widget spacer();
/// Takes the room that is left in its column, and scrolls its content there.
Widget scroll(const Widget& content);
/// A scrolling column.
Widget list(const Widgets& children);

// Showing.

/// A label that a component writes.
Widget label(Link<Text>& link, const engine::TextStyle& style);
/// Labels that follow the language by themselves.
Widget label(LanguageLabel& text, const engine::TextStyle& style);
Widget label(const TextTable& text, const engine::TextStyle& style);
/// For what reads the same in every language: numbers, signs, grades. Never a word.
Widget label(std::string_view text, const engine::TextStyle& style);

Widget picture(std::string_view id, float side);
Widget picture(Currency currency, float side = theme::small_icon);
/// A picture that a component chooses.
Widget picture(Link<Image>& link, float side);
/// An "icon/" or a "glyph/" picture.
Widget icon(std::string_view id, float side = theme::icon, engine::Color color = theme::gold);
/// A stack on a shape.
Widget box(const engine::Shape& shape, const Widgets& children = {});
/// The backdrop of a scene.
Widget felt();
/// A padded column on a lighter ground.
Widget card(const Widgets& children);
/// A currency's picture and an amount beside it.
Widget amount(Currency currency, Link<Text>& link, const engine::TextStyle& style = theme::text::value);
/// A caption on the left and its value on the right.
Widget fact(const Widget& caption, const Widget& value);
/// `fill` is the image whose fill amount is shown.
Widget bar(Link<Image>& fill, engine::Color color = theme::gain, float height = 18);
/// A row of empty stars, with a full one over each; `full` gets those, hidden, for a component to show.
Widget stars(std::vector<Link<engine::Object>>& full, int count = 4, float side = theme::icon);
/// A row of stars that never changes.
Widget full_stars(int count, float side);
/// Five numbers side by side, under the names and the stars of the grades.
Widget by_grade(std::array<Link<Text>, 5>& numbers);
Widget particles(Link<engine::Particles>& link, const engine::Burst& burst);

// Pressing.

enum class Look : std::uint8_t {
    Gold,    ///< Does something: buys, confirms, collects.
    Quiet,   ///< Leads somewhere, or declines.
    Danger,  ///< Destroys progress.
};

/// A raised button. It gives the texts and icons of its content their colours.
Widget button(const Widget& content, const Handler& handler, Look look = Look::Gold);
/// A button with an icon before its caption.
Widget captioned_button(std::string_view id, const Widget& caption, const Handler& handler, Look look = Look::Quiet);
Widget yes_button(const Handler& handler, Look look = Look::Gold);
Widget no_button(const Handler& handler);
/// A small round button with a glyph, for a header.
Widget round_button(std::string_view glyph, const Handler& handler);
/// A price as it stands on a button.
Widget price_tag(Currency currency, const Widget& price);
Widget price_button(Currency currency, Link<Text>& price, const Handler& handler);
/// One part of a price; it turns red while `indicator` is disabled.
Widget price_part(Currency currency, Link<Text>& link, Link<engine::Button>& indicator);
/// A bonus offer: a picture, which is the first image inside it, and what it gives. The mobile variant shows the
/// free-offer picture; the web-platform variant shows the button's own, unless a guard puts the free-offer picture
/// there.
Widget bonus_button(std::string_view own_picture, const Widget& gives, const Handler& handler);
/// A bonus offer that doubles what is on offer, of which `doubled` is the chief part.
Widget doubling_button(Currency doubled, const Handler& handler);
/// Makes any widget a button, and leaves its look alone.
Widget pressable(const Widget& widget, const Handler& handler);
/// One of a row of tabs; it is highlighted while `page` is shown.
Widget tab(const Widget& caption, const Handler& handler, engine::Object& page);
/// Bind its `engine::Slider`.
Widget slider(const Handler& handler, engine::Color color = theme::gold);
/// A currency's balance, with a line below it if one is given.
Widget counter(Currency currency, const Widgets& lines);

// Framing.

/// A title between a close button and, if given, a control on the left. A title that is one label shrinks to the
/// button's height.
Widget header(const Widget& title, const Handler& close, const Widgets& left = {});
/// Fills its place, and hides and blocks what is behind it. Begin it with a `header`.
Widget panel(const Widgets& content);
/// Dims all that is behind its parent, and blocks nothing.
Widget veil();
/// Hidden until it is needed. Fills its place with a veil that blocks what is behind it, and is as tall as its content;
/// put a `list` in it if that may be too tall. It needs a way out: a `header`, or buttons of its own.
Widget dialog(const Widgets& content);

}  // namespace scenes
