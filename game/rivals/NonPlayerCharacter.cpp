/*
 * Runs one computer angler as a state machine that Update steps once a frame. In play the round is
 * Init, CastingHold, Casting, Retrieve, Fight if a fish bites, Move and back to Init; in the menus
 * MenuInit and MenuWait come before Init, and there is no Fight. The states share the CastingInfo
 * behind Cast(), which holds the lure, line and cast point, and the m_fish fields, which Init
 * clears and a catch fills. Missions roll their bites by chance, while tournaments take them from
 * a stored entry by the clock. SetUp has to run first, since it picks the starting state and the
 * data the others read.
 */
#include "game/rivals/NonPlayerCharacter.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/FishInfoTbl.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/outing/CameraBase.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/rivals/NPCBassLure.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NPCInformation.h"
#include "game/rivals/NPCManager.h"
#include "game/rivals/NPCMoveManager.h"
#include "game/rivals/RivalEntryCheck.h"
#include "game/screen/NpcNameLabel.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

eng::Vector3 Flat(eng::Vector3 v) {
    v.y = 0;
    return v;
}
// The unit of a flat vector; a zero vector stays zero rather than becoming NaN.
eng::Vector3 FlatUnit(const eng::Vector3& v) {
    const eng::Vector3 f = Flat(v);
    const float m = f.magnitude();
    return m > 1e-6f ? f / m : eng::Vector3();
}
Player* RivalViewPlayer() {
    PlayerManager* players = PlayerManager::Find();
    return players ? players->Player() : nullptr;
}
// A mission rival's row of the course's rival table.
const NPCInfoTbl::NPCInfo& MissionRow(int actor) {
    GameManager* gm = GameManager::Instance();
    return NPCInfoTblManager::Instance()->GetNPCInfoTbl(int(gm->getCourseType())).getFishInfo(actor);
}
}  // namespace

// Without an NPCInformation the caller gets one static spare, shared by all rivals in that
// position. Callers can therefore write without a null check, but must not expect the values to be
// theirs alone.
CastingInfo& NonPlayerCharacter::Cast() {
    static CastingInfo kSpare;
    NPCInformation* info = m_NPCInformation.Get();
    return info ? info->CastingInfo() : kSpare;
}

// With no rod bone the tip is taken as 1.5 above the rival's own position, so the line still has a
// start.
eng::Vector3 NonPlayerCharacter::RodTip() const {
    if (eng::GameObject* tip = m_RodBoneTop.Get()) return tip->transform()->position();
    return transform()->position() + eng::Vector3(0, 1.5f, 0);
}

void NonPlayerCharacter::SetParam(const char* name, bool value, bool rod) {
    if (eng::Animator* a = m_BodyAnimator.Get()) a->SetBool(name, value);
    if (eng::Animator* a = m_FaceAnimator.Get()) a->SetBool(name, value);
    if (rod)
        if (eng::Animator* a = m_RodAnimator.Get()) a->SetBool(name, value);
}

void NonPlayerCharacter::PlayWait(bool rod) {
    if (ComputerModel* model = mCurrentPlayerModel.Get()) model->startAnimation("Wait");
    if (rod)
        if (eng::Animator* a = m_RodAnimator.Get()) a->Play("Wait", -1, 0.0f);
}

void NonPlayerCharacter::startAnimation(const std::string& name) {
    if (ComputerModel* model = mCurrentPlayerModel.Get()) model->startAnimation(name);
}

void NonPlayerCharacter::StartRitriave() {
    if (ComputerModel* model = mCurrentPlayerModel.Get()) model->StateRitriave();
    mDirection = NPCDirection::Front;
}

void NonPlayerCharacter::CastThrow() {
    if (ComputerModel* model = mCurrentPlayerModel.Get()) model->StateCastThrow();
}

void NonPlayerCharacter::Start() {
    SetUp();
}

