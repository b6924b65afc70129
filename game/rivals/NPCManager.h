// The scene's computer rivals: how many there are in the mode, their boats, their indexes, one catch
// log per rival with the standings queries over it, and the mission-failed sign when a rival reaches
// a speed-fishing goal first. In the menu scenes it places the three backdrop boats.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/types/FishTypes.h"
#include "game/rivals/RivalTypes.h"

namespace eng {
class Camera;
}

namespace tarn {

class FishInfoTbl;  // the fish table, game/fish/FishInfoTbl.h
class SettingBoatParamPositionTbl;

class NPCManager : public Singleton<NPCManager> {
  public:
    using NPCGetFishList = ::tarn::NPCGetFishList;
    static constexpr int MaxLoopTop3 = 3;
    static constexpr int MenuNpcNum = 3;

    // Scene references.
    int mNpcNum = 0;  // the editor's count, for the modes that set none
    eng::Ref<::tarn::FishInfoTbl> m_FishInfoTbl;
    eng::Ref<eng::Camera> m_BoatCamera, m_CastCamera;
    eng::Ref<eng::GameObject> mMissionFailed;
    eng::Ref<SettingBoatParamPositionTbl> m_SettingBoatParam;

    ::tarn::FishInfoTbl* FishInfoTbl() const;
    int NpcNum() const { return mNpcNum; }

    int GetNpcId();
    int GetNpcId(int n) const;
    bool createNpc();
    bool DestroyNpc();
    bool setBoatTextureChange(int index, int boatType);
    void changeStageNpcPosition();
    eng::GameObject* getNpcObjectTop(int index) const;
    void setNpcVisibleObject(bool flag);

    // Logs a rival's catch and, in a versus mission, tests the rival's speed-fishing goal.
    void SetGetFish(int rival, const NPCGetFishList& fish);
    const std::vector<NPCGetFishList>& GetFishList(int rival) const;

    int getFishNum(int rival) const;
    int getFishNum(int rival, FishType kind) const;
    int getFishNum(int rival, FishType kind, float weight) const;
    int getFishNum(int rival, float weight) const;
    float getTotalWeight(int rival) const;
    float getTotalWeight(int rival, FishType kind) const;
    float getTotalWeightTop3(int rival) const;
    float getTotalWeightTop3(int rival, FishType kind) const;
    float getMaxWeight(int rival) const;
    float getMaxWeight(int rival, FishType kind) const;
    float getMaxLength(int rival) const;
    float getMaxLength(int rival, FishType kind) const;
    float getMaxWeightOfLength(int rival) const;
    float getMaxWeightOfLength(int rival, FishType kind) const;
    float getTournamentTotalWeightTop3(int rival);
    float getTournamentTotalWeightTop3(int rival, FishType kind);

    void Start() override;

  private:
    const std::vector<NPCGetFishList>* Log(int rival) const;
    bool SpeedFishingGoalMet(int rival, const NPCGetFishList& fish) const;
    void SetUpCount();

    std::vector<int> ID;
    std::vector<std::vector<NPCGetFishList>> mNpcGetFishList;
    std::vector<eng::Ref<eng::GameObject>> mNpcPositionData;
    bool mCounted = false;
};

}  // namespace tarn
