// The fishing scene's fish registry and the hub between the fish and what acts on them: every fish
// registers at its creation (its registry index is its place in registration order); the lure's
// appeal is spread over the fish from here, one fish per cast is chosen to notice the lure, distant
// fish are switched off, the sonar and the fish searcher are fed, and the fight's shared state that
// the angler, the lure, the HUD and the cameras read is kept here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/types/FishTypes.h"
#include "game/fish/FightInput.h"
#include "game/fish/SchoolChild.h"

namespace tarn {

class Fish;
class FishRangeBox;
class LureAction;
class LureInfoTbl;
class SonarManager;
class WideSonarManager;

class FishManager : public Singleton<FishManager> {
  public:
    using FishType = tarn::FishType;
    static constexpr int GameFishKinds = 12;

    enum class FishSelectPhase { Wait = 0, Init, CheckAppealPoint, FishSetting, CheckFishState, Fight };
    struct FishDistInfo {
        int dist = 0;  // whole metres, truncated toward zero
        int index = -1;
        SchoolChild::SizeType sizeType = SchoolChild::SizeType::Small;
    };
    struct BigSizeFishList {
        int index = 0;
        float len = 0.0f;
    };

    static constexpr float FishActiveCheckTime = 0.5f;
    static constexpr float SonarUpdateTime = 1.5f;
    static constexpr int BigSearcherIconMax = 10;
    static constexpr int SonarSlots = 25, WideSonarSlots = 40;
    static constexpr int EmptySlot = -255;
    // Level-correction percentages per level above 1, by size class.
    static constexpr float MonsterCorrection = 3.0f, BigCorrection = 2.0f, MiddleCorrection = 1.0f;

    FishManager();

    void OnEnable() override;
    void Update() override;

    // ---------------------------------------------------------------- registry
    // Appends a fish (no duplicate check).
    void addFishList(Fish* fish);
    int getRegisterFishCount() const { return int(mFishList.size()); }
    // The fish's object, or null for an index outside the registry or an absent entry; an index
    // other than -1 (none) outside the registry is reported once.
    eng::GameObject* getFishGameObject(int index) const;
    // Removes every entry whose fish no longer exists, keeping the order of the others.
    void NoneFishClear();
    const std::vector<eng::Ref<Fish>>& FishList() const { return mFishList; }
    int FishCount() const { return int(mFishList.size()); }

    // ---------------------------------------------------------------- shared state
    bool IsFighting() const { return mIsFighting; }
    void IsFighting(bool v) { mIsFighting = v; }
    bool IsFishSearch() const { return mIsFishSearch; }
    void IsFishSearch(bool v) { mIsFishSearch = v; }
    bool NoticeProbabilityFlag() const { return m_NoticeProbabilityFlag; }
    void NoticeProbabilityFlag(bool v) { m_NoticeProbabilityFlag = v; }
    eng::GameObject* FightFish() const { return m_FightFish.Get(); }
    void FightFish(eng::GameObject* fish) { m_FightFish = fish; }
    Fish* FightFishGameObject() const;
    bool IsJump() const { return mIsJump; }
    void IsJump(bool v) { mIsJump = v; }
    bool LargeJump() const { return mIsLargeJump; }
    void LargeJump(bool v) { mIsLargeJump = v; }
    bool IsJumpLookAt() const { return mIsJumpLookAt; }
    void IsJumpLookAt(bool v) { mIsJumpLookAt = v; }
    bool BiteDownWaitFlag() const { return mBiteDownWaitFlag; }
    void BiteDownWaitFlag(bool v) { mBiteDownWaitFlag = v; }
    float ReelOutSpd() const { return m_ReelOutSpd; }
    void ReelOutSpd(float v) { m_ReelOutSpd = v; }
    FishSelectPhase SelectPhase() const { return mFishSelectPhase; }
    eng::GameObject* FishTarget() const { return mFishTarget.Get(); }

    // The root object of the course's fish placement, named "Summary".
    eng::GameObject* Summary() const { return m_Summary.Get(); }
    void set_Summary(eng::GameObject* summary) { m_Summary = summary; }

    // ---------------------------------------------------------------- hooked fish
    eng::GameObject* getFightFishRoot() const;
    // -1 with a log line when no fish is hooked.
    float getFightFishCurrentLife() const;
    float getFightFishMaxLife() const;
    float getTensionGaugeValue() const;
    void setTensionGaugeValue(float value);
    bool IsRampageFlag() const;
    // The hooked fish's above-water or underwater looks, as the active camera crosses the surface.
    void ChangeFightFishAquaticMaterial();
    void ChangeFightFishUnderWaterMaterial();
    // The fight's rod-button record, registered by its panel when it starts; null without a panel.
    RodButtonInfo* getRodButtonInfo() const { return mRodButtonInfo.Get(); }
    void setRegisterRodButtonGUI(eng::Behaviour* panel, RodButtonInfo* input) {
        mRodButtonInfo.Register(panel, input);
    }
    // The hooked fish is gone while its fight runs: the fight ends as a time-up would, with a log line.
    void FightFishLost();
    // Clears every fish's inside-the-range-box flag.
    void StartFightFlagDownHitBox();