// Id 0 reads the first id and any other Id the second; SetUp copies both from the game manager
// before it asks for the name here. An index outside the replay array gives null, which leaves the
// rival with an empty name and no catches to replay.
const TournamentReplayData* NonPlayerCharacter::ReplayEntry() const {
    GameManager* gm = GameManager::Instance();
    const int index = Id == 0 ? mNpcAId : mNpcBId;
    if (index < 0 || index >= GameManager::SelectReplayData) return nullptr;
    return gm->TournamentReplayDataNpc()[size_t(index)].get();
}

void NonPlayerCharacter::SetUp() {
    // Start and Update both call this, and whichever comes first does the work. The flag is set at
    // once, so GetNpcId is asked a single time per rival.
    if (mSetUp) return;
    mSetUp = true;
    GameManager* gm = GameManager::Instance();
    mMenuNpc = gm->getCurrentMenuMainTitleScene();
    isFight = false;
    mState = mMenuNpc ? StateType::MenuInit : StateType::Init;
    if (NPCManager* manager = NPCManager::Find()) Id = manager->GetNpcId();
    const Status status = gm->GameStatus();
    const bool mission = !mMenuNpc && status == Status::Mission;
    const bool tournament = !mMenuNpc && status == Status::Tournament;
    eng::Transform* boat = m_NpcBoat ? m_NpcBoat->transform() : nullptr;
    if (mission) {
        const auto info = gm->GetMissionInformation();
        if (Id >= 0 && size_t(Id) < info.npcDataNum.size())
            mActorNum = info.npcDataNum[size_t(Id)].npcActorNum;
    }
    if (mission && boat) {
        const auto info = gm->GetMissionInformation();
        if (Id >= 0 && size_t(Id) < info.npcDataNum.size()) {
            const auto& entry = info.npcDataNum[size_t(Id)];
            boat->set_position({entry.postionNumX, 0.0f, entry.postionNumZ});
            boat->set_rotation(eng::Quaternion::Euler(0.0f, entry.rotationY, 0.0f));
        }
    } else if (tournament && boat) {
        // The origin is a fallback: further down the boat goes to its GetMovePos spot when there
        // is an NPCMoveManager.
        boat->set_position({});
        boat->set_rotation(eng::Quaternion::identity());
    }
    if (mMenuNpc) {
        mMenuPlayerFlag = Id == 0;
        // Id 0 gets a limit of 0 and casts at once, while another menu angler first waits 120 to
        // 199 frames, so the two do not cast in step.
        mMenuStateWaitMax = mMenuPlayerFlag ? 0 : eng::Random::Range(120, 200);
        checkFishOn20flag = checkFishOn15flag = checkFishOn10flag = false;
        gm->NpcAId = 2;
        gm->NpcBId = 1;
    }
    if (mission || tournament) {
        InGameGUIManager* hud = InGameGUIManager::Find();
        eng::GameObject* canvas = hud ? hud->NpcNameLabelCanvas.Get() : nullptr;
        if (tournament) {
            mNpcAId = gm->NpcAId;
            mNpcBId = gm->NpcBId;
        }
        std::string name;
        bool fromText = false;
        if (mission) {
            name = MissionRow(mActorNum).NpcNamePass;
            fromText = true;
        } else if (const TournamentReplayData* entry = ReplayEntry()) {
            name = RivalEntryCheck::Name(entry->PlayerName);
        }
        if (canvas) m_NameLabel = NpcNameLabel::Create(canvas->transform(), name, fromText);
        if (tournament && boat) {
            if (NPCMoveManager* moves = NPCMoveManager::Find()) {
                eng::Transform* spot = moves->GetMovePos(Id);
                boat->set_position(spot->position());
                boat->set_rotation(spot->rotation());
            }
        }
    }
    if (!mission && !tournament && !mMenuNpc) return;
    SetUpAppearance(mission, tournament);
    if (ComputerModel* model = mCurrentPlayerModel.Get())
        model->setAnimator(m_FaceAnimator.Get(), m_BodyAnimator.Get());
    startAnimation("Wait");
}

