/*
 * Turns the engine's objects, layouts and images into the widgets that scenes are built from.
 * Small builders nest in larger ones: stack underlies row, column, grid and box, and box in turn
 * carries buttons, tabs, bars and veils. Overloads of label and picture take either fixed content
 * or a link, which is bound so that its owner can change the content later. Two tables give
 * currencies and button looks their pictures, shapes and colours.
 */
#include "scenes/kit/kit.hpp"

#include "localisation/language.hpp"
#include "rewards/variant_switch.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::Flow;

struct CurrencyLook {
    std::string_view picture;
    Color color;
};

// Indexed by the value of Currency, so the rows must follow the order of that enum. A value past
// the eighth row makes at() throw.
constexpr std::array<CurrencyLook, 8> currencies{{
    {"currency/money", theme::gold},
    {"currency/gold", theme::gold},
    {"currency/knowledge", theme::knowledge},
    {"currency/rating", theme::rating},
    {"currency/taps", theme::ink},
    {"currency/merges", theme::gain},
    {"currency/charges", theme::gain},
    {"currency/weight", theme::rating},
}};

struct ButtonLook {
    engine::Shape shape;
    Color ink;
};

// Indexed by Look in the same way. The ink is what give_button_colors applies to the content.
constexpr std::array<ButtonLook, 3> button_looks{{
    {theme::shape::button, theme::on_gold},
    {theme::shape::quiet_button, theme::ink},
    {theme::shape::danger_button, theme::ink},
}};

// Walks the content and its children and sets their normal and disabled colours. It reaches just
// what is there at the time of the call, so a child added later keeps its own colours.
void give_button_colors(const engine::Object& object, Color ink) {
    if (auto* const text = object.get<Text>()) {
        engine::TextStyle style = text->style();
        style.color = ink;
        style.disabled_color = theme::on_disabled;
        if (style.heading)
            style.heading = ink;
        text->set_style(style);
    } else if (auto* const image = object.get<Image>()) {
        // Icons and glyphs take the ink, while other pictures keep their colour and fade when
        // disabled: icon/upgrade turns to the ink, currency/gold stays as it is and drops to an
        // alpha of 0.55.
        const bool tinted = image->picture.starts_with("icon/") || image->picture.starts_with("glyph/");
        image->color = tinted ? ink : image->color;
        image->disabled_color = tinted ? theme::on_disabled : image->color.with_alpha(0.55F);
    }
    for (const auto& child : object.children())
        give_button_colors(*child, ink);
}

}  // namespace

std::string_view picture_of(Currency currency) {
    return currencies.at(static_cast<std::size_t>(currency)).picture;
}

Color color_of(Currency currency) {
    return currencies.at(static_cast<std::size_t>(currency)).color;
}

Widget stack(const Widgets& children) {
    return Widget().add(children);
}

Widget row(const Widgets& children) {
    return stack(children).flow(Flow::Row).gap(theme::gap).justify(Place::Centre);
}

Widget column(const Widgets& children) {
    return stack(children).flow(Flow::Column).gap(theme::gap);
}

Widget grid(int columns, const Widgets& cells) {
    const Widget widget = stack(cells).flow(Flow::Grid).gap(theme::gap);
    widget.object().edit_layout().columns = columns;
    return widget;
}

Widget spacer() {
    return Widget().grow();
}

Widget scroll(const Widget& content) {
    return stack({content}).flow(Flow::Scroll).grow().with<engine::ScrollView>();
}

Widget list(const Widgets& children) {
    return scroll(column(children));
}

Widget label(std::string_view text, const engine::TextStyle& style) {
    return Widget().with<Text>(style, text);
}

// The text starts empty, and whoever owns the link fills it in.
Widget label(Link<Text>& link, const engine::TextStyle& style) {
    return label("", style).bind(link);
}

Widget label(LanguageLabel& text, const engine::TextStyle& style) {
    const Widget widget = label("", style);
    text.bind(*widget.object().get<Text>());
    return widget;
}

Widget label(const TextTable& text, const engine::TextStyle& style) {
    return label(the<Language>().further_label(text), style);
}

Widget picture(std::string_view id, float side) {
    return Widget().size(side).with<Image>(id);
}

Widget picture(Currency currency, float side) {
    return picture(picture_of(currency), side);
}

