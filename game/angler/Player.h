// The player angler of the fishing scene. For now the members the fish read and write (the running
// appeal, the equipped lure, the phase, the boat position); the angler's phases come with its code.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/tables/MissionInfoTbl.h"

namespace tarn {

class PlayerManager;
class ReelRotation;

class Player : public eng::Behaviour {
  public:
    enum class Phase {
        Init = 0,
        Wait = 1,
        CastPointSetUp = 2,
        CastPoint = 3,
        CastLoop = 4,
        CastHold = 5,
        CastThrow = 6,
        WaitRitriave = 7,
        Ritriave = 8
    };
    // The retrieve pose.
    enum class Direction { Front = 0, Left = 1, Right = 2, FrontUp = 3, LeftUp = 4, RightUp = 5 };

    // The appeal the lure has given off since the cast.
    float AppealPoint = 0.0f;
    // The equipped lure type, 0 to 9; types 0 and 1 float on the surface.
    int CurrentEquipBassLure = 2;
    Phase CurrentPhase = Phase::WaitRitriave;
    // The registry index of the fish chosen with the target camera, -1 for none.
    int TargetFishNum = -1;
    eng::Ref<eng::GameObject> m_BendingRod;
    // The rod's top bone: the line starts there.
    eng::Ref<eng::GameObject> m_RodBoneTop;
    // The reel winds while ReelIn is set; the hooked fish takes line while ReelOut is set.
    bool ReelIn = false, ReelOut = false;
    // The fish is landed: set by the landing judgement.
    bool IsFished = false;
    // The rod's bend toward the fish, side (x) and lift.
    eng::Vector3 RodOffset, RodOffsetY;
    // The rod's power: 10 times the power-reel item's coefficient.
    float RodPower = 10.0f;
    float getRodPower() const { return RodPower; }

    // The top of the boat at the water surface.
    eng::Vector3 GetBoatPos() const {
        eng::Vector3 p = transform()->position();
        return {p.x, 0.0f, p.z};
    }
    eng::GameObject* getBendingRod() const { return m_BendingRod.Get(); }

    // The reel's touch collider and the rod buttons' colliders.
    virtual void FightButtonCollisionActive(bool active);
    bool FightButtonsActive() const { return mFightButtonsActive; }

    // The cameras' view of the aim's fish target (stand-in until the angler's targeting lands).
    int TargetFishIndex = -1;
    virtual void EndTargetCamera() { TargetFishIndex = -1; }

  private:
    bool mFightButtonsActive = false;

    // ---------------------------------------------------------------- retrieve, reel and landing
  public:
    static constexpr float _LineTensionRate = 2.5f;
    static constexpr float NormalRitriaveSpeed = 0.7f, FallLureRitriaveSpeed = 0.35f,
                           FightRitriaveSpeed = 2.0f;
    // A lure this close to the boat (metres, flat) with no fish on ends the retrieve.
    static constexpr float RetrieveCancelDist = 3.0f;
    static constexpr float LineLenMin = 1.0f, LineLenMax = 50.0f;
    // A fish is landable below this share of its life.
    static constexpr float LandingLifeRate = 0.3f;
    static constexpr eng::Vector3 SaoLureDefaultLocalPos{0.0f, 0.25f, -4.0f};
    static constexpr eng::Vector3 SaoLureJumpLocalPos{0.0f, 0.0f, -2.0f};
    static constexpr eng::Vector3 SaoLureFightAngles{300.0f, 0.0f, 0.0f};

    // Scene references of the retrieve and the landing; each is optional.
    eng::Ref<eng::GameObject> _BoatTop, m_SaoLure, m_UnderFightCamera, m_PlayerRightHandAttach;
    eng::Ref<eng::GameObject> m_SizeIcon, mMissionFailed, mBackRectangle, m_CastPointObject;
    // The fight's reel button (a ReelRotation; kept as a behaviour so the fish's headers stay out).
    eng::Ref<eng::Behaviour> m_ReelRotation;

    Direction mRitriaveDir = Direction::Front;
    bool mReelSeLoop = false;
    float mLureDist = 0.0f;
    // Casts made this outing, and the distance aimed at before the last one.
    int mCastingNum = 0;
    float mPreCastPointDist = 25.0f;
    // The meter waits for the line to settle after the splash-down.
    bool IsLineDistDrawDelay = false;
    // Times the size icon's animation was started (the landing view's bounce).
    int SizeIconAnimationCount = 0;

    void Update() override;
    // One frame of phases WaitRitriave and Ritriave.
    void RitriaveUpdate();
    void ReelUpdate();
    void LureMoveUpdate();
    // Ends the retrieve at the boat, or lands a tired fish close to the boat.
    void LiftingJudgment();
    void SetRitriaveDirection(Direction direction);
    void ReceiveRetrieveCancel();
    void CheckCastingNum();
    void FishedReset();
    void closeRectangle();
    void AttachRodUpdate();
    float getBoatToLureDistance() const { return mLureDist; }
    void SizeIconAnimation() { ++SizeIconAnimationCount; }

    // The rules behind the retrieve, as plain functions of their inputs.
    // Landing distance in the display unit: feet in English, else metres.
    static float LandingDistance(bool english);
    static Direction RetrieveDirection(float x, float y);
    // The line paid out after one frame of reeling at `speed`, with last frame's rod-to-lure length.
    static float NextLineLength(float len, float lureLength, float speed, float dt);
    // The rod-to-lure length: the heights are added, not subtracted, which the reel tuning rests on.
    static float LureLength(const eng::Vector3& rodTip, const eng::Vector3& lure, float* lengthXZ = nullptr);
    static float LineTension(float len, float lureLength);
    // Share of life left; 1 when the maximum is not positive, so such a fish is never landable.
    static float LifeRate(float current, float max);
    // The landing view: x blends with the fish's scale.
    static eng::Vector3 LandingFishPosition(float scaleX);
    // One frame of the reel speed. fight: a fight fish exists; nearBoat: displayed distance below the
    // landing distance; reelOutSpd: the fish's line-taking speed.
    static float NextRetrieveSpeed(float speed, bool reelIn, bool reelOut, bool fight, bool nearBoat,
                                   float reelOutSpd, int lureType, bool fastRitriave, float dt);
    static void settingLandingFishPosition(eng::GameObject* fish);
    // The mission's goal is met by the catch log (the cast limit's test); weights compare in grams.
    static bool MissionGoalMet(const PlayerManager& players, const MissionInfoTbl::MissionInfo& mission,
                               bool english);

  private:
    eng::Coroutine WaitWhileOut();

    TARN_METHODS(Player, SizeIconAnimation);
};

}  // namespace tarn