void NonPlayerCharacter::Update() {
    if (!mSetUp) SetUp();
    StageFlow* flow = StageFlow::Find();
    if (flow && !flow->IsTimeTimer()) return;
    // The flag must be true for the rival to act. When it is false the states, their counters and
    // the name label all stand still.
    if (!GameManager::Instance()->NpcPauseFlag()) return;
    // One handler runs per frame. When it changes mState, the new state's handler runs on the next
    // frame, not in this one.
    switch (mState) {
        case StateType::Init:
            UpdateInit();
            break;
        case StateType::CastingHold:
            UpdateCastingHold();
            break;
        case StateType::Casting:
            UpdateCasting();
            break;
        case StateType::Retrieve:
            UpdateRetrieve();
            break;
        case StateType::Fight:
            UpdateFight();
            break;
        case StateType::Move:
            UpdateMove();
            break;
        case StateType::MenuInit:
            UpdateMenuInit();
            break;
        case StateType::MenuWait:
            UpdateMenuWait();
            break;
    }
    if (!mMenuNpc) UpdateNameLabel();
}

// Hangs the lure WaitLineLen straight below the rod tip. It is repeated on each frame of the hold
// so that the lure follows the rod as the body moves, and it writes the same place to the line's
// far end to keep the two together.
void NonPlayerCharacter::HangLure() {
    CastingInfo& cast = Cast();
    cast.linePos[0] = RodTip();
    cast.lurePos = cast.linePos[0] - eng::Vector3(0, WaitLineLen, 0);
    if (NPCInformation* info = m_NPCInformation.Get()) info->LineInfo().line[1].pos = cast.lurePos;
}

void NonPlayerCharacter::UpdateInit() {
    if (ComputerModel* model = mCurrentPlayerModel.Get()) model->testMotion();
    mCastFirstAnim = true;
    mCastDownWaitCT = 0;
    mIsCastDownWaitFlag = false;
    mCastLastAccel = 0;
    mCastAnimDir = -1;
    mCastAnimCount = 0;
    mCastDelayCount = 0;
    mCastFlySpeed = mCastFlyNextSpeed = 0;
    mIsEndCast = false;
    CastPointSetUp();
    CastingInfo& cast = Cast();
    // CastPointSetUp can stop before it has set castPoint, so the point is worked out again here
    // from whatever castPointDist now holds. Flat puts it at height 0, where the lure is to land.
    cast.castPoint = Flat(transform()->TransformPoint({0, 0, cast.castPointDist}));
    HangLure();
    if (NPCBassLure* lure = mNPCBassLure.Get()) lure->AveSpeedClear();
    SetParam("Casting", true, true);
    mState = StateType::CastingHold;
    checkFishOn20flag = checkFishOn15flag = checkFishOn10flag = false;
    mCastCheckCount = 0;
    if (NPCInformation* info = m_NPCInformation.Get()) info->LineInfo().mode = LineMode::Casting;
    // -1 stands for no fish. UpdateFight depends on it: when the catch roll finds no kind or no
    // size, the value is still negative and nothing is reported.
    m_fishKind = m_fishSize = -1;
    m_fishLength = m_fishWeight = -1;
}

void NonPlayerCharacter::CastPointSetUp() {
    CastingInfo& cast = Cast();
    eng::Transform* point = _CastPoint ? _CastPoint->transform() : nullptr;
    if (!point) return;
    point->set_position(transform()->forward() * 3.0f);
    for (int n = 1; n <= 25; ++n) {
        // The cast point steps out a metre at a time until a shore or an island lies within 4 m.
        if (eng::Physics::Raycast(point->position(), transform()->forward(), 4.0f)) break;
        cast.castPointDist = n == 25 ? CastDistanceMax : cast.castPointDist + 1.0f;
        cast.castPoint = Flat(transform()->TransformPoint({0, 0, cast.castPointDist}));
        point->set_position(cast.castPoint);
    }
}

