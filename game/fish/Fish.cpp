/*
 * Sets up one fish and switches its looks. Awake registers it with the fish manager; Start draws
 * its weight, life, thresholds and length, switches the component off, and caches the cameras, the
 * block points and the original materials. The two material methods then swap every drawn part
 * between the aquatic material and those saved originals, so the way back depends on Start having
 * run. The remaining methods answer lookups from the fixed tables in the header.
 */
#include "game/fish/Fish.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include "game/debug/DebugManager.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishGameState.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

using eng::Random;

Fish::Fish()
    : mTargetRightQuaternion(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f)),
      mTargetLeftQuaternion(eng::Quaternion::Euler(0.0f, 270.0f, 0.0f)) {}

void Fish::Awake() {
    if (eng::Transform* model = transform()->Find("Model"))
        m_AnimController = model->gameObject()->GetComponent<FishAnimController>();
    // Registration comes before Start, so a listed fish can still hold its default weight and
    // life.
    FishManager::Instance()->addFishList(this);
    if (GameManager::Instance()->TutorialForcedFishFlag) mTutorialForcedFishFlag = true;
}

void Fish::Start() {
    settingPhysicalFitness();
    // Start carries on after this; the references below are taken although the component is now
    // off.
    set_enabled(false);
    if (StageCameraManager* cameras = StageCameraManager::Instance()) {
        using CameraType = StageCameraManager::CameraType;
        mUnderFightCamera = cameras->GetCameraBase(CameraType::UnderwaterFightCamera);
        mFishJumpCamera = cameras->GetCameraBase(CameraType::FishJumpCamera);
        mFightCamera = cameras->GetCameraBase(CameraType::FightCamera);
    }
    if (eng::Behaviour* camera = mUnderFightCamera.Get()) {
        eng::Transform* t = camera->transform();
        // Looks up Block_A0 to Block_A8; a missing point leaves its slot null, which BlockA()
        // passes on.
        for (int i = 0; i < 9; ++i) {
            eng::Transform* point = t->Find(eng::Format("Block_A{0}", i));
            mBlockArrayA[size_t(i)] = point ? point->gameObject() : nullptr;
        }
        eng::Transform* b3 = t->Find("Block_B3");
        mBlockB3 = b3 ? b3->gameObject() : nullptr;
    }
    if (eng::Renderer* r = m_Renderer.Get()) mt = r->sharedMaterials();
    mOtherMaterials.clear();
    // An unset part still gets an empty entry, so that indexes match those of m_OtherRenderers.
    for (const auto& part : m_OtherRenderers)
        mOtherMaterials.push_back(part ? part->sharedMaterials()
                                       : std::vector<std::shared_ptr<eng::Material>>{});
}

