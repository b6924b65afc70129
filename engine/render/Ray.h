// A half-line from an origin along a unit direction: what a camera shoots through a screen point and
// what ray casts take.
#pragma once

#include "engine/math/Vector3.h"

namespace eng {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