void NonPlayerCharacter::UpdateCastingHold() {
    HangLure();
    // The hold is measured in seconds, whereas UpdateCasting counts frames.
    mCastHoldTimer += eng::Time::deltaTime();
    if (mCastHoldTimer < CastHoldTime) return;
    SetParam("Casting", false, true);
    mCastHoldTimer = 0;
    mState = StateType::Casting;
    if (NPCInformation* info = m_NPCInformation.Get()) info->LineInfo().mode = LineMode::Ritriave;
}

// Counts frames. For 15 frames the lure hangs from the tip, and on the 16th the cast is released.
// The lure sets off on the tenth frame after that, held back by FlyMoveDelay. Meanwhile castCnt3
// climbs from 18 by 1.5 a frame and reaches 42 after 16 frames; from then on it is pinned there
// and the landing test runs until the lure is down.
void NonPlayerCharacter::UpdateCasting() {
    CastingInfo& cast = Cast();
    const eng::Vector3 tip = RodTip();
    cast.linePos[0] = tip;
    if (!mCastFirstAnim) {
        ++mCastDelayCount;
        if (mCastDelayCount >= FlyMoveDelay) mCastFlySpeed = mCastFlyNextSpeed;
    }
    const eng::Vector3 me = transform()->position();
    if (mCastFirstAnim) {
        cast.lurePos = tip - eng::Vector3(0, WaitLineLen, 0);
    } else {
        // The direction points back to the rival and the speed is negative, so the lure flies
        // outwards. The speed is castPointDist / 30 a frame: a cast of 24 moves 0.8 a frame and
        // covers the whole distance in 30.
        const eng::Vector3 towardsMe = FlatUnit(me - cast.castPoint);
        cast.lurePos += towardsMe * mCastFlySpeed;
        const float h = Flat(cast.lurePos - me).magnitude();
        const float d = cast.castPointDist;
        // Height falls in a straight line with the flat distance h from the rival and is 0 at the
        // cast point. With the tip at 2 and d = 24, h = 12 gives 12 / 28.8 * 3 = 1.25. The test on
        // d prevents a division by zero.
        cast.lurePos.y = d > 0 ? (d - h) / (d * 1.2f) * (tip.y + 1.0f) : 0.0f;
    }
    if (NPCInformation* info = m_NPCInformation.Get()) info->LineInfo().line[1].pos = cast.lurePos;
    cast.castCnt3 += AnimSpd;
    ++mCastAnimCount;
    if (mCastFirstAnim) {
        ++mCastDownWaitCT;
        if (mCastDownWaitCT < CastWait) {
            mCastLastAccel = 0;
        } else {
            mCastDownWaitCT = CastWait;
            if (!mIsCastDownWaitFlag) {
                mIsCastDownWaitFlag = true;
            } else {
                const float s = mIsEndCast ? -1.0f : 1.0f;
                // mCastLastAccel was held at 0 during the wait and s is 1 here, so the difference
                // passes the threshold and the throw starts. It is then set to s, and
                // mCastFirstAnim keeps this branch from running again until the next Init.
                if ((s - mCastLastAccel) * 10.0f >= 1.0f && mCastAnimCount <= CastAnimMax) {
                    mCastFirstAnim = false;
                    mCastLastAccel = s;
                    mCastDelayCount = 0;
                    mCastFlyNextSpeed = -cast.castPointDist / float(CastLineFrame);
                    cast.castCnt3 = CastStartFrame;
                }
            }
        }
    } else if (cast.castCnt3 >= CastTimerDown || mCastAnimCount > CastAnimMax) {
        cast.castCnt3 = CastTimerDown;
        mIsEndCast = true;
        // Signed distance of the lure past the cast point, along the line from the rival. It is
        // negative while the lure is short and turns to 0 or more on arrival, so a step that
        // overshoots still counts; the lure is then set exactly on the point.
        const float along =
            eng::Vector3::Dot(Flat(cast.lurePos - cast.castPoint), FlatUnit(cast.castPoint - me));
        if (along >= 0) {
            if (eng::GameObject* lure = m_Lure.Get())
                lure->transform()->set_localRotation(eng::Quaternion::identity());
            cast.lurePos = Flat(cast.castPoint);
            if (ComputerModel* model = mCurrentPlayerModel.Get()) {
                model->StateWaitRitriave();
                model->RitriaveDirection(NPCDirection::Front);
            }
            startAnimation("StandF");
            mState = StateType::Retrieve;
        }
    }
    CastThrow();
}