Widget picture(Link<Image>& link, float side) {
    return picture("", side).bind(link);
}

Widget icon(std::string_view id, float side, Color color) {
    return picture(id, side).color(color);
}

Widget box(const engine::Shape& shape, const Widgets& children) {
    return stack(children).with<Image>(shape);
}

Widget felt() {
    const Widget widget = box(theme::shape::felt).backdrop();
    widget.object().get<Image>()->bleeds = true;
    return widget;
}

Widget card(const Widgets& children) {
    return column(children).padding(theme::margin).with<Image>(theme::shape::card);
}

Widget amount(Currency currency, Link<Text>& link, const engine::TextStyle& style) {
    // The picture scales with the text: a style of size 40 gets a picture of 52.
    return row({picture(currency, style.size * 1.3F), label(link, style)}).gap(theme::small_gap);
}

Widget fact(const Widget& caption, const Widget& value) {
    // Only a bare label is aligned. A caption built as a row, such as the pouch line of a worker
    // panel, has no Text of its own and is left as it is.
    if (caption.object().get<Text>())
        caption.align(Place::Start);
    return row({caption.grow(), value}).min_height(56);
}

Widget bar(Link<Image>& fill, Color color, float height) {
    return box(theme::shape::track, {box(theme::shape::dot).color(color).bind(fill)}).height(height);
}

// Appends one link per star to full, behind what it already holds. Each full star is a hidden
// child over an empty one, so showing the first three of five links gives a rating of three. At a
// side of 64 the gap is 8.
Widget stars(std::vector<Link<engine::Object>>& full, int count, float side) {
    const Widget widget = row({}).gap(side / 8);
    for (int i = 0; i < count; ++i)
        widget.add({picture("star/empty", side).add({picture("star/full", side).hidden().bind(full.emplace_back())})});
    return widget;
}

Widget full_stars(int count, float side) {
    const Widget widget = row({}).gap(side / 8);
    for (int i = 0; i < count; ++i)
        widget.add({picture("star/full", side)});
    return widget;
}

// The index is the number of full stars: F at 0 shows one empty star, MS at 4 shows four full
// ones. numbers is read with the same index, so it must be ordered from F to MS.
Widget by_grade(std::array<Link<Text>, 5>& numbers) {
    constexpr std::array<std::string_view, 5> names{"F", "VF", "XF", "AU", "MS"};
    constexpr float star = 28;
    const Widget widget = grid(5, {}).gap(theme::small_gap);
    for (std::size_t grade = 0; grade < names.size(); ++grade)
        widget.add({column({
                               label(names.at(grade), theme::text::small_value).color(theme::quiet),
                               grade > 0 ? full_stars(static_cast<int>(grade), star) : picture("star/empty", star),
                               label(numbers.at(grade), theme::text::value),
                           })
                        .gap(0)
                        .padding(theme::small_gap, 4)
                        .with<Image>(theme::shape::well)});
    return widget;
}

Widget particles(Link<engine::Particles>& link, const engine::Burst& burst) {
    return Widget().floating().with<engine::Particles>(burst).bind(link);
}

Widget pressable(const Widget& widget, const Handler& handler) {
    return widget.with<engine::Button>(handler);
}

Widget button(const Widget& content, const Handler& handler, Look look) {
    const ButtonLook& chosen = button_looks.at(static_cast<std::size_t>(look));
    // Overrides the colours that the caller gave to texts, icons and glyphs in the content, so a
    // different colour has to be set after this call.
    give_button_colors(content.object(), chosen.ink);
    // The extra bottom padding keeps the content clear of the lip: with a lip of 8 it is 12,
    // against 4 at the top.
    const Widget widget = box(chosen.shape, {content})
                              .height(theme::button_height)
                              .padding({theme::gap, 4, theme::gap, 4 + chosen.shape.lip_height});
    widget.object().get<Image>()->disabled_shape = theme::shape::disabled_button;
    return pressable(widget, handler);
}

Widget captioned_button(std::string_view id, const Widget& caption, const Handler& handler, Look look) {
    return button(row({icon(id, 56), caption}), handler, look);
}

Widget yes_button(const Handler& handler, Look look) {
    return button(icon("glyph/check"), handler, look).grow();
}

Widget no_button(const Handler& handler) {
    return button(icon("glyph/close"), handler, Look::Quiet).grow();
}

