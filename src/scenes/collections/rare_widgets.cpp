/*
 * Builds the pieces that the rare coins' panels have in common: face pictures, the tray with both
 * faces, the title bar and the history dialog. Everything that shows a face goes through one
 * helper, so the picture paths are formed in a single place.
 */
#include "scenes/collections/rare_widgets.hpp"

#include "localisation/translate_data.hpp"

namespace scenes {
namespace {

// The side brings its own slash: coin 2 with "/reverse" gives "rare/2/reverse".
Widget face(int coin, const char* side) {
    return Widget().with<Image>("rare/" + std::to_string(coin) + side);
}

}  // namespace

Widget rare_obverse(int coin) {
    return face(coin, "/obverse");
}

Widget rare_faces(int coin) {
    return row({rare_obverse(coin).grow(), face(coin, "/reverse").grow()})
        .padding(theme::margin)
        .min_height(280)
        .grow()
        .with<Image>(theme::shape::tray);
}

Widget rare_header(LanguageLabel& name, const Handler& close, const Handler& explain) {
    return header(label(name, theme::text::title), close, {round_button("glyph/info", explain)});
}

Widget rare_history(int coin, const Widgets& paragraphs, const Handler& close) {
    return dialog({
        header(label(TranslateData::collector_story, theme::text::title), close),
        scroll(column({rare_faces(coin).height(320)}).add(paragraphs).gap(theme::margin)),
    });
}

}  // namespace scenes