// Moves the lure in the flat plane only, by speed times the frame time, and leaves its height
// alone. The direction is taken afresh on each call, so the lure keeps heading for the rival even
// if the boat turns or drifts.
void NonPlayerCharacter::ReelLure(float speed) {
    CastingInfo& cast = Cast();
    const eng::Vector3 dir = FlatUnit(transform()->position() - cast.lurePos);
    cast.lurePos += dir * (speed * eng::Time::deltaTime());
}

// Measures from the boat top, or from the rival without one, to the equipped lure's root object
// when it exists, else to lurePos. The result is flat, so the height of the rod or boat does not
// delay the distance checks that use it.
void NonPlayerCharacter::MeasureLure() {
    NPCInformation* info = m_NPCInformation.Get();
    eng::GameObject* root = info ? info->CurrentEquipLureRoot() : nullptr;
    const eng::Vector3 lure = root ? root->transform()->position() : Cast().lurePos;
    const eng::Vector3 top = _BoatTop ? _BoatTop->transform()->position() : transform()->position();
    mLureDist = Flat(lure - top).magnitude();
}

void NonPlayerCharacter::UpdateRetrieve() {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    if (mMenuNpc) {
        ReelLure(mMenuRetrieveSpeed);
        MeasureLure();
        if (mLureDist <= menuRetrieveEndLength) mState = StateType::Move;
        return;
    }
    if (status == Status::Mission) {
        const NPCInfoTbl::NPCInfo& row = MissionRow(mActorNum);
        ReelLure(isFight ? row.fightSpeed : row.retrieveSpeed);
        MeasureLure();
        if (mLureDist <= retrieveEndLength) {
            mState = StateType::Move;
            return;
        }
        // Picks the nearest band the lure has entered, and each band's flag allows one roll per
        // cast. At 18 the 20 band rolls, at 14 the 15 band, at 9 the 10 band. A cast that lands at
        // 12 starts with the 15 band and never rolls for 20.
        bool* flag = mLureDist <= checkFishOn10   ? &checkFishOn10flag
                     : mLureDist <= checkFishOn15 ? &checkFishOn15flag
                     : mLureDist <= checkFishOn20 ? &checkFishOn20flag
                                                  : nullptr;
        if (!flag || *flag) return;
        *flag = true;
        ++mCastCheckCount;
        // The upper bound is not drawn, so the roll is 1 to 100 and a row value of 30 gives a bite
        // in 30 of 100 rolls. A value of 0 never bites.
        if (eng::Random::Range(1, 101) <= row.fishCatchEstablishment) {
            mState = StateType::Fight;
            isFight = true;
            FishSizeDecision();
        }
        return;
    }
    MeasureLure();
    if (status != Status::Tournament) return;
    const TournamentReplayData* entry = ReplayEntry();
    // k is the next stored catch to play. This state just waits for it, and UpdateFight advances
    // the count. When the entry is missing or used up the rival stays here with its lure out.
    const int k = LandedReplayCount();
    if (!entry || k < 0 || k >= TournamentReplayData::ReplayDataNum) return;
    if (!RivalEntryCheck::Kind(entry->playDataFishKind[size_t(k)])) {
        if (entry->playDataTime[size_t(k)] >= 1)
            eng::Log::Info(
                eng::Format("rival {0}: catch {1} of its entry is of no kind; its replay ends", Id, k));
        return;
    }
    const int t = entry->playDataTime[size_t(k)];
    StageFlow* flow = StageFlow::Find();
    const int now = flow ? int(std::floor(flow->getGameTime())) : 0;
    // The test is >= because the rival may be busy when the time comes. If t is 120 and it is
    // still casting, the catch starts as soon as it is back in this state, say at 123, and is not
    // lost. A time below 1 never starts one.
    if (t >= 1 && now >= t) {
        mState = StateType::Fight;
        isFight = true;
    }
}

