// One computer angler: casts, reels, rolls for bites at 20, 15 and 10 m in a mission, replays another
// player's tournament catches by the outing clock, lands and reports its catches, relocates out of the
// player's view between casts, and in the menus fishes forever behind the screens.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rivals/ComputerModel.h"

namespace tarn {

class NPCBassLure;
class NPCInformation;
class NPCFaceModelTbl;
class TournamentReplayData;
struct CastingInfo;

class NonPlayerCharacter : public eng::Behaviour {
  public:
    enum class StateType { Init = 0, CastingHold, Casting, Retrieve, Fight, Move, MenuInit, MenuWait };
    using NPCDirection = ComputerModel::NPCDirection;

    static constexpr float CastHoldTime = 0.28f;
    static constexpr float WaitLineLen = 1.5f;
    static constexpr int CastWait = 15;
    static constexpr int FlyMoveDelay = 10;
    static constexpr int CastLineFrame = 30;
    static constexpr float CastStartFrame = 18;
    static constexpr float AnimSpd = 1.5f;
    static constexpr float CastTimerDown = 42;
    static constexpr int CastAnimMax = 210;
    static constexpr float CastDistanceMax = 25;
    static constexpr float checkFishOn20 = 20, checkFishOn15 = 15, checkFishOn10 = 10;
    static constexpr float retrieveEndLength = 5;
    static constexpr float menuRetrieveEndLength = 1;
    static constexpr float ViewAngle = 70;
    static constexpr float NameLabelHeight = 2;
    static constexpr float NameLabelRange = 30;
    static constexpr int fishKindMax = 5, fishSizeMax = 4;
    static constexpr int MovePercentTournament = 49;

    // Scene references (set where the boat is assembled).
    eng::Ref<ComputerModel> mCurrentPlayerModel;
    eng::Ref<NPCBassLure> mNPCBassLure;
    eng::Ref<eng::GameObject> _CastPoint, m_Lure, _BoatTop, m_NpcBoat, m_Body, m_RodBoneTop;
    eng::Ref<eng::Animator> m_RodAnimator;
    eng::Ref<NPCInformation> m_NPCInformation;

    int Id = 0;

    StateType State() const { return mState; }
    bool IsFight() const { return isFight; }
    bool IsMenuNpc() const { return mMenuNpc; }
    int FishKind() const { return m_fishKind; }
    int FishSize() const { return m_fishSize; }
    float FishWeight() const { return m_fishWeight; }
    float FishLength() const { return m_fishLength; }
    float LureDist() const { return mLureDist; }
    int LandedReplayCount() const { return Id == 0 ? mNpcAFishCount : mNpcBFishCount; }
    eng::GameObject* NameLabel() const { return m_NameLabel.Get(); }
    eng::GameObject* Face() const { return m_Face.Get(); }
    int CastCheckCount() const { return mCastCheckCount; }

    void resetMenuInit();
    void startAnimation(const std::string& name);
    void StartRitriave();
    void CastThrow();
    eng::GameObject* getRodBoneTop() const { return m_RodBoneTop.Get(); }
    NPCDirection getDirection() const { return mDirection; }

    // The catch of a mission rival's bite: kind from the row's kind chances, size class from that
    // kind's size chances, weight and length from the fish table (Algorithm of the catch roll).
    void FishSizeDecision();
    // The size class of a replayed weight by the fish table's bands of the kind.
    static int ReplaySizeClass(int kind, float weight);
    // The object's animator (added when missing) with the controller at the path (when it has none).
    static eng::Animator* AnimatorWith(eng::GameObject* go, const char* controllerPath);

    void Start() override;
    void Update() override;

  private:
    void SetUp();
    void SetUpAppearance(bool mission, bool tournament);
    void DressModel(const std::string& model, const std::string& faceTexture,
                    const std::string& clothesTexture);
    const TournamentReplayData* ReplayEntry() const;

    void UpdateInit();
    void CastPointSetUp();
    void UpdateCastingHold();
    void UpdateCasting();
    void UpdateRetrieve();
    void UpdateFight();
    void UpdateMove();
    void UpdateMenuInit();
    void UpdateMenuWait();
    void UpdateNameLabel();

    void HangLure();
    void ReelLure(float speed);
    void MeasureLure();
    void ReportCatch(int sizeClass, int storedSize, bool counts);
    void SetParam(const char* name, bool value, bool rod);
    void PlayWait(bool rod);
    eng::Vector3 RodTip() const;
    CastingInfo& Cast();

    StateType mState = StateType::Init;
    NPCDirection mDirection = NPCDirection::Front;
    bool mSetUp = false;
    bool checkFishOn20flag = false, checkFishOn15flag = false, checkFishOn10flag = false;
    bool isFight = false;
    int m_fishKind = -1, m_fishSize = -1;
    float m_fishLength = -1, m_fishWeight = -1;
    eng::Ref<eng::GameObject> m_Face;
    eng::Ref<eng::Animator> m_BodyAnimator, m_FaceAnimator;
    eng::Ref<eng::GameObject> m_NameLabel;
    int mNpcAId = 0, mNpcBId = 0;
    int mNpcAFishCount = 0, mNpcBFishCount = 0;
    bool mMenuNpc = false, mMenuPlayerFlag = false;
    float mMenuRetrieveSpeed = 0;
    int mMenuStateWait = 0, mMenuStateWaitMax = 0;
    float mLureDist = 0;
    float mCastHoldTimer = 0;
    bool mCastFirstAnim = true;
    int mCastDownWaitCT = 0;
    bool mIsCastDownWaitFlag = false;
    float mCastLastAccel = 0;
    int mCastAnimDir = -1;
    int mCastAnimCount = 0;
    int mCastDelayCount = 0;
    float mCastFlySpeed = 0, mCastFlyNextSpeed = 0;
    bool mIsEndCast = false;
    int mCastCheckCount = 0;  // bite rolls made on this cast
    int mActorNum = 0;        // a mission rival's row, kept so a frame reads no mission record
};

}  // namespace tarn
