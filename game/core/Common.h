// Small shared operations: the touch position, the save folder, two angle helpers, unit factors.
#pragma once

#include <string>
#include <utility>

#include "engine/math/Vector3.h"

namespace tarn {

class Common {
  public:
    static constexpr float UnitLbs = 2.20459f;  // pounds per kilogram
    static constexpr float UnitIn = 0.393701f;  // inches per centimetre
    static constexpr float UnitFt = 3.28084f;   // feet per metre

    // On a phone: (0,0,0) with no finger down, else touch `index`; elsewhere the mouse position.
    static eng::Vector3 GetTouchPosition(int index);
    // The save folder followed by "/", or "" when none is set (then files go to the working folder).
    static std::string GetDocumentPath();
    // Signed angle in degrees from `from` to `to`, seen on the plane normal to `axis`.
    static float AxisAngleOnAxisPlane(const eng::Vector3& origin, const eng::Vector3& fromDirection,
                                      const eng::Vector3& toDirection, const eng::Vector3& axis);
    // Whichever of lhs and rhs lies nearer to main on the circle; a tie goes to the one compared first.
    static float NearAngle(float main, float lhs, float rhs);
    template <typename T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
};

}  // namespace tarn
