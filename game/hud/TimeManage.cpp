/*
 * Shows the fishing clock and ends the outing when it reaches the end time. Start stores the end
 * time of the current game mode; every Update derives the end in force from that stored pair,
 * sends it to the end-time display and compares it with the clock that StageFlow keeps. On a match
 * TimeUp shows a banner, hides the open windows and stops the clock.
 */
#include "game/hud/TimeManage.h"

#include "engine/core/Log.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/CommonGUI.h"
#include "game/outing/StageFlow.h"
#include "game/shop/ItemManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

void Hide(const eng::Ref<eng::GameObject>& go) {
    if (go && go->activeSelf()) go->SetActive(false);
}
}  // namespace

// Modes without a configured end get a default EndTime, which EndTimeInForce hands back unchanged.
TimeManage::EndTime TimeManage::ModeEndTime() {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case Status::FreeFishing: {
            const auto info = gm->GetFreeFishingInfo();
            return {info.endTimeHour, info.endTimeMinute};
        }
        case Status::Mission: {
            const auto info = gm->GetMissionInformation();
            return {info.endTimeHour, info.endTimeMinute};
        }
        case Status::Tournament: {
            const auto info = gm->GetTournamentConditionInformation();
            return {info.endTimeHour, info.endTimeMinute};
        }
        default:
            return {};
    }
}

// Applies the extension and then the cap. Free fishing gains a full hour, while missions and
// tournaments gain thirty minutes with a carry into the hour: 17:10 becomes 17:40 and 17:45
// becomes 18:15.
TimeManage::EndTime TimeManage::EndTimeInForce(EndTime end, bool extended) {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    const bool byClock =
        status == Status::FreeFishing || status == Status::Mission || status == Status::Tournament;
    if (!byClock || end == EndTime{}) return end;
    if (status == Status::Mission) {
        const auto mission = gm->GetMissionInformation();
        // A mission starting at 0:00 keeps its end as configured, with neither extension nor cap.
        if (mission.startTimeHour == 0 && mission.startTimeMinute == 0) return end;
    }
    if (extended) {
        if (status == Status::FreeFishing) {
            end.hour += 1;
        } else if (end.minute < 30) {
            end.minute += 30;
        } else {
            end.minute -= 30;
            end.hour += 1;
        }
    }
    // The cap holds without an extension as well, and replaces both parts, so an end past the last
    // hour becomes minute 59 of that hour whatever its minutes were.
    if (end.hour > StageFlow::LastHour || end.minute > 59) end = {StageFlow::LastHour, 59};
    return end;
}

bool TimeManage::IsTimeExtension() {
    ItemManager* items = ItemManager::Find();
    return items && items->FlagCheck(Tarn3Define::ItemFlags[ExtendedTimeItem]);
}

void TimeManage::Start() {
    const EndTime end = ModeEndTime();
    endTimeHour = end.hour;
    endTimeMinutes = end.minute;
}

void TimeManage::TimeExtension() {
    // From the mode's end every frame, so the extension never adds up.
    const EndTime end = EndTimeInForce({endTimeHour, endTimeMinutes}, IsTimeExtension());
    m_EndTimeExtensionHour = end.hour;
    m_EndTimeExtensionMinute = end.minute;
    if (m_TimeEndManager) m_TimeEndManager->endTimeUpdate(end.hour, end.minute);
}

void TimeManage::Update() {
    StageFlow* flow = StageFlow::Find();
    if (!flow) return;
    const int slot = flow->getTimeIndex();
    // A slot outside 0 to 13 falls back to the first table entry, which keeps the lookup in
    // bounds.
    const int hour = Tarn3Define::TimesOfDay[slot >= 0 && slot < 14 ? slot : 0];
    const int minute = int(flow->getTimesCountTimer());
    TimeExtension();
    mShownHour = hour;
    mShownMinute = minute;
    if (NumberCounter* h = m_HourCounter.Get()) h->SetNum(hour);
    if (NumberCounter* m = m_MinuteCounter.Get()) m->SetNum(minute);
    // Both parts must match exactly, and the minute is already truncated, so 29.7 counts as 29.
    // The match lasts for as long as that minute is shown, which is why the running-clock test is
    // needed to keep TimeUp from repeating.
    const bool atEnd = hour == m_EndTimeExtensionHour && minute == m_EndTimeExtensionMinute;
    if (atEnd && GameManager::Instance()->GameStatus() != Status::Tutorial && flow->IsTimeTimer()) TimeUp();
}

void TimeManage::TimeUp() {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    eng::Log::Info("TimeManage: time-up");
    // Missions and tournaments have their own time-up screen; the other modes that get here use
    // the fishing-end one.
    const eng::Ref<eng::GameObject>& banner =
        status == Status::Mission || status == Status::Tournament ? m_TimeUpScreen : m_FishingEndGUI;
    if (banner) banner->SetActive(true);
    Hide(mPurchaseWindowGUI);
    Hide(mUseItemWindow);
    Hide(mCoinShortageWindow);
    Hide(mAppealBoosterWindow);
    gm->NpcPauseFlag(false);
    // The clock stops, so the time-up fires once.
    StageFlow::Instance()->IsTimeTimer(false);
    CommonGUI::Instance()->endTargetTimeUp();
    if (m_ItemIcon) m_ItemIcon->SetActive(false);
    if (PlayerManager::IsCreateAlive())
        if (Player* player = PlayerManager::Instance()->Player()) player->ReelIn = false;
    gm->IsTimeUpFlag = true;
}

}  // namespace tarn
