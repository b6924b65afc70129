/*
 * Runs the tournament lobby for the current, the next or a past tournament. Open records the
 * choice and raises mIsLoading; Update then waits for the server clock, lets Build load and fill
 * the lobby, blinks the rank labels while requests are out, and calls DrawResults when they have
 * ended. mIsPastTournamentFlag reads the other way round from its name: false means a past
 * tournament is shown. The title, the top-ranker request, the leaderboard, the reward window and
 * the way back to the past index are callbacks, each tested before it is called.
 */
#include "game/modes/tournaments/TournamentGUI.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/modes/tournaments/TournamentCalendar.h"
#include "game/modes/tournaments/TournamentLobby.h"
#include "game/online/NCMBEventManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// The remainder by this leaves a score without its cycle part: 3000000123456 becomes 123456.
constexpr int64_t kLobbyScoreCycle = 1000000000000;
// The loading blink advances 0.1 a frame at the game's 30 frames a second, at any frame rate.
constexpr float kBlinkPerSecond = 3.0f;

void LobbyShow(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* go = part.Get()) go->SetActive(shown);
}
template <class T>
void LobbyShowComponent(const eng::Ref<T>& part, bool shown) {
    if (T* c = part.Get()) c->gameObject()->SetActive(shown);
}
void LobbyText(const eng::Ref<eng::SpriteText>& label, const std::string& text) {
    if (eng::SpriteText* t = label.Get()) t->set_text(text);
}
void LobbyLoad(const eng::Ref<AutoTextSetter>& label, const std::string& file, int page = 0, int pages = 0) {
    AutoTextSetter* t = label.Get();
    if (!t) return;
    // The page count is set before LoadText, so the load runs with the count of this label and not
    // with one left from an earlier lobby.
    t->pageNum = pages;
    t->setTextFileName(file, page);
    t->LoadText(page, file);
}
void LobbyAlpha(const eng::Ref<eng::SpriteText>& label, float a) {
    // Only the alpha changes; the label keeps its own colour.
    if (eng::SpriteText* t = label.Get()) {
        eng::Color c = t->color();
        c.a = a;
        t->set_color(c);
    }
}
}  // namespace

// Prepares the opening without drawing any tournament data, because the server day may still be
// unknown. The object is activated here and Update does the rest.
void TournamentGUI::Open(int index, bool direction, bool past, int pastIndex, bool rewardFlag) {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    mIsLoading = true;
    mIsTopRankerLoading = false;
    gm->IsReReceiveFlag = false;
    // An index other than index1 falls back to index0.
    mIndex = index == TournamentLobby::index1 ? TournamentLobby::index1 : TournamentLobby::index0;
    gm->TournamentIndex = mIndex;
    if (past) {
        mIsPastTournamentFlag = false;
        // Past slots run from 0 to 7, the range TournamentCalendar gives for finished tournaments;
        // -1 becomes 0 and 9 becomes 7.
        mPastIndex = pastIndex < 0 ? 0 : (pastIndex > 7 ? 7 : pastIndex);
    }
    // The clock is asked for only while the day is unknown; Update holds back as long as that
    // request is pending.
    if (NCMBEventManager::EventCourseDay() <= 0) backend->GetNiftyTime();
    if (NCMBEventManager::IsMissingId(gm->NiftyCloudData().ProfileId())) backend->SetProfileData(false);
    gameObject()->SetActive(true);
    // The lobby's content stays hidden until it is built or its title has ended, so the previous
    // tournament is not seen.
    LobbyShow(mLobby, false);
    LobbyShow(mMainMenu, false);
    gm->GameStatus(GameManager::GameStatusNum::Tournament);
    if (!past) {
        mIsPastTournamentFlag = true;
        // Clears a reward flag left over from a past tournament, which would otherwise pay in this
        // lobby.
        mRewardFlag = false;
        // With its title the lobby shows when the title ends; without, once it is built.
        if (direction && startDirection) startDirection();
    } else {
        mRewardFlag = rewardFlag;
    }
    // False only for a current or next tournament opened with a title whose callback is installed.
    mShowOnBuild = past || !direction || !startDirection;
}

