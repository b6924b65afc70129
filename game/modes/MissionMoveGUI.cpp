/*
 * Runs the ranking board of versus missions and tournaments, with up to three rows: id 0 is the
 * player, 1 and 2 the rivals. Standings are indexed by place and hold ids. Update compares the
 * game manager's new standings with the old ones and starts a swap, whose steps are chained by the
 * tweens' completion messages until RankUpEndMove closes it. Changes that arrive meanwhile wait in
 * mNextRank. mRowStart holds where each row's next move begins, so each finished step must update
 * it. The scores are refreshed every frame, apart from the swaps.
 */
#include "game/modes/MissionMoveGUI.h"

#include "engine/core/Transform.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "engine/tween/Tween.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NPCManager.h"

namespace tarn {

namespace {
using BoardStatus = GameManager::GameStatusNum;
using BoardCondition = GameManagerTypes::ConditionType;
using TourCondition = GameManagerTypes::TournamentConditionType;

// Pads to the three digits that the icon names use: 7 gives 007 and 42 gives 042. A negative
// number gives 000, and a longer one stays as it is.
std::string BoardThreeDigits(int n) {
    std::string s = std::to_string(n < 0 ? 0 : n);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}
// Turns the place-to-id table round: in {1, 0, 2} the player, id 0, has place 1. An id that is not
// listed gives -1, which callers must handle before using it as an index.
int PlaceOf(const MissionMoveGUI::Standings& standings, int id) {
    for (int p = 0; p < 3; ++p)
        if (standings[size_t(p)] == id) return p;
    return -1;
}
void ShowBoardPart(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
// RefreshScores comes through here every frame, so the text is set only when it differs.
void SetBoardText(const eng::Ref<eng::SpriteText>& text, const std::string& value) {
    if (eng::SpriteText* t = text.Get(); t && t->text() != value) t->set_text(value);
}
bool VersusMission(GameManager& gm) {
    return gm.GameStatus() == BoardStatus::Mission &&
           gm.GetMissionInformation().missionType == GameManagerTypes::MissionType::VS_Mission;
}
// The measure a versus condition or a tournament rule shows: 0 count, 1 weight, 2 length, -1 none.
int BoardMeasure(GameManager& gm) {
    // The tournament condition's number is used directly as the measure, so the order of that enum
    // has to match 0 count, 1 weight, 2 length.
    if (gm.GameStatus() == BoardStatus::Tournament) return int(gm.GetTournamentData().condition);
    if (!VersusMission(gm)) return -1;
    switch (gm.GetMissionInformation().conditionType) {
        case BoardCondition::VS_FishNum:
        case BoardCondition::VS_SpeedFishingNum:
            return 0;
        case BoardCondition::VS_MaxWeight:
        case BoardCondition::VS_SpeedFishingWeight:
            return 1;
        case BoardCondition::VS_MaxLength:
        case BoardCondition::VS_SpeedFishingLength:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

// Values come in grams or centimetres and are divided by the pound or inch constant for English
// only.
std::string MissionMoveGUI::ScoreText(float value, bool english, bool length) {
    const float unit = length ? Tarn3Define::OneInch : Tarn3Define::OneLbs;
    return Utility::TruncatedText(english ? value / unit : value);
}

eng::Vector3 MissionMoveGUI::Point(float x, int place) const {
    // A place outside 0 to 2 falls back to the first place's height. The point's z is always 0, so
    // callers keep the row's own z.
    const int p = place >= 0 && place < 3 ? place : 0;
    return {mScale.x * x, mScale.y * mPosY[size_t(p)], 0.0f};
}

eng::Vector3 MissionMoveGUI::RestPosition(int place) const {
    return Point(mPosX, place);
}

// Switches only the renderers, not the objects, so swaps and scores go on while the board is
// hidden and are up to date when it returns.
void MissionMoveGUI::RenderEnabled(bool valFlag) {
    mShown = valFlag;
    for (const auto& r : m_HideTexture)
        if (eng::BaseSprite* s = r.Get()) s->set_rendererEnabled(valFlag);
    for (const auto& t : m_HideText)
        if (eng::SpriteText* s = t.Get()) s->set_rendererEnabled(valFlag);
}

void MissionMoveGUI::UpdateFlag() {
    ++mUpdateCount;
    GameManager::Instance()->UpdateMissionRanking();
}

void MissionMoveGUI::SetUpdateRankingFlag(bool flag) {
    // While a rank change is pending or moving, the flag keeps its value and the call has no
    // effect.
    if (!mRankChangeFlag) mUpdateRankingFlag = flag;
}

void MissionMoveGUI::Start() {
    GameManager* gm = GameManager::Instance();
    const BoardStatus status = gm->GameStatus();
    if (status != BoardStatus::Mission && status != BoardStatus::Tournament) return;
    mIsAnimetion = false;
    mRankUpIndex = -1;
    // Empty is marked by -1 because 0 is a valid id, the player's.
    for (auto& slot : mNextRank) slot.fill(-1);
    mNextRankIndex = -1;
    mRankChangeFlag = false;
    mIsUpdate = true;
    if (status == BoardStatus::Mission && !VersusMission(*gm)) {
        // A solo mission has no rivals to rank, so Update skips the standings and no rows are set
        // up.
        mIsUpdate = false;
        return;
    }
    // Must come before SetUpRows, which multiplies the rows' heights by it; Point uses it for each
    // later move.
    mScale = Utility::GetResolutionScale();
    SetUpRows(gm->ParticipantNum());
}

void MissionMoveGUI::SetUpRows(int n) {
    // The board has three rows, so any other participant number is brought into 0 to 3.
    mParticipantNum = n < 0 ? 0 : n > 3 ? 3 : n;
    for (int i = 0; i < mParticipantNum; ++i) {
        eng::GameObject* row = m_MissionMove[size_t(i)].Get();
        if (!row) continue;
        row->SetActive(true);
        eng::Vector3 p = row->transform()->localPosition();
        // Row i drops by i steps from its present position before scaling: row 0 stays, row 2
        // drops two steps. As it starts from the present position, running it twice would shift
        // the rows again.
        p.y = (p.y - RowStep * float(i)) * mScale.y;
        row->transform()->set_localPosition(p);
        mRowStart[size_t(i)] = p;
        SetUpRow(i);
    }
    mSetUp = true;
}

// Fills a row's name, icons and panels. The player's come from the save data, a tournament rival's
// from the replay record, and a mission rival's from the course's table.
void MissionMoveGUI::SetUpRow(int id) {
    GameManager* gm = GameManager::Instance();
    const bool english = gm->CheckLanguage();
    auto icons = [&](int face, int clothes) {
        if (eng::Sprite* s = mFaceTexture[size_t(id)].Get())
            s->SetSprite("icon_character" + BoardThreeDigits(face));
        if (eng::Sprite* s = mClothesTexture[size_t(id)].Get())
            s->SetSprite("icon_character_body" + BoardThreeDigits(clothes));
    };
    if (id == 0) {
        SetBoardText(mNameText[0], gm->PlayerName());
        icons(gm->PlayerData().getEquipFace(), gm->PlayerData().getEquipClothes());
    } else if (gm->GameStatus() == BoardStatus::Tournament) {
        const int replay = id == 1 ? gm->NpcAId : gm->NpcBId;
        const auto& records = gm->TournamentReplayDataNpc();
        // The replay id is checked against the list first. With no record the row keeps the name
        // and icons it has, and the problem is only logged.
        const TournamentReplayData* record =
            replay >= 0 && replay < int(records.size()) ? records[size_t(replay)].get() : nullptr;
        if (!record || record->PlayerName.empty())
            DebugManager::DebugLog(id == 1 ? "TournamentNPCError mNpcAId" : "TournamentNPCError mNpcBId");
        if (record) {
            // Another player's name, drawn as plain text.
            SetBoardText(mNameText[size_t(id)], Utility::PlainText(record->PlayerName, 32));
            icons(record->AvatarFace, record->AvatarBody);
        }
    } else {
        const auto mission = gm->GetMissionInformation();
        // The mission's rival list leaves out the player, so row 1 reads entry 0. A list that is
        // too short leaves the row unchanged.
        if (id - 1 < int(mission.npcDataNum.size())) {
            const int actor = mission.npcDataNum[size_t(id - 1)].npcActorNum;
            const NPCInfoTbl::NPCInfo& info =
                NPCInfoTblManager::Instance()->GetNPCInfoTbl(int(gm->getCourseType())).getFishInfo(actor);
            if (AutoTextSetter* name = mNameTextSetter[size_t(id)].Get())
                name->setTextFileName(info.NpcNamePass, 0);
            icons(info.npcFaceNumber, info.npcClothesNumber);
        }
    }
    // At most one of the three panels is shown; a measure of -1 hides them all.
    const int measure = BoardMeasure(*gm);
    ShowBoardPart(mFishNumPanel[size_t(id)], measure == 0);
    ShowBoardPart(mWeightPanel[size_t(id)], measure == 1);
    ShowBoardPart(mLengthPanel[size_t(id)], measure == 2);
    SetBoardText(m_MissionDisplayWeightUnit[size_t(id)],
                 std::string(english ? Tarn3Define::WeightUnit_en : Tarn3Define::WeightUnit_jp));
    SetBoardText(m_MissionDisplayLengthUnit[size_t(id)],
                 std::string(english ? Tarn3Define::LengthUnit_en : Tarn3Define::LengthUnit_jp));
}

void MissionMoveGUI::Update() {
    if (mIsUpdate) {
        GameManager* gm = GameManager::Instance();
        mMissionRankingNow = gm->getRanking();
        mMissionRankingOld = gm->getRankingOld();
        for (int p = 0; p < 3; ++p) {
            if (mMissionRankingNow[size_t(p)] == mMissionRankingOld[size_t(p)]) continue;
            // The first differing place starts a change and ends the loop. While that change is
            // pending the old standings stay as they were, so the difference is found again every
            // frame; QueueNewest then takes only what is really new.
            if (!mRankChangeFlag) {
                mRankChangeFlag = true;
                mTempMissionRankingNow = mCulMissionRanking = mMissionRankingNow;
                mCulMissionRankingOld = mMissionRankingOld;
                break;
            }
            QueueNewest(mMissionRankingNow);
        }
        NpcGetFishIconGUI* notices = NpcGetFishIconGUI::Find();
        if (!mRankChangeFlag) {
            // With no rank change to show, the rivals' catch notices may run.
            if (notices) notices->ReStartAnimation();
        } else if (!mIsAnimetion && !(notices && notices->AnimationFlag())) {
            BeginSwap();
        }
    }
    RefreshScores();
}

// Stores standings that came after the change now being shown. Say mTempMissionRankingNow is {1,
// 0, 2}, the new standings are {1, 2, 0} and slot 0 is empty: place 1 differs, so slot and temp
// both become {1, 2, 0} and the next frame finds nothing new. Only empty places are written, so a
// filled slot keeps its standings until RankUpEndMove empties it.
void MissionMoveGUI::QueueNewest(const Standings& now) {
    for (int j = 0; j < 3; ++j) {
        Standings& slot = mNextRank[size_t(j)];
        for (int k = 0; k < 3; ++k) {
            if (mTempMissionRankingNow[size_t(k)] == now[size_t(k)] || slot[size_t(k)] == now[size_t(k)])
                continue;
            mNextRankIndex = j;
            for (int l = 0; l < 3; ++l)
                if (slot[size_t(l)] == -1)
                    slot[size_t(l)] = mTempMissionRankingNow[size_t(l)] = now[size_t(l)];
            return;
        }
    }
}

// Sorts the rows by direction. From {0, 1, 2} to {2, 0, 1}, row 2 rises from place 2 to 0, while
// rows 0 and 1 go into the down lists for places 1 and 2. From {0, 1, 2} to {1, 2, 0} two rows
// rise: row 1 becomes the main riser and row 2 the middle one, which moves without the step to the
// right.
void MissionMoveGUI::BeginSwap() {
    mIsAnimetion = true;
    mIsRankUp = false;
    mRankUpIndex = mRankUpMiddleIndex = -1;
    const Standings& now = mCulMissionRanking;
    const Standings& old = mCulMissionRankingOld;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (now[size_t(i)] < 0 || now[size_t(i)] != old[size_t(j)]) continue;
            if (j < i) {
                for (int s = 0; s < 3; ++s) {
                    // Takes the first free entry, which relies on the lists having been cleared to
                    // -1 after the last swap.
                    if (mRankDownIndex[size_t(s)] != -1) continue;
                    mRankDownIndex[size_t(s)] = old[size_t(j)];
                    mRankDownIndexMovePoint[size_t(s)] = i;
                    break;
                }
            } else if (j > i) {
                if (!mIsRankUp) {
                    mIsRankUp = true;
                    mRankUpIndex = old[size_t(j)];
                    mRankUpIndexMovePoint = i;
                    mRankUpNowPoint = j;
                    break;
                }
                mRankUpMiddleIndex = old[size_t(j)];
                mRankUpMiddleIndexMovePoint = i;
                mRankMiddleUpNowPoint = j;
            }
        }
    }
    // The place numbers change before the rows start to move.
    ShowPlaces(now);
    RankUpStartMoveRight(mMissionRankingNow);
}

void MissionMoveGUI::ShowPlaces(const Standings& standings) {
    for (int r = 0; r < 3; ++r) {
        if (r >= mParticipantNum) continue;
        // The sprite number is the place plus one: the leader gets num_b_1, and a row missing from
        // the standings gets num_b_0.
        if (eng::Sprite* s = m_MissionDisplayRank[size_t(r)].Get())
            s->SetSprite("num_b_" + std::to_string(PlaceOf(standings, r) + 1));
    }
}

// Puts the row at the start point and moves it in local space, with its own z kept. The completion
// message goes to this board, where it starts the next step.
void MissionMoveGUI::MoveRow(int id, const eng::Vector3& from, const eng::Vector3& to,
                             const char* completion) {
    eng::GameObject* row = id >= 0 && id < 3 ? m_MissionMove[size_t(id)].Get() : nullptr;
    if (!row) {
        // Without the row the step would never end: go on at once.
        SendMessage(completion);
        return;
    }
    const float z = row->transform()->localPosition().z;
    row->transform()->set_localPosition({from.x, from.y, z});
    eng::TweenArgs args;
    args.time = mMoveTime;
    args.isLocal = true;
    args.onComplete = completion;
    args.onCompleteTarget = gameObject();
    eng::Tween::MoveTo(row, eng::Axes{.x = to.x, .y = to.y}, args);
}

void MissionMoveGUI::RankUpStartMoveRight(const Standings& now) {
    // Set once per swap and used by every later MoveRow. When the player's own row is the main
    // riser it is 0, so all the rows of that swap change places without a visible slide.
    mMoveTime = mRankUpIndex == 0 ? 0.0f : mMoveRightTime;
    // Without a rising row there is no move whose end could close the swap, so it is closed here.
    if (mRankUpIndex < 0) {
        mIsAnimetion = false;
        mRankChangeFlag = false;
        return;
    }
    // The place is taken from the newest standings, which may have changed since the swap was
    // queued; a row no longer listed goes to place 0 instead of -1.
    mRankUpIndexMovePoint = std::max(PlaceOf(now, mRankUpIndex), 0);
    MoveRow(mRankUpIndex, mRowStart[size_t(mRankUpIndex)], Point(mMoveRight, mRankUpNowPoint),
            "RankUpAndRankDownMoveStart");
}

// Runs once the riser stands out to the right, so that it can climb beside the others while they
// slide within the column.
void MissionMoveGUI::RankUpAndRankDownMoveStart() {
    RankUpEndMoveRight();
    RankDownMove();
    MiddleRankUpMove();
}

void MissionMoveGUI::RankUpEndMoveRight() {
    if (mRankUpIndex < 0) return;
    // The goal is read again from the live standings, so the riser heads for its place as it is
    // now.
    mRankUpIndexMovePoint = std::max(PlaceOf(GameManager::Instance()->getRanking(), mRankUpIndex), 0);
    mRowStart[size_t(mRankUpIndex)] = Point(mMoveRight, mRankUpNowPoint);
    MoveRow(mRankUpIndex, mRowStart[size_t(mRankUpIndex)], Point(mMoveRight, mRankUpIndexMovePoint),
            "RankUpEndMoveUp");
}

// These rows need one move, while the riser still has to step back to the left after its climb.
// They therefore arrive before RankUpEndMove clears the lists that RankDownEndMove reads.
void MissionMoveGUI::RankDownMove() {
    for (int s = 0; s < 3; ++s) {
        const int id = mRankDownIndex[size_t(s)];
        if (id < 0 || id > 2) continue;
        MoveRow(id, mRowStart[size_t(id)], Point(0, mRankDownIndexMovePoint[size_t(s)]), "RankDownEndMove");
    }
}

void MissionMoveGUI::MiddleRankUpMove() {
    const int id = mRankUpMiddleIndex;
    if (id < 0 || id > 2) return;
    MoveRow(id, mRowStart[size_t(id)], Point(0, mRankUpMiddleIndexMovePoint), "MiddleRankUpEndMove");
}

// The climb is over; the riser's last move brings it back from the right into the column.
void MissionMoveGUI::RankUpEndMoveUp() {
    if (mRankUpIndex < 0) return;
    mRowStart[size_t(mRankUpIndex)] = Point(mMoveRight, mRankUpIndexMovePoint);
    MoveRow(mRankUpIndex, mRowStart[size_t(mRankUpIndex)], Point(0, mRankUpIndexMovePoint), "RankUpEndMove");
}

// Arrives once for each sinking row but records the goal of all of them. They share one move time,
// and writing the same points again changes nothing.
void MissionMoveGUI::RankDownEndMove() {
    for (int s = 0; s < 3; ++s) {
        const int id = mRankDownIndex[size_t(s)];
        if (id >= 0 && id <= 2) mRowStart[size_t(id)] = Point(0, mRankDownIndexMovePoint[size_t(s)]);
    }
}

void MissionMoveGUI::MiddleRankUpEndMove() {
    const int id = mRankUpMiddleIndex;
    if (id >= 0 && id <= 2) mRowStart[size_t(id)] = Point(0, mRankUpMiddleIndexMovePoint);
}

// Ends the swap: records the riser's place, clears the down lists, and then either takes up the
// queued standings or marks the change as done.
void MissionMoveGUI::RankUpEndMove() {
    ShowPlaces(mMissionRankingNow);
    if (mRankUpIndex >= 0) mRowStart[size_t(mRankUpIndex)] = Point(0, mRankUpIndexMovePoint);
    mRankDownIndex.fill(-1);
    mRankDownIndexMovePoint.fill(-1);
    mRankChangeFlag = false;
    bool taken = false;
    if (mNextRankIndex >= 0) {
        Standings& slot = mNextRank[size_t(mNextRankIndex)];
        // The queued places are laid over the standings just shown. With {1, 0, 2} shown and {1,
        // 2, 0} queued, the next swap runs from the first to the second: row 2 rises to place 1
        // and row 0 drops to place 2. The flag stays up, so Update starts it.
        Standings next = mCulMissionRanking;
        for (int l = 0; l < 3; ++l) {
            if (slot[size_t(l)] == -1) continue;
            next[size_t(l)] = mMissionRankingNow[size_t(l)] = mTempMissionRankingNow[size_t(l)] =
                slot[size_t(l)];
            slot[size_t(l)] = -1;
            taken = true;
        }
        mNextRankIndex = -1;
        if (taken) {
            mCulMissionRankingOld = mCulMissionRanking;
            mCulMissionRanking = next;
            mRankChangeFlag = true;
        }
    }
    // Writing through the game manager's reference makes old and new standings equal, which stops
    // Update from seeing a change. With a queued swap still to come the old ones must stay.
    if (!taken) GameManager::Instance()->getRankingOld() = mMissionRankingNow;
    mIsAnimetion = false;
    if (NpcGetFishIconGUI* notices = NpcGetFishIconGUI::Find()) notices->ReStartAnimation();
}

// Puts the rows in their current places at once, without animation, and drops any swap that is
// running or queued.
void MissionMoveGUI::SetForcingRanking() {
    ++mForcingRankingCount;
    GameManager* gm = GameManager::Instance();
    mMissionRankingNow = gm->getRanking();
    // The tweens are stopped first, or a running move would pull its row away from the position
    // set below.
    for (const auto& row : m_MissionMove)
        if (eng::GameObject* go = row.Get()) eng::Tween::Stop(go);
    for (int p = 0; p < 3; ++p) {
        const int id = mMissionRankingNow[size_t(p)];
        eng::GameObject* row = id >= 0 && id < 3 ? m_MissionMove[size_t(id)].Get() : nullptr;
        if (!row) continue;
        const eng::Vector3 rest = RestPosition(p);
        row->transform()->set_localPosition({rest.x, rest.y, row->transform()->localPosition().z});
        mRowStart[size_t(id)] = rest;
    }
    gm->getRankingOld() = mMissionRankingNow;
    ShowPlaces(mMissionRankingNow);
    // The snap stopped the rows' moves, so a swap under way would never reach its end: it ends here,
    // or the board would never swap again and the rivals' catch notices would wait for ever.
    mIsAnimetion = false;
    mRankChangeFlag = false;
    mIsRankUp = false;
    mRankUpIndex = mRankUpMiddleIndex = -1;
    mRankDownIndex.fill(-1);
    mRankDownIndexMovePoint.fill(-1);
    for (auto& slot : mNextRank) slot.fill(-1);
    mNextRankIndex = -1;
    // With all copies equal, QueueNewest finds no leftover difference to queue.
    mTempMissionRankingNow = mCulMissionRanking = mCulMissionRankingOld = mMissionRankingNow;
    if (NpcGetFishIconGUI* notices = NpcGetFishIconGUI::Find()) notices->ReStartAnimation();
}

void MissionMoveGUI::RefreshScores() {
    if (!mSetUp) return;
    const NPCManager* npc = NPCManager::Find();
    if (!npc) return;
    GameManager* gm = GameManager::Instance();
    const int measure = BoardMeasure(*gm);
    // A solo mission has no measure, so nothing is written.
    if (measure < 0) return;
    const bool english = gm->CheckLanguage();
    const bool tournament = gm->GameStatus() == BoardStatus::Tournament;
    const auto mission = gm->GetMissionInformation();
    const FishType kind = tournament ? gm->GetTournamentData().target : mission.targetFishName;
    const bool any = kind == FishType::Any;
    // The minimum weight affects only a mission's catch count; a tournament has none.
    const float minimum = tournament ? 0.0f : mission.NecessaryWeightGrams(english);
    PlayerManager* pm = ScenePlayerManager();
    for (int id = 0; id < mParticipantNum; ++id) {
        // The rival manager counts from 0, so row 1 asks for rival 0. Row 0 gets -1, which is not
        // used because the player's figures come from the player manager.
        const int r = id - 1;
        if (measure == 0) {
            int count = 0;
            // Without a player manager the player's row shows 0, while the rivals' rows still get
            // their figures.
            if (id == 0 && pm) {
                count = tournament ? (any ? pm->getFishNum() : pm->getFishNum(kind))
                                   : (any ? pm->getFishNum(minimum) : pm->getFishNum(kind, minimum));
            } else if (id > 0) {
                count = tournament ? (any ? npc->getFishNum(r) : npc->getFishNum(r, kind))
                                   : (any ? npc->getFishNum(r, minimum) : npc->getFishNum(r, kind, minimum));
            }
            SetBoardText(m_MissionDisplayFishNum[size_t(id)], std::to_string(count));
        } else if (measure == 1) {
            float grams = 0;
            if (id == 0 && pm) {
                // A tournament ranks by the Top3 totals, a mission by the total weight; either is
                // limited to the target kind unless that is Any.
                grams = tournament ? (any ? pm->getTournamentTotalWeightTop3()
                                          : pm->getTournamentTotalWeightTop3(kind))
                                   : (any ? pm->getTotalWeight() : pm->getTotalWeight(kind));
            } else if (id > 0) {
                grams = tournament ? (any ? npc->getTotalWeightTop3(r) : npc->getTotalWeightTop3(r, kind))
                                   : (any ? npc->getTotalWeight(r) : npc->getTotalWeight(r, kind));
            }
            SetBoardText(m_MissionDisplayWeight[size_t(id)], ScoreText(grams, english, false));
        } else {
            float cm = 0;
            if (id == 0 && pm)
                cm = any ? pm->getMaxLength() : pm->getMaxLength(kind);
            else if (id > 0)
                cm = any ? npc->getMaxLength(r) : npc->getMaxLength(r, kind);
            SetBoardText(m_MissionDisplayLength[size_t(id)], ScoreText(cm, english, true));
        }
    }
}

}  // namespace tarn