// Two rolls against running sums, first for the kind, then for that kind's size class. With kind
// chances 50, 30 and 20, a roll of 65 passes 50 and stops at 80, the second kind. If the chances
// add up to less than 100, a higher roll finds nothing and the method leaves early.
void NonPlayerCharacter::FishSizeDecision() {
    const NPCInfoTbl::NPCInfo& row = MissionRow(mActorNum);
    const int r = eng::Random::Range(1, 101);
    int sum = 0, used = -1;
    m_fishKind = -1;
    for (int i = 0; i < fishKindMax && size_t(i) < row.fishInfo.size(); ++i) {
        const auto& kind = row.fishInfo[size_t(i)];
        if (kind.fishOnEstablishment == 0) continue;
        sum += kind.fishOnEstablishment;
        if (sum >= r) {
            m_fishKind = int(kind.fishName);
            used = i;
            break;
        }
    }
    if (used < 0) {
        eng::Log::Info("error  FishSizeDecision m_fishKind");
        return;
    }
    const int c = eng::Random::Range(1, 101);
    sum = 0;
    m_fishSize = -1;
    for (int s = 0; s < fishSizeMax; ++s) {
        sum += row.fishInfo[size_t(used)].fishSizeEstablishment[size_t(s)];
        if (sum >= c) {
            m_fishSize = s;
            break;
        }
    }
    if (m_fishSize < 0) {
        eng::Log::Info("error  FishSizeDecision m_fishSize");
        return;
    }
    NPCManager* manager = NPCManager::Find();
    FishInfoTbl* table =
        manager && manager->FishInfoTbl() ? manager->FishInfoTbl() : tarn::FishInfoTbl::Find();
    // Without a fish table the kind and size stand, but weight and length keep the -1 from
    // UpdateInit.
    if (!table) return;
    const FishInfoTbl::FishInfo info = table->getFishInfo(m_fishKind);
    // Weight and length are drawn separately, each around its class average: an average of 800
    // with a range of 200 gives a weight from 600 to 1000.
    const float wr = info.weightRange[size_t(m_fishSize)];
    m_fishWeight = info.averageWeight[size_t(m_fishSize)] + eng::Random::Range(-wr, wr);
    const float sr = info.sizeRange[size_t(m_fishSize)];
    m_fishLength = info.averageSize[size_t(m_fishSize)] + eng::Random::Range(-sr, sr);
}

// Class 0 is the heaviest and 3 the lightest, and 3 is also the answer when there is no table.
int NonPlayerCharacter::ReplaySizeClass(int kind, float w) {
    NPCManager* manager = NPCManager::Find();
    FishInfoTbl* table =
        manager && manager->FishInfoTbl() ? manager->FishInfoTbl() : tarn::FishInfoTbl::Find();
    if (!table) return 3;
    const FishInfoTbl::FishInfo info = table->getFishInfo(kind);
    int size = -1;
    // Takes the first class whose lower bound lies below w, which relies on the classes running
    // from heavy to light. With lower bounds 900, 600, 300 and 100, a weight of 700 fails the
    // first and gets class 1. Weights beyond either end are settled by the two tests after the
    // loop.
    for (int i = 0; i < fishSizeMax; ++i)
        if (info.averageWeight[size_t(i)] - info.weightRange[size_t(i)] < w) {
            size = i;
            break;
        }
    if (w > info.averageWeight[0] + info.weightRange[0]) size = 0;
    if (w < info.averageWeight[3] - info.weightRange[3]) size = 3;
    if (size < 0) {
        eng::Log::Error(std::string("サイズエラー:"
                                    "適正のサイズが存在しません。\nテーブルのサイズ計算が間違っている可能性が"
                                    "あります。\n魚タイプ;") +
                        std::to_string(kind));
        size = 3;
    }
    return size;
}