// Steps through the opening by flags: mIsLoading until the day is known and built, then
// mIsTopRankerLoading until the answers are in, then idle, where only a re-receive is served.
void TournamentGUI::Update() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    GameManager* gm = GameManager::Instance();
    if (mIsLoading) {
        // The day is known once the clock has answered; a lobby built on the unknown day 0 would
        // show, and play, the wrong tournament.
        if (backend->IsNiftyTimePending()) return;
        const int day = NCMBEventManager::EventCourseDay();
        // The lobby gives up only when the clock failed and there is no usable day; a day above 0
        // is enough to go on even after a failed read.
        if (!backend->IsGetTime() && day <= 0) {
            eng::Log::Warning("TournamentGUI: the server clock could not be read; the lobby stays shut");
            mIsLoading = false;
            backend->ErrorCheck();
            closeTournamentGUI();
            return;
        }
        // If the tables are short, Build closes the lobby and leaves mBuilt false, so the rest of
        // this frame sends and draws nothing.
        Build(day);
        if (mIsLoading) return;
    }
    // The label stands where its kind's text fits beside the time left, set again every frame.
    if (AutoTextSetter* end = m_TournamentEndText.Get()) {
        eng::Vector3 p = end->transform()->localPosition();
        p.x = mIsPastTournamentFlag ? EndTextOpenX : EndTextPastX;
        end->transform()->set_localPosition(p);
    }
    if (mIsTopRankerLoading) {
        // The count covers requests still running; results are drawn once, in the first frame that
        // finds none.
        if (backend->GetSyncConnectingCount() > 0) {
            Blink();
            return;
        }
        mIsTopRankerLoading = false;
        // The blink can stop at any point of its sine, even fully faded, so the labels are set
        // back to opaque before the results are written.
        LobbyAlpha(m_PlayerRank, 1.0f);
        for (const auto& name : m_TopRankerName) LobbyAlpha(name, 1.0f);
        DrawResults();
        return;
    }
    // Reached only when nothing is loading, so a flag raised during a load waits here until that
    // load is drawn. Clearing it makes one raise send one round of requests.
    if (gm->IsReReceiveFlag && mBuilt) {
        mIsTopRankerLoading = true;
        gm->IsReReceiveFlag = false;
        SendRequests();
    }
}

