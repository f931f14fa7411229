#pragma once
// The pictures of the first frame start decoding on other threads as soon as the records say
// which ones they are, while the texts, the fonts and the table come up; the table and the
// home panel then take them as they ask for them one by one.

#include "platform/Geometry.h"

namespace tessaly::FirstFramePictures {

// The table's background for the screen's shape, its buttons and plates, the card back, the
// faces of a saved game about to resume, and the home panel's pictures (those go unused when
// a saved game resumes).
void Prefetch(SizeI screen);
// Lets go of what the first frame did not ask for.
void DropUnused();

}  // namespace tessaly::FirstFramePictures
