// The fishing scene's angler manager: the player, the lure holder and the equipped lure, the cast and
// line records. For now what the fish read; the rig is built with the angler code.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/angler/CastingInfo.h"
#include "game/angler/Player.h"
#include "game/core/Singleton.h"

namespace tarn {

class PlayerManager : public Singleton<PlayerManager> {
  public:
    struct LureStateInfo {
        bool IsAction = false;
    };
    struct LineInfo {
        enum class Mode { Fishing = 4 };
        int mode = 0;
        eng::Vector3 hari;  // the hook end of the line
    };

    eng::Ref<tarn::Player> m_Player;
    eng::Ref<eng::GameObject> m_SummaryLure;           // the lure holder, with the LureAction
    eng::Ref<eng::GameObject> m_CurrentEquipLure;      // the equipped lure model
    eng::Ref<eng::GameObject> m_CurrentEquipLureRoot;  // "Root" inside it

    tarn::Player* Player() const { return m_Player.Get(); }
    eng::GameObject* SummaryLure() const { return m_SummaryLure.Get(); }
    eng::GameObject* CurrentEquipLure() const { return m_CurrentEquipLure.Get(); }
    eng::GameObject* CurrentEquipLureRoot() const { return m_CurrentEquipLureRoot.Get(); }
    tarn::CastingInfo& CastingInfo() { return mCastingInfo; }
    LureStateInfo& getLureStateInfo() { return mLureStateInfo; }
    LineInfo& getLineInfo() { return mLineInfo; }

    void AddCombo() {
        if (mComboNum < 99) ++mComboNum;
    }
    void ResetCombo() { mComboNum = 0; }
    int ComboNum() const { return mComboNum; }

  private:
    tarn::CastingInfo mCastingInfo;
    LureStateInfo mLureStateInfo;
    LineInfo mLineInfo;
    int mComboNum = 0;
};

}  // namespace tarn