// Loads the tournament's rows into the game manager, sends the requests and fills each label that
// does not depend on their answers. DrawResults adds the player's record, the ranks and the keeper
// size.
void TournamentGUI::Build(int serverDay) {
    GameManager* gm = GameManager::Instance();
    const bool jp = LanguageManager::Instance().IsJapanese();
    const bool past = !mIsPastTournamentFlag;
    // Both members hold the day of the tournament shown, which differs from the server day for the
    // next tournament and for past ones.
    mIndexNum = m_EventDay = TournamentLobby::LobbyDay(serverDay, mIndex, past, mPastIndex);
    // The number, start day, mode and both rows of the lobby's tournament; short tables keep it shut.
    if (!TournamentCalendar::LoadLobbyDay(*gm, serverDay, mIndex, mIndexNum)) {
        mIsLoading = false;
        closeTournamentGUI();
        return;
    }
    mIsLoading = false;
    // With mIsLoading down and this up, the Update call that ran Build goes straight on to the
    // waiting branch.
    mIsTopRankerLoading = true;
    mBuilt = true;
    // The back button is bound at every build because the same lobby serves both kinds: a past
    // tournament returns to its index, the others to the main menu.
    if (eng::GameObject* back = mBackButton.Get())
        if (auto* button = back->GetComponent<eng::SpriteButton>())
            button->SetTarget(eng::SpriteButton::Event::Pressed, gameObject(),
                              past ? "closePastTournamentGUI" : "closeTournamentGUI");
    // A finished tournament can be looked at but not played.
    LobbyShow(mGoFishingButton, !past);
    // Pictures and text files go by number and the requests by day: day 27 asks the server for 27
    // but loads the description ending in 07.
    const int n = TournamentCalendar::Number(mIndexNum);
    SendRequests();
    if (mShowOnBuild) LobbyShow(mLobby, true);

    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!past) {
        LobbyShowComponent(m_TournamentEndTime, true);
        LobbyText(m_TournamentEndTime,
                  TournamentLobby::TimeLeftText(backend->RemainTimeHour(), backend->RemainTimeMinute(),
                                                mIndex == TournamentLobby::index1, jp));
        LobbyLoad(m_TournamentEndText, "tournament/tournament_end");
    } else {
        LobbyShowComponent(m_TournamentEndTime, false);
        LobbyLoad(m_TournamentEndText, "tournament/tournament_finish");
    }
    if (eng::Sprite* icon = m_TournamentIcon.Get())
        icon->SetSprite(TournamentLobby::TournamentPicture(n, jp));

    // Both rows are the ones LoadLobbyDay selected above, so they must not be read before it has
    // succeeded.
    const auto info = gm->GetTournamentConditionInformation();
    const auto row = gm->GetTournamentData();
    LobbyText(m_TournamentGameStartTime,
              TournamentLobby::ClockText(info.startTimeHour, info.startTimeMinute));
    LobbyText(m_TournamentGameEndTime, TournamentLobby::ClockText(info.endTimeHour, info.endTimeMinute));
    const int course = int(row.course);
    LobbyLoad(m_SeasonText,
              "mission/season_" + Utility::TwoDigits(TournamentLobby::ShownSeason(course, int(info.season))));
    LobbyLoad(m_WeatherText, "mission/weather_" + Utility::TwoDigits(int(info.weather)));
    LobbyLoad(m_WaterTemperatureText,
              "mission/water_temperature_" + Utility::TwoDigits(int(info.waterTemperature)));
    LobbyLoad(m_Description00, "tournament/tournament_description_" + Utility::TwoDigits(n));
    LobbyLoad(m_Description01, "tournament/tournament_detail_description_" + Utility::TwoDigits(n));
    if (eng::Sprite* stage = m_StageIcon.Get())
        stage->SetSprite(TournamentLobby::CoursePicture(course, int(info.weather)));
    LobbyLoad(m_StageName, "common/course_name_" + Utility::TwoDigits(course));

    const TournamentLobby::RecordLabels labels = TournamentLobby::Labels(row.condition, jp);
    const bool totalWeight = row.condition == TournamentLobby::Condition::TotalWeight;
    LobbyShowComponent(m_PlayerRecordKind, !labels.kind.empty());
    // For total weight the kind is loaded as page 0 of 2 and the extra label below as page 1 of 2;
    // the other conditions pass a page count of 0.
    if (!labels.kind.empty()) LobbyLoad(m_PlayerRecordKind, labels.kind, 0, totalWeight ? 2 : 0);
    LobbyLoad(m_PlayerRecordUnit, labels.unit);
    LobbyShowComponent(m_PlayerRecordTotalWeight, labels.totalWeight);
    if (labels.totalWeight) LobbyLoad(m_PlayerRecordTotalWeight, "common/total_weight2", 1, 2);
    // Dashes stand in the top slots until the answers arrive, so no name or face of an earlier
    // lobby remains.
    ClearTopSlots();
}

// Used by Build and again for a re-receive. Without a top-ranker callback the player's own rank is
// still requested.
void TournamentGUI::SendRequests() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (requestTopRankers)
        requestTopRankers(mIndexNum);
    else
        eng::Log::Error("TournamentGUI: no top-ranker request is installed");
    backend->GetTournamentRankingDataOwnRank(mIndexNum, 0);
}

// The place sprites are left alone here; DrawResults sets them for each slot, taken or not.
void TournamentGUI::ClearTopSlots() {
    for (int i = 0; i < TopSlotNum; ++i) {
        LobbyText(m_TopRankerName[size_t(i)], TournamentLobby::Dash);
        LobbyShowComponent(m_TopRankerFace[size_t(i)], false);
        LobbyShowComponent(m_TopRankerClothes[size_t(i)], false);
    }
}