Widget round_button(std::string_view glyph, const Handler& handler) {
    const Widget sign = icon(glyph, theme::small_icon);
    give_button_colors(sign.object(), theme::ink);
    return pressable(box(theme::shape::round_button, {sign}).size(theme::touch), handler);
}

Widget price_tag(Currency currency, const Widget& price) {
    // Gold on gold would not be seen, so the currency gets a dark ground.
    const Widget sign = box(theme::shape::pill, {picture(currency)}).size(theme::icon);
    return row({sign, price}).gap(12);
}

Widget price_button(Currency currency, Link<Text>& price, const Handler& handler) {
    return button(price_tag(currency, label(price, theme::text::value)), handler);
}

Widget price_part(Currency currency, Link<Text>& link, Link<engine::Button>& indicator) {
    const Widget widget = amount(currency, link, theme::text::price).grow();
    // This Button gets no handler and is handed out through indicator, which must be assigned
    // before the next line uses it.
    indicator = widget.object().add<engine::Button>();
    indicator->sinks = false;
    return widget;
}

Widget bonus_button(std::string_view own_picture, const Widget& gives, const Handler& handler) {
    // Decided once, when the button is built; a later change in CheckYandex does not alter the
    // picture.
    const std::string_view shown = the<AdsControler>().CheckYandex() ? own_picture : "offer/free";
    return button(row({picture(shown, theme::icon), gives}), handler).grow();
}

Widget doubling_button(Currency doubled, const Handler& handler) {
    return bonus_button(picture_of(doubled), label("×2", theme::text::large_value), handler);
}

Widget tab(const Widget& caption, const Handler& handler, engine::Object& page) {
    // The highlight follows the visibility of the page, so switching pages moves it without
    // further calls. It comes before the caption in the list below and so lies behind it.
    const Widget highlight = box(theme::shape::selected).floating().shown_with(page);
    return pressable(box(theme::shape::card, {highlight, caption}), handler)
        .height(theme::touch)
        .padding(theme::gap, 4)
        .grow();
}

Widget slider(const Handler& handler, Color color) {
    constexpr float thumb = 64;
    // Half a thumb of padding, 32 on each side, leaves room for the thumb to overhang when it
    // stands at either end of the track.
    const Widget widget = Widget().height(theme::touch).padding(thumb / 2, 0);
    auto& control = widget.object().add<engine::Slider>(handler);
    return widget.add(
        {bar(control.fill, color), box(theme::shape::dot).color(theme::gold).size(thumb).bind(control.thumb)});
}

Widget counter(Currency currency, const Widgets& lines) {
    for (const Widget& line : lines)
        line.align(Place::Start);
    return row({picture(currency, theme::icon), column(lines).gap(0).justify(Place::Centre).grow()})
        .padding(theme::gap, 4)
        .with<Image>(theme::shape::counter);
}

Widget header(const Widget& title, const Handler& close, const Widgets& left) {
    if (title.object().get<Text>())
        title.height(theme::touch);
    // The left slot keeps the size of the close button even when it is empty, which balances the
    // row and holds the title in the middle.
    return row({
        stack(left).size(theme::touch).place(Place::Fill, Place::Start),
        title.grow(),
        round_button("glyph/close", close).place(Place::Fill, Place::Start),
    });
}

Widget panel(const Widgets& content) {
    const Widget widget = column(content).padding(theme::margin).with<Image>(theme::shape::panel);
    // Keeps presses on the panel from reaching what lies behind it.
    widget.object().blocks_input = true;
    return widget;
}

Widget veil() {
    const Widget widget = box(theme::shape::scrim).floating();
    widget.object().get<Image>()->bleeds = true;
    return widget;
}

Widget dialog(const Widgets& content) {
    const Widget sheet =
        column(content).gap(theme::margin).padding(1.5F * theme::margin).with<Image>(theme::shape::dialog);
    // The veil comes first so that the sheet is drawn over it. Input is blocked on the whole
    // stack, so presses beside the sheet do not pass through either.
    const Widget widget = stack({veil(), sheet.place(Place::Fill, Place::Centre)}).padding(2.5F * theme::margin);
    widget.object().blocks_input = true;
    return widget.floating().entrance(Motion::Appear).hidden();
}

}  // namespace scenes
