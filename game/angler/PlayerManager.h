// The fishing scene's angler manager: the player, the lure holder and the equipped lure, the cast and
// line records, the reel-tap combo and the outing's catch log with its aggregates (keepers only).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/angler/CastingInfo.h"
#include "game/angler/DressInfoTbl.h"
#include "game/angler/Player.h"
#include "game/core/Singleton.h"
#include "game/core/types/FishTypes.h"

namespace tarn {

class PlayerManager : public Singleton<PlayerManager> {
  public:
    // What the lure is doing, read by the line, the cameras and the fight.
    struct LureStateInfo {
        bool IsAction = false;       // a lure action motion is playing
        bool IsPadControll = false;  // the camera pad is dragged during a fight
        bool IsDivingMargin = false;
        bool IsFastRitriave = false;
        float LureDivingRate = 0.0f;
    };

    // One landed fish of the outing.
    struct PlayerGetFishList {
        FishType fishType = FishType::LargeMouthBass;
        int scale = 0;
        float weight = 0;  // grams
        float length = 0;  // centimetres
        int hourTime = 6;
        int minuteTime = 0;
        bool smallOrMore = false;  // a keeper: the only entries the aggregates count
        bool designationKind = false;
        float gameTime = 0;
    };
    static constexpr int MaxLoopTop3 = 3;
    static constexpr int FishKindNum = 13;

    eng::Ref<tarn::Player> m_Player;
    eng::Ref<eng::GameObject> m_SummaryLure;           // the lure holder, with the LureAction
    eng::Ref<eng::GameObject> m_CurrentEquipLure;      // the equipped lure model
    eng::Ref<eng::GameObject> m_CurrentEquipLureRoot;  // "Root" inside it

    // The lure body: set when a lure motion moved the lure; the lure state machine recomputes its depth.
    bool LureMoveAfterPosCalcFlag = false;

    tarn::Player* Player() const { return m_Player.Get(); }
    // The angler exists and its object is active: the outing may begin.
    bool isCompletePreparation() const {
        tarn::Player* player = m_Player.Get();
        return player && player->gameObject()->activeInHierarchy();
    }
    eng::GameObject* SummaryLure() const { return m_SummaryLure.Get(); }
    eng::GameObject* CurrentEquipLure() const { return m_CurrentEquipLure.Get(); }
    eng::GameObject* CurrentEquipLureRoot() const { return m_CurrentEquipLureRoot.Get(); }
    // The cameras follow the lure model's "camera_root", or its "Root" when the model has none.
    eng::Ref<eng::GameObject> m_CurrentEquipLureCameraRoot;
    eng::GameObject* CurrentEquipLureCameraRoot() const {
        eng::GameObject* root = m_CurrentEquipLureCameraRoot.Get();
        return root ? root : m_CurrentEquipLureRoot.Get();
    }
    tarn::CastingInfo& CastingInfo() { return mCastingInfo; }
    LureStateInfo& getLureStateInfo() { return mLureStateInfo; }
    tarn::LineInfo& LineInfo() { return mLineInfo; }
    tarn::PlayerInfo& PlayerInfo() { return mPlayerInfo; }

    // Registers the angler once (a second or null one is ignored) and starts an empty catch log.
    void RegisterPlayer(tarn::Player* player);

    // --- the catch log ---
    // Appends, sorts newest first, then re-evaluates the mission or tournament standings.
    void SetGetFish(const PlayerGetFishList& entry);
    // Sorted newest first; the live list.
    std::vector<PlayerGetFishList>& getFishList();
    void sortFishLog();
    // Marks a kind 0..12 as caught this outing; another value is only a debug line.
    void setFishKind(int type);
    // Whether a fish of this kind is the one the mode asks for (either bass for a bass tournament).
    static bool IsDesignationKind(FishType type);

    int getFishNum() const;
    int getFishNum(float valWeight) const;
    int getFishNum(FishType type) const;
    int getFishNum(FishType type, float valWeight) const;
    float getTotalWeight() const;
    float getTotalWeight(FishType type) const;
    int getFishKindNum() const;
    float getMaxWeight() const;
    float getMaxWeight(FishType type) const;
    float getMaxLength() const;
    float getMaxLength(FishType type) const;
    float getMaxWeightOfLength() const;
    float getMaxWeightOfLength(FishType type) const;
    float getTournamentMaxWeight() const { return getMaxWeight(); }
    float getTournamentMaxWeight(FishType type) const { return getMaxWeight(type); }
    float getTournamentMaxLength() const { return getMaxLength(); }
    float getTournamentMaxLength(FishType type) const { return getMaxLength(type); }
    float getTournamentMaxWeightOfLength() const { return getMaxWeightOfLength(); }
    float getTournamentMaxWeightOfLength(FishType type) const { return getMaxWeightOfLength(type); }
    // The three heaviest keepers' sum; leaves the log heaviest first until the next time sort.
    float getTournamentTotalWeightTop3();
    float getTournamentTotalWeightTop3(FishType type);

    void AddCombo() {
        if (mComboNum < 99) ++mComboNum;
    }
    void ResetCombo() { mComboNum = 0; }
    int ComboNum() const { return mComboNum; }

    // --- the angler's dress ---
    // The body model the face is put on; without it the dress changes nothing.
    eng::Ref<eng::Transform> m_PlayerBodyTrans;
    eng::Ref<eng::GameObject> m_CurrentFace;
    eng::Ref<eng::Animator> m_FaceAnimator, m_BodyAnimator;
    eng::Animator* FaceAnimator() const { return m_FaceAnimator.Get(); }
    eng::Animator* BodyAnimator() const { return m_BodyAnimator.Get(); }
    // Puts the chosen face model, face texture and clothes texture on the angler: the shop's try-on
    // numbers when isTryonButton, else the saved ones. Numbers out of range wear dress 0.
    void ChangeDressTexture(bool isTryonButton);
    // Plays the motion from its start on both the face and the body.
    void PlayMotion(const std::string& motionName);
    // The numbers the shop is trying on.
    int TryonFace = 0, TryonClothes = 0;
    // The face models' controller.
    static constexpr const char* FaceController = "Anim/Angler/tarn3_pl_face";
    DressInfoTbl m_DressInfoTbl = DressInfoTbl::Load();

  private:
    float Top3(const FishType* type);
    std::vector<PlayerGetFishList> mPlayerGetFishList;
    std::array<bool, FishKindNum> mGetFishKindFlag{};
    tarn::CastingInfo mCastingInfo;
    LureStateInfo mLureStateInfo;
    tarn::LineInfo mLineInfo;
    tarn::PlayerInfo mPlayerInfo;
    int mComboNum = 0;
};

}  // namespace tarn
