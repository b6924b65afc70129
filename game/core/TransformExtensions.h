// Per-axis setters and adders on a transform: a set replaces one component and writes the vector
// back; an add sets it to its current value plus the argument.
#pragma once

#include "engine/core/Transform.h"

namespace tarn {

class TransformExtensions {
  public:
#define TARN_AXIS_OPS(Name, getter, setter)                \
    static void Set##Name##X(eng::Transform* t, float v) { \
        auto p = t->getter();                              \
        p.x = v;                                           \
        t->setter(p);                                      \
    }                                                      \
    static void Set##Name##Y(eng::Transform* t, float v) { \
        auto p = t->getter();                              \
        p.y = v;                                           \
        t->setter(p);                                      \
    }                                                      \
    static void Set##Name##Z(eng::Transform* t, float v) { \
        auto p = t->getter();                              \
        p.z = v;                                           \
        t->setter(p);                                      \
    }                                                      \
    static void Add##Name##X(eng::Transform* t, float v) { \
        auto p = t->getter();                              \
        p.x += v;                                          \
        t->setter(p);                                      \
    }                                                      \
    static void Add##Name##Y(eng::Transform* t, float v) { \
        auto p = t->getter();                              \
        p.y += v;                                          \
        t->setter(p);                                      \
    }                                                      \
    static void Add##Name##Z(eng::Transform* t, float v) { \
        auto p = t->getter();                              \
        p.z += v;                                          \
        t->setter(p);                                      \
    }
    TARN_AXIS_OPS(Position, position, set_position)
    TARN_AXIS_OPS(LocalPosition, localPosition, set_localPosition)
    TARN_AXIS_OPS(EulerAngle, eulerAngles, set_eulerAngles)
    TARN_AXIS_OPS(LocalEulerAngle, localEulerAngles, set_localEulerAngles)
    TARN_AXIS_OPS(LocalScale, localScale, set_localScale)
#undef TARN_AXIS_OPS

    // dst takes src's local position and then its local scale (not its rotation).
    static void CopyFrom(eng::Transform* dst, const eng::Transform* src) {
        dst->set_localPosition(src->localPosition());
        dst->set_localScale(src->localScale());
    }
    // Moves child under newParent, then gives it back the local position and rotation it had.
    static void ChangeParent(eng::Transform* child, eng::Transform* newParent) {
        const eng::Vector3 pos = child->localPosition();
        const eng::Quaternion rot = child->localRotation();
        child->SetParent(newParent);
        child->set_localPosition(pos);
        child->set_localRotation(rot);
    }
};

}  // namespace tarn