// One draw, r, drives both weight and length, so a heavy fish is also a long one. Run it once per
// object: the last steps multiply the current scale and add to the manager's counters.
void Fish::settingPhysicalFitness() {
    FishInfoTbl* table = m_FishInfoTbl ? m_FishInfoTbl.Get() : FishInfoTbl::Instance();
    const int kind = int(m_FishType);
    const FishInfoTbl::FishInfo info = table->getFishInfo(kind);
    const SchoolChild* school = GetComponent<SchoolChild>();
    // A fish without a SchoolChild counts as Monster.
    m_SizeType = school ? school->getSizeType() : SchoolChild::SizeType::Monster;
    const DebugParams* debug = FishGameState::Debug();
    if (debug && DebugManager::Instance()->debugSizeType != -1) {
        const int forced = DebugManager::Instance()->debugSizeType;
        // Values outside 0 to 3 leave the size class as it was.
        if (forced >= 0 && forced < 4) m_SizeType = SchoolChild::SizeType(forced);
    }
    const int size = eng::Mathf::Clamp(int(m_SizeType), 0, 3);

    // Weight: uniform in average ± range.
    const float r = Random::Range(0.0f, 1.0f);
    // With r = 0.75, an average of 1000 and a range of 200, this gives +100 and a weight of 1100.
    mWeightRange = r * 2.0f * info.weightRange[size] - info.weightRange[size];
    mAverageWeight = info.averageWeight[size];
    mWeight = mAverageWeight + mWeightRange;
    if (debug && m_SizeType == SchoolChild::SizeType::Monster) {
        switch (debug->isMonsterSizeChange) {
            case 1:
                mWeight = mAverageWeight + mWeightRange;
                break;
            case 2:
                mWeight = mAverageWeight;
                break;
            case 3:
                mWeight = mAverageWeight - mWeightRange;
                break;
            default:
                break;
        }
    }
    mSaveWeight = mWeight;

    // Life by weight band; a weight in no band keeps the placeholder.
    for (int i = 0; i < 9; ++i) {
        // The lower bound belongs to the band: a weight of 1000 falls in 1000 to 2000, and with
        // size index 1 gets 300 * 1.2 = 360 life.
        if (StrengthCalculationTable[i] <= mWeight && mWeight < StrengthCalculationTable[i + 1]) {
            mCurrentLife = mMaxLife = PhysicalFitnessTable[i] * SizeTypeRate[size];
            break;
        }
    }

    // Thresholds: one draw for all three; a mission's assist entries for the kind replace the bases.
    const float k = Random::Range(0.8f, 1.2f);
    // The kind indexes these tables directly and must lie within 0 to 12.
    float noticed = ArrayNoticedValue[kind], interest = ArrayInterestDecisionValue[kind],
          over = ArrayOverAppealValue[kind];
    GameManager* gm = GameManager::Instance();
    const bool mission = FishGameState::Mode() == GameManager::GameStatusNum::Mission;
    const MissionInfoTbl::MissionInfo missionInfo =
        mission ? gm->GetMissionInformation() : MissionInfoTbl::MissionInfo{};
    if (mission && missionInfo.AssistFlag) {
        for (const auto& assist : missionInfo.missionAssistInfo) {
            // The loop does not stop at a match, so the last entry for the kind wins.
            if (int(assist.fishKind) != kind) continue;
            noticed = assist.AssistNoticedPoint;
            interest = assist.AssistAppealPoint;
            over = assist.AssistOverAppealPoint;
        }
    }
    // The shared factor k keeps the three in proportion. Kind 0 with size index 1 and k = 1 gets
    // 75, 120 and 195.
    mNoticedValue = noticed * SizeCorrectionRate[size] * k;
    mInterestDecisionValue = interest * SizeCorrectionRate[size] * k;
    mOverAppealValue = over * SizeCorrectionRate[size] * k;

    // Length follows the weight's draw, jittered; the jitter can take it below average − range.
    const float j = Random::Range(0.0f, 1.0f) * 0.2f - 0.1f;
    // The cap holds the length to average plus range at most. With r = 0.75 and j = 0.05, q is
    // 0.8; an average of 40 and a range of 10 then give 46 cm.
    const float q = eng::Mathf::Min(r + j, 1.0f);
    mCentimeterSize = mSaveCentimeterSize =
        q * 2.0f * info.sizeRange[size] - info.sizeRange[size] + info.averageSize[size];
    mFishSpeedRate = 1.0f;

    // The length's offset within its range sets the scale: 46 cm from above, with a scale range of
    // 0.2 and a reference of 1, gives 0.6 * 0.2 + 1 = 1.12. sizeRange must not be zero.
    const float scale =
        (mCentimeterSize - info.averageSize[size]) / info.sizeRange[size] * info.scaleRange[size] +
        info.referenceScale[size];
    transform()->set_localScale(transform()->localScale() * scale);

    // Counters of the debug overlay, per featured slot of the course.
    const int course = int(gm->getCourseType());
    if (course >= 0 && course < 6) {
        // Outside a mission the limit is zero, so any weight from zero up passes.
        const float necessary = mission ? float(missionInfo.necessaryFishWeight) : 0.0f;
        const float keeper = gm->KeeperSizeCentimeter();
        const auto& slots = GameManager::GetFishFlgData()[size_t(course)];
        for (int c = 0; c < 5; ++c) {
            if (int(slots[size_t(c)]) != kind) continue;
            if (mCentimeterSize >= keeper) gm->SetOverKeeperSizeNum(c);
            if (mWeight >= necessary) gm->SetOverWeightNum(c);
        }
    }
}

// Whatever is outside 0 to 5 counts as Right, negative indexes included.
Fish::BlockType Fish::getBlockType(int targetIndex) {
    if (targetIndex >= MinLeftIndex && targetIndex <= MaxLeftIndex) return BlockType::Left;
    if (targetIndex >= MinCenterIndex && targetIndex <= MaxCenterIndex) return BlockType::Center;
    return BlockType::Right;
}

// Neighbouring bands share their boundary and the first match wins, so a weight of exactly 500
// gives 15, not 22.5. A weight outside the table gives 0.
float Fish::getTensionRate() const {
    for (int i = 0; i < TensionRateNum; ++i)
        if (FishWeightTable[2 * i] <= mWeight && mWeight <= FishWeightTable[2 * i + 1])
            return FishTensionAddRate[i];
    return 0.0f;
}

FishAnimController* Fish::AnimController() const {
    return m_AnimController.Get();
}

void Fish::SetPlayLandingMotion() {
    if (FishAnimController* anim = m_AnimController.Get()) anim->Play(int(MotionFlag::Landing00));
}

void Fish::ChangeAquaticMaterial() {
    eng::Renderer* r = m_Renderer.Get();
    if (!m_AquaticMaterial || !r) return;
    // The texture must be read before the swap below; afterwards the body's material is the
    // aquatic one itself.
    if (auto current = r->sharedMaterial()) m_AquaticMaterial->set_mainTexture(current->mainTexture());
    auto aquatic = [this](eng::Renderer& part) {
        // Fills each existing slot, and at least one, so that no slot keeps its old look.
        part.set_sharedMaterials(std::vector<std::shared_ptr<eng::Material>>(
            std::max<size_t>(part.sharedMaterials().size(), 1), m_AquaticMaterial));
    };
    aquatic(*r);
    for (const auto& part : m_OtherRenderers)
        if (eng::Renderer* other = part.Get()) aquatic(*other);
}

void Fish::ChangeUnderWaterMaterial() {
    eng::Renderer* r = m_Renderer.Get();
    if (!m_AquaticMaterial || !r) return;
    r->set_sharedMaterials(mt);
    // Bounded by both lists, since parts added after Start have no saved materials.
    for (size_t i = 0; i < m_OtherRenderers.size() && i < mOtherMaterials.size(); ++i)
        if (eng::Renderer* other = m_OtherRenderers[i].Get()) other->set_sharedMaterials(mOtherMaterials[i]);
}

}  // namespace tarn