void TournamentGUI::Blink() {
    // Unscaled time keeps the blink running when game time is slowed or stopped. At 3 radians a
    // second one full wave takes about 2.1 seconds.
    alpha += kBlinkPerSecond * eng::Time::unscaledDeltaTime();
    const float a = std::sin(alpha);
    LobbyAlpha(m_PlayerRank, a);
    for (const auto& name : m_TopRankerName) LobbyAlpha(name, a);
}

// Writes the parts that depend on the server's answers. It runs again after each re-receive, so it
// sets both the shown and the hidden state of a slot.
void TournamentGUI::DrawResults() {
    GameManager* gm = GameManager::Instance();
    const bool jp = LanguageManager::Instance().IsJapanese();
    // A tournament number comes round again every ten days, so the cycle goes along to tell its
    // occurrences apart: day 27 is number 7 in cycle 2, day 17 the same number in cycle 1.
    const int cycle = TournamentCalendar::Cycle(mIndexNum);
    const int n = TournamentCalendar::Number(mIndexNum);
    const auto row = gm->GetTournamentData();

    const auto slots = TournamentLobby::TopThree(gm->setTournamentTopRankerData(),
                                                 gm->TournamentTopRankerDataNum, cycle, row.condition);
    for (int i = 0; i < TopSlotNum; ++i) {
        const TournamentLobby::TopSlot& s = slots[size_t(i)];
        LobbyText(m_TopRankerName[size_t(i)], s.name);
        // An untaken slot hides its face and clothes but still gets its name text and place
        // sprite.
        LobbyShowComponent(m_TopRankerFace[size_t(i)], s.taken);
        LobbyShowComponent(m_TopRankerClothes[size_t(i)], s.taken);
        if (s.taken) {
            if (eng::Sprite* face = m_TopRankerFace[size_t(i)].Get()) face->SetSprite(s.FaceSprite());
            if (eng::Sprite* clothes = m_TopRankerClothes[size_t(i)].Get())
                clothes->SetSprite(s.ClothesSprite());
        }
        if (eng::Sprite* place = mTopRankerNum[size_t(i)].Get()) place->SetSprite(s.PlaceSprite());
    }

    const int64_t score = gm->getTournamentRankingScore(mIndexNum);
    // RecordText gets the score without the cycle; whether the entry belongs to this cycle is
    // judged separately by Entered.
    const int64_t value = score % kLobbyScoreCycle;
    const int r = gm->TournamentPlayerRank;
    std::string unit = TournamentLobby::RankUnit(r, jp);
    LobbyText(m_KeeperSize, TournamentLobby::KeeperSizeText(row.KeeperSize_cm, row.DrawKeeperSize_in, jp));
    LobbyLoad(m_KeeperSizeUnit, jp ? "common/length_unit_jp" : "common/length_unit");
    const bool entered = TournamentLobby::Entered(gm->PlayerData().getTournamentParticipationIndex(n), cycle,
                                                  gm->getTournamentJoinFlag(n) != 0);
    const std::string record = TournamentLobby::RecordText(row.condition, value, entered, jp);
    const std::string rank = TournamentLobby::RankText(entered, r);
    // Every dash takes the English ordinal of a place that is not 1, 2 or 3.
    if (!jp && (record == TournamentLobby::Dash || rank == TournamentLobby::Dash)) unit = "th";
    LobbyText(m_PlayerRecord, record);
    LobbyText(m_PlayerRank, rank);
    LobbyText(m_PlayerRankUnit, unit);

    // A past tournament's pending reward, once: a later redraw of the same opening must not pay again.
    if (mRewardFlag && r > 0) {
        // Lowered before the callback, so one opening pays at most once. While the rank is not
        // above 0 the flag stays up, and a later redraw with a known rank can still pay.
        mRewardFlag = false;
        if (payPastReward)
            payPastReward(r, n);
        else
            eng::Log::Error("TournamentGUI: no reward window is installed; the reward stays pending");
    }
}