    // ---------------------------------------------------------------- appeal and resets
    // Spreads one appeal emission of the lure over every fish.
    void addAppealPoint(float appealPoint);
    // Every fish back to no appeal and state Normal, and the choice back to its start.
    void resetAppealPoint();
    void timeUpInit(bool flag);
    // Puts the tutorial's forced fish next to the cast point.
    void TutorialForcedMoveFish();

    // ---------------------------------------------------------------- target choice
    void nearFishSearch();
    void fishStateCheck(Fish* fish);
    bool MonsterByteProbability(const Fish* fish) const;

    // ---------------------------------------------------------------- ranges, sonar, searcher
    void fishActiveConfig();
    void SonarIconUpdate();
    // Empties every sonar slot (the icons stay where they were drawn until the next refresh).
    void ForgetSonarTargets();
    void ItemBassSearcher();
    void BigBassSearcherEffectOut();
    void BigBassSearcherHideIcon();
    bool checkFindFish(FishType type) const;
    int checkFishBox() const;
    bool checkFishBox(int index) const;
    int checkFishBoxRange() const;
    int checkLenghFindFish(float len) const;
    // The last fish, in registry order, whose forward ray of rayDist meets the range box's layer.
    int checkRayFindFish(float rayDist) const;
    const std::array<int, BigSearcherIconMax>& RandomIndex() const { return randomIndex; }

    // ---------------------------------------------------------------- editor references
    eng::Ref<LureAction> m_LureAction;    // the player's lure action; the scene's when unset
    eng::Ref<LureInfoTbl> m_LureInfoTbl;  // the lure tables; the scene's when unset
    eng::Ref<SonarManager> m_SonarGUI;
    eng::Ref<WideSonarManager> m_WideSonarGUI;
    eng::Ref<eng::GameObject> m_CastPoint;  // the cast-point marker
    eng::Ref<eng::GameObject> m_MiniMapSprite;
    std::array<eng::Ref<eng::GameObject>, BigSearcherIconMax> m_MoreBigSizeIcon;
    // The mini-map sprite's bounds size, in its own units.
    float m_MiniMapWidth = 256.0f, m_MiniMapHeight = 256.0f;
    // The scene's casting range box, registered by the box itself.
    eng::Ref<FishRangeBox> fishRangeBox;

    // The "Target" label over the fish chosen with the target camera, under its world canvas.
    eng::Ref<eng::GameObject> mTargetFishCanvas;
    eng::GameObject* TargetFishLabel() const { return mTargetFishLabel.Get(); }
    void TargetFishLabelUpdate();

    // Debug tools: the appeal shown over each fish, and the placement's fish count overlay.
    void AppealDisplayUpdate();
    eng::GameObject* AppealText(const Fish* fish) const;
    void OnGUI() override;

  private:
    // The fish write the fight's shared fields themselves, as the bite and the fight run.
    friend class Fish;

    // The kinds of fault reported once each.
    enum Fault : unsigned {
        kNoPlayer = 1u << 0,
        kNoLureRoot = 1u << 1,
        kBadLureType = 1u << 2,
        kNoLureAction = 1u << 3,
        kNoBands = 1u << 4,
        kBadIndex = 1u << 5,
        kTargetLost = 1u << 6,
        kNoBoat = 1u << 7,
        kBadLureLevel = 1u << 8,
    };
    // The lure values of one emission or state check; false (reported once) when the lure is missing.
    struct LureValues;
    bool ReadLure(LureValues& out);
    // Reports a fault once per kind of fault for the life of the manager.
    void ReportOnce(unsigned what, const std::string& text) const;
    LureAction* CurrentLureAction() const;
    bool TargetLost();
    void StateCheck(Fish* fish, const LureValues* lure);

    std::vector<eng::Ref<Fish>> mFishList;
    eng::Ref<eng::GameObject> mTargetFishLabel;
    eng::Ref<eng::Behaviour> mUnderFightCamera;
    struct AppealTextEntry {
        eng::Ref<Fish> fish;
        eng::Ref<eng::GameObject> text;
    };
    eng::Ref<eng::GameObject> mAppealTextParent;
    std::vector<AppealTextEntry> mAppealTexts;
    FishSelectPhase mFishSelectPhase = FishSelectPhase::Init;
    eng::Ref<eng::GameObject> mFishTarget;
    eng::Ref<Fish> m_FightFishGameObject;
    bool mTargetTaken = false;  // a target was taken and is being followed
    eng::Ref<eng::GameObject> m_FightFish;
    float mDistanceRate = 1.0f, mHeightRangeRate = 1.0f;
    bool mIsFishSearch = true;
    bool mIsFighting = false;
    bool m_NoticeProbabilityFlag = false;
    bool mIsJump = false, mIsLargeJump = false, mIsJumpLookAt = true;
    bool mBiteDownWaitFlag = false;
    float m_ReelOutSpd = 0.0f;
    float mFishActiveTimer = 0.0f, mSonarTimer = 0.0f;
    std::vector<FishDistInfo> mFishDistInfoList;
    std::vector<BigSizeFishList> mMoreBig;
    std::vector<int> mMoreBigSizeFishIndex;
    std::array<int, BigSearcherIconMax> randomIndex;
    eng::Ref<eng::GameObject> m_Summary;
    RecordLink<RodButtonInfo> mRodButtonInfo;
    mutable unsigned mReported = 0;
};

}  // namespace tarn
