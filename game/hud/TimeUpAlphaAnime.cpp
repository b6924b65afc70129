/*
 * Runs the time-up banner as two linear fades joined by EndAnime, which the tween calls back by
 * name: the first call starts the fade-out, the second shows the result. In a tournament Update
 * works alongside the fades: it waits for the server clock, has the profile id checked, then sends
 * the entry. The two paths meet when the fade-out ends, and the banner goes inactive only once the
 * send is no longer pending.
 */
#include "game/hud/TimeUpAlphaAnime.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/TimeManage.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
using Condition = GameManager::ConditionType;

// An alpha tween on the banner whose completion comes back by name, as the banner's own tween does.
void FadeBanner(eng::Behaviour* banner, float& alpha, float to, float time) {
    eng::TweenArgs args;
    args.time = time;
    args.easeType = eng::EaseType::linear;
    args.onComplete = "EndAnime";
    args.onCompleteTarget = banner->gameObject();
    // A value tween still running on the banner is stopped first, or two would write the same
    // alpha. The callback below keeps a reference to that alpha, so it has to outlive the tween;
    // here it is a member of the banner itself.
    eng::Tween::Stop(banner->gameObject(), eng::TweenKind::Value);
    eng::Tween::ValueTo(banner->gameObject(), alpha, to, args, [&alpha](float value) { alpha = value; });
}
}  // namespace

void TimeUpAlphaAnime::OnEnable() {
    const Status status = GameManager::Instance()->GameStatus();
    const bool extended = TimeManage::IsTimeExtension();
    if (status == Status::Tournament || extended) scalingTime = m_SecondTime;
    if (status == Status::Tournament) {
        mIsGetTime = true;
        mClockWait = 0.0f;
        NCMBEventManager::Instance()->GetNiftyTime();
    }
    alpha = 0.0f;
    if (extended) lastAlpha = 1.0f;
    StartFade();
    if (PlayerManager::IsCreateAlive())
        if (Player* player = PlayerManager::Instance()->Player()) player->FightButtonCollisionActive(false);
    m_EndAnimeFlag = false;
    mHideWhenSent = false;
}

void TimeUpAlphaAnime::StartFade() {
    FadeBanner(this, alpha, lastAlpha, scalingTime);
}

void TimeUpAlphaAnime::Update() {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (mIsGetTime) {
        // The entry check works on the day of the clock's answer: wait for it, for a while.
        mClockWait += eng::Time::unscaledDeltaTime();
        if (backend->IsNiftyTimePending() && mClockWait < NiftyTimeWaitSeconds) return;
        mIsGetTime = false;
        mCheckTournamentProfileId = true;
        // The send waits for a later Update that finds no connection open; the else keeps the
        // check and the send out of the same frame.
        backend->CheckTournamentProfileIdSame();
    } else if (mCheckTournamentProfileId && backend->GetSyncConnectingCount() == 0) {
        mCheckTournamentProfileId = false;
        backend->setIsFishLogFlag(true);
        backend->SetTournamentData();
        TournamentEndNowRankGUI::Instance()->SendTournamentDataFlag = true;
        if (mHideWhenSent) gameObject()->SetActive(false);
    }
}

void TimeUpAlphaAnime::EndAnime() {
    if (!m_EndAnimeFlag) {
        if (FishManager* fish = FishManager::Find()) fish->timeUpInit(true);
        EndAnimationInit();
        return;
    }
    m_EndAnimeFlag = false;
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() == Status::Mission) {
        const auto mission = gm->GetMissionInformation();
        const Condition c = mission.conditionType;
        // Speed missions never count as won here and go to the failed panel. Because of the &&
        // order, UpdateMissionRanking is called only for the other VS missions.
        const bool speed = c == Condition::VS_SpeedFishingNum || c == Condition::VS_SpeedFishingWeight ||
                           c == Condition::VS_SpeedFishingLength;
        const bool won = mission.missionType == GameManager::MissionType::VS_Mission && !speed &&
                         gm->UpdateMissionRanking();
        const eng::Ref<eng::GameObject>& panel = won ? mMissionClear : mMissionFailed;
        if (panel) panel->SetActive(true);
    } else if (gm->GameStatus() == Status::Tournament) {
        if (FishLogGUI* list = m_FishLogGUI.Get()) list->OpenFishLog(FishLogGUI::OpenType::LandingState);
        TournamentEndNowRankGUI::Instance()->OpenFilter();
    }
    // The banner polls the entry's send: while that is still under way it stays, faded out, and
    // hides once the entry is off, or the player's entry would be lost.
    if (mIsGetTime || mCheckTournamentProfileId) {
        // With the default m_SecondTime the fades take about 2 + 2 = 4 seconds, while the clock
        // wait alone may last 5, so the banner can get here before the entry is sent.
        mHideWhenSent = true;
        return;
    }
    gameObject()->SetActive(false);
}

void TimeUpAlphaAnime::EndAnimationInit() {
    // Must be set before the fade-out ends, or the next EndAnime would start another fade-out
    // instead of showing the result.
    m_EndAnimeFlag = true;
    alpha = 1.0f;
    lastAlpha = 0.0f;
    StartFade();
}

}  // namespace tarn
