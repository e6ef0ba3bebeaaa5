// The title, death and victory pictures, 640x480, composed from the sheets, loose pictures and
// font.
#pragma once

#include "art_set.h"

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

Image ComposeTitle(const ArtSet& art);
Image ComposeDeath(const ArtSet& art);
Image ComposeVictory(const ArtSet& art);
