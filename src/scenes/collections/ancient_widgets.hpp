#pragma once

#include "scenes/kit/kit.hpp"

class AncientCoinView;

/// What the screens of the ancient coins have in common.
namespace scenes {

/// The coin's two faces on a tray, with its stars below them.
Widget ancient_faces(AncientCoinView& view, float side);
/// What the coin brings.
Widget ancient_yields(AncientCoinView& view);
/// The sizes of the collection from which all its coins bring more.
Widget ancient_collection_steps();

}  // namespace scenes
