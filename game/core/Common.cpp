/*
 * Stateless helpers that read the pointer, build the save path and compare angles in degrees.
 */
#include "game/core/Common.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Storage.h"
#include "engine/math/Mathf.h"

namespace tarn {

eng::Vector3 Common::GetTouchPosition(int index) {
    if (eng::Application::isMobilePlatform()) {
        if (eng::Input::touchCount() == 0) return eng::Vector3();
        const eng::Vector2 p = eng::Input::GetTouch(index).position;
        return eng::Vector3(p.x, p.y, 0);
    }
    return eng::Input::mousePosition();
}

std::string Common::GetDocumentPath() {
    const std::string& folder = eng::Storage::DataFolder();
    return folder.empty() ? std::string() : folder + "/";
}

float Common::AxisAngleOnAxisPlane(const eng::Vector3& /*origin*/, const eng::Vector3& fromDirection,
                                   const eng::Vector3& toDirection, const eng::Vector3& axis) {
    // Dropping the part along axis leaves the direction in the plane; this needs axis to be of
    // unit length, and fromDirection should be a unit vector already in that plane.
    const eng::Vector3 p = (toDirection - axis * eng::Vector3::Dot(axis, toDirection)).normalized();
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle =
        std::acos(eng::Mathf::Clamp(eng::Vector3::Dot(fromDirection, p), -1.0f, 1.0f)) * 57.29578f;
    // With axis +Y, from +Z and to +X, the cross product is +X, so the result is +90.
    return eng::Vector3::Dot(eng::Vector3::Cross(axis, fromDirection), p) < 0 ? -angle : angle;
}

float Common::NearAngle(float main, float lhs, float rhs) {
    // Even slots belong to lhs, odd ones to rhs. For main 350, lhs 10 and rhs 300, slot 4 gives 20
    // against 50 in slot 1, so lhs wins.
    const float distances[6] = {std::fabs(main - lhs),          std::fabs(main - rhs),
                                std::fabs(main - lhs + 360.0f), std::fabs(main - rhs + 360.0f),
                                std::fabs(main - lhs - 360.0f), std::fabs(main - rhs - 360.0f)};
    int best = 0;
    for (int i = 1; i < 6; ++i) {
        if (distances[i] < distances[best]) best = i;
    }
    return best % 2 == 0 ? lhs : rhs;
}

}  // namespace tarn
