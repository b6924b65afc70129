// One rival's records: its own cast and line records, and the lure and boat objects they are about.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/angler/CastingInfo.h"
#include "game/angler/PlayerManager.h"

namespace tarn {

class NPCInformation : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> m_CurrentEquipLure, m_CurrentEquipLureRoot, m_SummaryLure, m_Boat;

    tarn::CastingInfo& CastingInfo() { return mCastingInfo; }
    tarn::LineInfo& LineInfo() { return mLineInfo; }
    PlayerManager::LureStateInfo& LureStateInfo() { return mLureStateInfo; }
    eng::GameObject* CurrentEquipLureRoot() const { return m_CurrentEquipLureRoot.Get(); }
    void ResetLurePos() {
        if (eng::GameObject* lure = m_CurrentEquipLure.Get()) lure->transform()->set_localPosition({});
    }

  private:
    tarn::CastingInfo mCastingInfo;
    tarn::LineInfo mLineInfo;
    PlayerManager::LureStateInfo mLureStateInfo;
};

}  // namespace tarn