// Without a ready network the press only runs the error check and the lobby stays as it is.
void TournamentGUI::OpenSettingGUI() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend->IsPreparedNetwork()) {
        backend->ErrorCheck();
        return;
    }
    SoundManager::Instance()->PlaySE("seButton");
    LobbyShow(m_SettingGUI, true);
    LobbyShow(m_ItemPurchaseGUI, true);
    gameObject()->SetActive(false);
}

// Starts an outing in the loaded tournament: old replay data goes first, then the rivals are
// drawn, their replays requested and the start position set, and the scene loads after all of
// that.
void TournamentGUI::GoFishingPress() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    // The replay data of the last outing is emptied before the rivals' data is requested, so that
    // nothing newly received is wiped.
    gm->TournamentReplayDataNumNpc = 0;
    gm->TournamentReplayDataPlayer.Initialize();
    // This outing computes its own score: a failed send of an earlier outing must not make it
    // upload that outing's stored score instead.
    backend->SetSendCheck(NCMBEventManager::SEND_CHECK_NUM::TOURNAMENT, true);
    const TournamentLobby::Pick pick = TournamentLobby::DrawRivalsAndStart();
    backend->GetTournamentReplayDataNpc();
    gm->NpcAId = pick.a;
    gm->NpcBId = pick.b;
    const auto& start =
        m_FreeFishingTransInfoTbl.getFreeFishingTransInfo(int(gm->GetTournamentData().course));
    // The drawn k must lie inside both lists, since position and rotation are taken as a pair;
    // otherwise the stored start stays unchanged.
    if (pick.k < int(start.initPosition.size()) && pick.k < int(start.initRotation.size())) {
        gm->TournamentInitPos = start.initPosition[size_t(pick.k)];
        gm->TournamentInitRotation = start.initRotation[size_t(pick.k)];
    }
    eng::Host::Analytics().LogEvent(
        "TOURNAMENT", TournamentLobby::AnalyticsAction(NCMBEventManager::EventCourseDay(), mIndex), "Label",
        0);
    gm->LoadGameTournamentScene();
    backend->SetProfileData(false);
}

// The button sound comes before the network check, so even a refused press is heard, unlike in
// OpenSettingGUI.
void TournamentGUI::openRanking() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend->IsPreparedNetwork()) {
        backend->ErrorCheck();
        return;
    }
    if (!openRankingBoard) {
        eng::Log::Error("TournamentGUI: no leaderboard is set up for the lobby");
        return;
    }
    // The board gets the day, not the number, so it can tell this occurrence from the one ten days
    // before.
    openRankingBoard(int(GameManager::Instance()->GetTournamentData().condition), mIndexNum);
}

void TournamentGUI::openRewardConfirmationGUI() {
    SoundManager::Instance()->PlaySE("seButton");
    LobbyShow(m_RewardConfirmationGUI, true);
}

// Also the way out when the clock or the tables fail, so it undoes what Open did: the main menu
// returns and the game status leaves Tournament.
void TournamentGUI::closeTournamentGUI() {
    SoundManager::Instance()->PlaySE("seCancel");
    mIsLoading = mIsTopRankerLoading = false;
    // With this down, a re-receive raised after closing sends no requests.
    mBuilt = false;
    LobbyShow(mLobby, false);
    LobbyShow(m_RewardConfirmationGUI, false);
    LobbyShow(mMainMenu, true);
    GameManager::Instance()->GameStatus(GameManager::GameStatusNum::MainMenu);
    gameObject()->SetActive(false);
}

// With a callback installed, the game status and this object's active state are left as they are
// and the callback takes over; without one the player lands in the main menu.
void TournamentGUI::closePastTournamentGUI() {
    mIsLoading = mIsTopRankerLoading = false;
    mBuilt = false;
    LobbyShow(mLobby, false);
    LobbyShow(m_RewardConfirmationGUI, false);
    if (returnToPastIndex)
        returnToPastIndex();
    else
        closeTournamentGUI();
}

}  // namespace tarn
