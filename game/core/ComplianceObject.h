// Makes its object follow chosen axes of another object's position and rotation every physics step,
// optionally taking its height from the ground below the followed object. Set up in scenes only.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/ObjectTransfer.h"

namespace tarn {

class ComplianceObject : public ObjectTransfer {
  public:
    eng::GameObject* ComplianceObj() const { return m_ComplianceObj.Get(); }
    void set_ComplianceObj(eng::GameObject* o) { m_ComplianceObj = o; }
    bool IsLocal() const { return m_Local; }
    void set_IsLocal(bool v) { m_Local = v; }
    bool PosX() const { return m_PosX; }
    void set_PosX(bool v) { m_PosX = v; }
    bool PosY() const { return m_PosY; }
    void set_PosY(bool v) { m_PosY = v; }
    bool PosZ() const { return m_PosZ; }
    void set_PosZ(bool v) { m_PosZ = v; }
    bool RotX() const { return m_RotX; }
    void set_RotX(bool v) { m_RotX = v; }
    bool RotY() const { return m_RotY; }
    void set_RotY(bool v) { m_RotY = v; }
    bool RotZ() const { return m_RotZ; }
    void set_RotZ(bool v) { m_RotZ = v; }
    bool IsGroundActive() const { return isGroundActive; }
    void set_IsGroundActive(bool v) { isGroundActive = v; }
    int GrandLayer() const { return m_GrandLayer; }
    void set_GrandLayer(int v) { m_GrandLayer = v; }
    float GrandHeight() const { return m_GrandHeight; }
    void set_GrandHeight(float v) { m_GrandHeight = v; }
    float RayLength() const { return m_RayLength; }
    void set_RayLength(float v) { m_RayLength = v; }

    void FixedUpdate() override;

  private:
    // A layer outside 0..31 matches nothing rather than shifting past the mask.
    int LayerBit() const { return m_GrandLayer >= 0 && m_GrandLayer < 32 ? 1 << m_GrandLayer : 0; }

    eng::Ref<eng::GameObject> m_ComplianceObj;
    bool m_Local = false;
    bool m_PosX = false, m_PosY = false, m_PosZ = false;
    bool m_RotX = false, m_RotY = false, m_RotZ = false;
    bool isGroundActive = false;
    int m_GrandLayer = 8;
    float m_GrandHeight = 0;
    float m_RayLength = 0;
};

}  // namespace tarn
