// The map sheet's fixed pictures, by tile number: the markers the view and the target cursor draw.
#pragma once

enum MapTile {
  kNotInViewTile = 0,
  kItemMarkerTile = 12,  // an item the character cannot see
  kTargetCursorTile = 13,
  kTrapTile = 14,       // a found trap whose trapPicture is 1
  kOtherTrapTile = 15,  // a found trap with any other picture
  kShadeTile = 8,
  kCharacterTile = 9,
};
