/*
 * Each physics step reads the followed object's pose, mixes it with the object's own axis by axis,
 * and writes back rotation, then position. With no object to follow, the pose is left alone.
 */
#include "game/core/ComplianceObject.h"

#include "engine/physics/Physics.h"

namespace tarn {

void ComplianceObject::FixedUpdate() {
    eng::GameObject* followed = m_ComplianceObj.Get();
    if (!followed) return;
    eng::Transform* other = followed->transform();
    eng::Transform* own = transform();

    const eng::Vector3 otherAngles = m_Local ? other->localEulerAngles() : other->eulerAngles();
    const eng::Vector3 ownAngles = m_Local ? own->localEulerAngles() : own->eulerAngles();
    // Axes that are not followed get the object's own current angle back, so they keep their
    // value.
    const eng::Vector3 angles(m_RotX ? otherAngles.x : ownAngles.x, m_RotY ? otherAngles.y : ownAngles.y,
                              m_RotZ ? otherAngles.z : ownAngles.z);
    if (m_Local)
        own->set_localEulerAngles(angles);
    else
        own->set_eulerAngles(angles);

    const eng::Vector3 otherPos = m_Local ? other->localPosition() : other->position();
    const eng::Vector3 ownPos = m_Local ? own->localPosition() : own->position();
    float y = m_PosY ? otherPos.y : ownPos.y;
    if (isGroundActive) {
        // Without ground below, the followed object's height is taken whatever m_PosY says.
        eng::RaycastHit hit;
        // The ray starts m_GrandHeight above the followed object, so ground somewhat higher than
        // it can still be found. The length counts from that raised start: height 2 and length 5
        // reach 3 below the object.
        const eng::Vector3 origin = other->position() + eng::Vector3(0, m_GrandHeight, 0);
        if (eng::Physics::Raycast(origin, eng::Vector3(0, -1, 0), hit, m_RayLength, LayerBit()))
            y = hit.point.y;
        else
            y = otherPos.y;
    }
    const eng::Vector3 pos(m_PosX ? otherPos.x : ownPos.x, y, m_PosZ ? otherPos.z : ownPos.z);
    if (m_Local)
        own->set_localPosition(pos);
    else
        own->set_position(pos);
}

}  // namespace tarn
