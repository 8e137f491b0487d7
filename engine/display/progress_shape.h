#pragma once
// The part of a picture a progress display shows, in unit-square coordinates ((0, 0) bottom-left,
// (1, 1) top-right). Kept apart from the node so that the geometry stays plain arithmetic.

#include <vector>

#include "engine/geometry.h"

namespace engine {

/// The shown part of a radial sweep as a triangle fan: the midpoint first, then the outline
/// clockwise from 12 o'clock (counter-clockwise when `reverse`). Empty at 0 %.
/// `percentage` must lie in 0..100 and `midpoint` in the unit square.
std::vector<Vec2> radialFan(float percentage, Vec2 midpoint, bool reverse);

/// The shown rectangle of a bar: per axis it grows from the midpoint with the percentage where
/// the change rate is 1 and covers 0..1 where it is 0.
Rect barRect(float percentage, Vec2 midpoint, Vec2 changeRate);

}  // namespace engine
