// A behaviour whose properties reach its own transform's values and single axes directly.
#pragma once

#include "engine/core/GameObject.h"

namespace tarn {

// Holds no values of its own: each call reads or writes the transform at that moment, so changes
// made elsewhere show at once.
class ObjectTransfer : public eng::Behaviour {
  public:
    // The getters return copies. Changing a returned vector moves nothing until it is handed to
    // the matching setter.
    eng::Vector3 position() const { return transform()->position(); }
    void set_position(const eng::Vector3& v) { transform()->set_position(v); }
    eng::Vector3 eulerAngles() const { return transform()->eulerAngles(); }
    void set_eulerAngles(const eng::Vector3& v) { transform()->set_eulerAngles(v); }
    eng::Quaternion rotation() const { return transform()->rotation(); }
    void set_rotation(const eng::Quaternion& q) { transform()->set_rotation(q); }
    eng::Vector3 localPosition() const { return transform()->localPosition(); }
    void set_localPosition(const eng::Vector3& v) { transform()->set_localPosition(v); }
    eng::Vector3 localEulerAngles() const { return transform()->localEulerAngles(); }
    void set_localEulerAngles(const eng::Vector3& v) { transform()->set_localEulerAngles(v); }
    eng::Quaternion localRotation() const { return transform()->localRotation(); }
    void set_localRotation(const eng::Quaternion& q) { transform()->set_localRotation(q); }
    eng::Vector3 localScale() const { return transform()->localScale(); }
    void set_localScale(const eng::Vector3& v) { transform()->set_localScale(v); }
    // The one property here without a setter; scale is changed through localScale.
    eng::Vector3 lossyScale() const { return transform()->lossyScale(); }

    eng::Vector3 forward() const { return transform()->forward(); }
    void set_forward(const eng::Vector3& v) { transform()->set_forward(v); }
    eng::Vector3 right() const { return transform()->right(); }
    void set_right(const eng::Vector3& v) { transform()->set_right(v); }
    eng::Vector3 up() const { return transform()->up(); }
    void set_up(const eng::Vector3& v) { transform()->set_up(v); }
    // The three opposite directions are derived by negation. Setting one negates the value again
    // on its way to the stored direction: set_back with (0, 0, 1) calls set_forward with (0, 0,
    // -1).
    eng::Vector3 back() const { return -forward(); }
    void set_back(const eng::Vector3& v) { set_forward(-v); }
    eng::Vector3 left() const { return -right(); }
    void set_left(const eng::Vector3& v) { set_right(-v); }
    eng::Vector3 down() const { return -up(); }
    void set_down(const eng::Vector3& v) { set_up(-v); }

// Pastes the names together: position and x give position_x() and set_position_x(). The setter
// reads the whole value, replaces one axis and writes all three back, so (1, 2, 3) with
// set_position_x(5) becomes (5, 2, 3). A property needs both a getter and a set_ method to be used
// here.
#define TARN_SINGLE_AXIS(name, axis)    \
    float name##_##axis() const {       \
        return name().axis;             \
    }                                   \
    void set_##name##_##axis(float v) { \
        auto value = name();            \
        value.axis = v;                 \
        set_##name(value);              \
    }
    // Single axes exist for positions and Euler angles only; scales, quaternions and directions
    // are read and written whole.
    TARN_SINGLE_AXIS(position, x)
    TARN_SINGLE_AXIS(position, y)
    TARN_SINGLE_AXIS(position, z)
    TARN_SINGLE_AXIS(eulerAngles, x)
    TARN_SINGLE_AXIS(eulerAngles, y)
    TARN_SINGLE_AXIS(eulerAngles, z)
    TARN_SINGLE_AXIS(localPosition, x)
    TARN_SINGLE_AXIS(localPosition, y)
    TARN_SINGLE_AXIS(localPosition, z)
    TARN_SINGLE_AXIS(localEulerAngles, x)
    TARN_SINGLE_AXIS(localEulerAngles, y)
    TARN_SINGLE_AXIS(localEulerAngles, z)
#undef TARN_SINGLE_AXIS

    void SetPosition(float x, float y, float z) {
        // Writes the transform once, where three single-axis setters would read and write it three
        // times.
        set_position({x, y, z});
    }
    void SetPosition(const eng::Vector3& v) {
        set_position(v);
    }
    void SetEulerAngles(float x, float y, float z) {
        set_eulerAngles({x, y, z});
    }
    void SetEulerAngles(const eng::Vector3& v) {
        set_eulerAngles(v);
    }
    // Relative to the parent, unlike SetPosition, which works in world space.
    void SetLocalPosition(float x, float y, float z) {
        set_localPosition({x, y, z});
    }
    void SetLocalPosition(const eng::Vector3& v) {
        set_localPosition(v);
    }
    void SetLocalEulerAngles(float x, float y, float z) {
        set_localEulerAngles({x, y, z});
    }
    void SetLocalEulerAngles(const eng::Vector3& v) {
        set_localEulerAngles(v);
    }
};

}  // namespace tarn