// sizeClass goes to the icon, while storedSize goes into the fish record; they can differ for a
// replayed catch. counts says whether the fish is of the wanted kind, and without it the mission
// board is not told. The m_fish fields must be filled before this call.
void NonPlayerCharacter::ReportCatch(int sizeClass, int storedSize, bool counts) {
    GameManager* gm = GameManager::Instance();
    const NPCManager::NPCGetFishList fish{FishType(m_fishKind), storedSize, m_fishWeight, m_fishLength};
    if (NpcGetFishIconGUI* icons = NpcGetFishIconGUI::Find()) {
        icons->startAnimation(gm->getCharacterRanking(Id + 1), sizeClass, Id, fish);
    } else if (NPCManager* manager = NPCManager::Find()) {
        manager->SetGetFish(Id, fish);  // no icons in this scene: the catch still reaches the log
    }
    if (counts)
        if (MissionMoveGUI* board = MissionMoveGUI::Find()) board->UpdateFlag();
}

void NonPlayerCharacter::UpdateFight() {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    if (status == Status::Tournament) {
        // State and flag change before the checks, so each early return below still leads on to
        // Move.
        mState = StateType::Move;
        isFight = false;
        const TournamentReplayData* entry = ReplayEntry();
        int& k = Id == 0 ? mNpcAFishCount : mNpcBFishCount;
        if (!entry || k < 0 || k >= TournamentReplayData::ReplayDataNum) return;
        // The count goes up before the size check, so a catch too short to report is used up as
        // well and does not come round again.
        const size_t i = size_t(k++);
        m_fishKind = entry->playDataFishKind[i];
        // The entry stores hundredths: 4250 becomes 42.5.
        m_fishWeight = float(RivalEntryCheck::NonNegative(entry->playDataWeight[i])) * 0.01f;
        m_fishLength = float(RivalEntryCheck::NonNegative(entry->playDataLength[i])) * 0.01f;
        const int derived = ReplaySizeClass(m_fishKind, m_fishWeight);
        // The stored class is kept if RivalEntryCheck accepts it, else the class derived from the
        // weight stands in. The icon and m_fishSize use the derived one in both cases.
        const int stored = RivalEntryCheck::Size(entry->PlayFishSize[i]) ? entry->PlayFishSize[i] : derived;
        m_fishSize = derived;
        if (m_fishLength < gm->KeeperSizeCentimeter()) return;
        const FishType target = gm->GetTournamentData().target;
        ReportCatch(derived, stored, target == FishType::Any || int(target) == m_fishKind);
        return;
    }
    const NPCInfoTbl::NPCInfo& row = MissionRow(mActorNum);
    ReelLure(row.fightSpeed);
    MeasureLure();
    if (mLureDist > retrieveEndLength) return;
    isFight = false;
    mState = StateType::Move;
    if (m_fishKind < 0 || m_fishSize < 0) return;  // the roll found no row: nothing was on
    const auto mission = gm->GetMissionInformation();
    // The weight has to be above the mission's minimum, and a fish exactly at it is not reported.
    // A length equal to the keeper size is enough.
    if (!(m_fishWeight > float(mission.necessaryFishWeight)) || m_fishLength < gm->KeeperSizeCentimeter())
        return;
    ReportCatch(m_fishSize, m_fishSize,
                mission.targetFishName == FishType::Any || int(mission.targetFishName) == m_fishKind);
}

