#pragma once
// Design space and the scale functions every position and sprite scale is computed with.
// Positions are derived from the window size at the moment they are computed, so another
// design resolution or a landscape window still lays out.

#include "engine/geometry.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

/// Window width / design width (768 portrait, 1024 landscape).
float ScaleX();
/// Window height / design height (1024 portrait, 768 landscape).
float ScaleY();

namespace layout {

/// Window size W x H as the engine reports it.
engine::Size windowSize();
/// (W/2, H/2).
engine::Vec2 centre();
/// A point given in design units, in window units.
engine::Vec2 design(float x, float y);
/// Horizontal scale ScaleX(), vertical ScaleY(), each times `f`.
void setNormalScale(engine::Node* node, float f = 1.0f);
/// Horizontal ScaleX(), vertical ScaleY() x Scale_XY (menu and shop buttons).
void setButtonScale(engine::Node* node);
/// The tall-screen fit: the layer moves up by 113 x ScaleY() and is squeezed to 0.78
/// vertically about the window centre; the background is stretched by 1.285 to make up.
void applyTallScreenFit(engine::Layer* layer, engine::Node* background);
/// The same across (landscape splash).
void applyTallScreenFitHorizontal(engine::Layer* layer, engine::Node* background);

}  // namespace layout
