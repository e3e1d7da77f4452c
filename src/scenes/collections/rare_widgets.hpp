#pragma once

#include "scenes/kit/kit.hpp"

/// What the rare coins' shop and their panels in the gallery share. The coins are numbered from 0: doubloon, dollar,
/// florin, dime.
namespace scenes {

/// A picture as large as its place allows.
Widget rare_obverse(int coin);
/// Both faces on a tray, which takes the room that is left in its column.
Widget rare_faces(int coin);
/// The coin's name between a close button and one that opens its history.
Widget rare_header(LanguageLabel& name, const Handler& close, const Handler& explain);
/// A dialog of long texts.
Widget rare_history(int coin, const Widgets& paragraphs, const Handler& close);

}  // namespace scenes