void NonPlayerCharacter::UpdateMove() {
    if (mMenuNpc) {
        mState = StateType::MenuInit;
        // The rod is left out of this parameter and sent to its Wait animation directly.
        SetParam("IsMenuWait", true, false);
        if (eng::Animator* a = m_RodAnimator.Get()) a->Play("Wait", -1, 0.0f);
        return;
    }
    if (NPCBassLure* lure = mNPCBassLure.Get()) {
        lure->Reset();
        lure->transform()->set_localPosition({});
    }
    if (NPCInformation* info = m_NPCInformation.Get()) info->ResetLurePos();
    Cast().Clear();
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    // Whether the boat should change place before the next cast. The mission test is < and the
    // tournament one <=, so a mission row value of 50 gives the same odds as
    // MovePercentTournament, 49 in 100. In any other status the boat stays.
    bool tryMove = false;
    if (status == Status::Mission)
        tryMove = eng::Random::Range(1, 101) < MissionRow(mActorNum).moveEstablishment;
    else if (status == Status::Tournament)
        tryMove = eng::Random::Range(1, 101) <= MovePercentTournament;
    eng::Transform* boat = m_NpcBoat ? m_NpcBoat->transform() : nullptr;
    if (tryMove && boat) {
        Player* player = RivalViewPlayer();
        // A boat less than ViewAngle off the player's forward direction is not moved, so the
        // player does not see it vanish. With no player there is nobody to see it, and the move
        // goes ahead.
        const bool outOfView =
            !player || eng::Vector3::Angle(boat->position() - player->transform()->position(),
                                           player->transform()->forward()) >= ViewAngle;
        if (outOfView)
            if (NPCMoveManager* moves = NPCMoveManager::Find()) {
                eng::Transform* spot = moves->GetMovePos(Id);
                boat->set_position(spot->position());
                boat->set_rotation(spot->rotation());
            }
    }
    mState = StateType::Init;
    PlayWait(true);
}

void NonPlayerCharacter::UpdateMenuInit() {
    mMenuRetrieveSpeed = eng::Random::Range(2.0f, 6.0f);
    SetParam("IsMenuWait", false, false);
    mState = StateType::MenuWait;
    HangLure();
}

void NonPlayerCharacter::UpdateMenuWait() {
    // Counts frames, not seconds. With a limit of 0 the first call already passes on to Init.
    if (++mMenuStateWait < mMenuStateWaitMax) return;
    mMenuStateWait = 0;
    // The longer random wait applies to the first cast only; later rounds pause for 30 frames
    // unless resetMenuInit draws a new limit.
    mMenuStateWaitMax = 30;
    mState = StateType::Init;
}

// Goes through Move rather than straight to MenuInit, so the next Update also sets the menu wait
// parameter and the rod's animation. Outside the menus it does nothing, which keeps a stage
// rival's cast from being cut off.
void NonPlayerCharacter::resetMenuInit() {
    if (!mMenuNpc) return;
    if (Id != 0) mMenuStateWaitMax = eng::Random::Range(120, 200);
    mState = StateType::Move;
    PlayWait(true);
}

void NonPlayerCharacter::UpdateNameLabel() {
    eng::GameObject* label = m_NameLabel.Get();
    if (!label) return;
    StageCameraManager* cameras = StageCameraManager::Find();
    Player* player = RivalViewPlayer();
    // With no camera manager the type counts as PlayerCamera, which is not a stage view, so the
    // label stays hidden.
    const auto type = cameras ? cameras->getCameraType() : StageCameraManager::CameraType::PlayerCamera;
    const bool stageView = type == StageCameraManager::CameraType::CastingCamera ||
                           type == StageCameraManager::CameraType::BoatCamera;
    ComputerModel* model = mCurrentPlayerModel.Get();
    const eng::Vector3 at = model ? model->transform()->position() : transform()->position();
    bool show = false;
    if (stageView && player) {
        const eng::Transform* pt = player->transform();
        // Both limits include their end values: up to 70 degrees to either side of the player's
        // forward direction and up to 30 away.
        show = eng::Vector3::Angle(at - pt->position(), pt->forward()) <= ViewAngle &&
               eng::Vector3::Distance(at, pt->position()) <= NameLabelRange;
    }
    if (show) {
        label->transform()->set_position(at + eng::Vector3(0, NameLabelHeight, 0));
        // The stage camera in use draws the label (the stage cameras carry no main-camera tag).
        CameraBase* current = cameras ? cameras->getCurrentCamera() : nullptr;
        NpcNameLabel::FaceCamera(
            label, current ? current->gameObject()->GetComponent<eng::Camera>() : eng::Camera::main());
    }
    // Switched last and only on a change, so a label that comes into view has already been placed
    // and turned to the camera.
    if (label->activeSelf() != show) label->SetActive(show);
}

}  // namespace tarn
