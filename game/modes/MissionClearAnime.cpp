/*
 * Runs the clear screen as a state machine that Update drives and the animations' messages push
 * on. OnEnable prepares the parts once; after a short wait Grade rates and books the clear, then
 * the title plays and the three stars turn one after another. The end of the last star scores the
 * event and saves, and after another wait the buttons appear. Closing opens the list that fits the
 * mission type. mState decides which messages and presses count, so each step sets it before it
 * starts an animation.
 */
#include "game/modes/MissionClearAnime.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/StageFlow.h"
#include "game/screen/RotationBouncingAnimation.h"
#include "game/screen/ScaleBouncingAnimation.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using ClearState = MissionClearAnime::StateType;

void ShowPart(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
// Without a live sound manager the screen runs on in silence.
void PlayClearSE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
bool IsVersus() {
    return GameManager::Instance()->GetMissionInformation().missionType ==
           GameManagerTypes::MissionType::VS_Mission;
}
}  // namespace

void MissionClearAnime::OnEnable() {
    ++mShownCount;
    // Only the first enable prepares. A later one just raises the count, so mState is not wound
    // back to StartWait and the clear is not graded and booked a second time.
    if (!mPrepared) Prepare();
}

void MissionClearAnime::Prepare() {
    mPrepared = true;
    for (const auto& bonus : mFastClearBonus) ShowPart(bonus, false);
    mState = ClearState::StartWait;
    mTime = 0;
    // The title waits at one and a half times its size and fully transparent until StartScaleAnime
    // plays its animations.
    if (eng::Sprite* title = mMissionClear.Get()) {
        title->transform()->set_localScale({1.5f, 1.5f, 1.0f});
        eng::Color c = title->color();
        c.a = 0;
        title->set_color(c);
    }
    for (const auto& star : mMissionStar) ShowPart(star, false);
    ShowPart(mShareButton, false);
    ShowPart(mShareLogo, false);
    ShowPart(mOkButton, false);
    ShowPart(mShareMissionClear, false);
    for (const auto& star : mShareMissionClearStar)
        if (star) star->gameObject()->SetActive(false);
    GameManager* gm = GameManager::Instance();
    // Logged before Grade has run, so the event can carry the course and mission but no star
    // count.
    eng::Host::Analytics().LogEvent("MISSION clear",
                                    MissionClearBook::AnalyticsAction(gm->getCourseType(), gm->MissionNum()),
                                    "Label", 0);
}

void MissionClearAnime::Update() {
    switch (mState) {
        case ClearState::StartWait:
            mTime += eng::Time::deltaTime();
            if (mTime > mStartWaitTime) {
                // The Wait state uses the same timer, so it goes back to zero on leaving.
                mTime = 0;
                mState = ClearState::Init;
            }
            break;
        case ClearState::Init:
            // Grade moves mState on itself, so this case runs for one frame only.
            Grade();
            break;
        case ClearState::StartScaleAnime: {
            // The state changes before the animations start because ScaleAnimeEnd ignores a call
            // in any other state. The direct call below, for a title without its animation, would
            // otherwise be dropped and the screen would hang here.
            mState = ClearState::ScaleAnimeNow;
            PlayClearSE("jingSucceed");
            eng::Sprite* title = mMissionClear.Get();
            auto* scale = title ? title->GetComponent<ScaleBouncingAnimation>() : nullptr;
            if (title)
                if (auto* alpha = title->GetComponent<SpriteAlphaBouncingAnimation>())
                    alpha->StartAnimation();
            // A title without its animation ends at once.
            if (scale)
                scale->StartAnimation();
            else
                ScaleAnimeEnd();
            break;
        }
        case ClearState::StarRotation00:
            mTime = 0;
            // StartStar switches to the matching StarRotationNow state at once, so each star is
            // started by a single frame.
            StartStar(0);
            break;
        case ClearState::StarRotation01:
            StartStar(1);
            break;
        case ClearState::StarRotation02:
            StartStar(2);
            break;
        case ClearState::Wait:
            mTime += eng::Time::deltaTime();
            if (mTime > mWaitTime) {
                mTime = 0;
                mState = ClearState::MoveFishingLog;
            }
            break;
        case ClearState::MoveFishingLog:
            // Nothing leaves this state, so ShowButtons runs every frame until the screen is
            // switched off.
            ShowButtons();
            break;
        default:
            break;
    }
}

// Rates the clear and books it in one go. The order matters: the figures are read, the stars are
// graded from them, and Book turns the grade into the outcome that the star animation, the event
// score and the coin display use later.
void MissionClearAnime::Grade() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* net = NCMBEventManager::Find();
    // The running event kind depends on the server's day.
    if (net && gm->IsGetNiftyTimeFlag()) net->GetNiftyTime();
    // With a time of zero the fade goes straight to its final alpha, and ignoring the time scale
    // lets it work while the game time stands still.
    eng::Tween::ValueTo(gameObject(), 0.0f, Tarn3Define::FilterAlphaRate,
                        {.time = 0, .ignoreTimeScale = true, .onUpdate = "UpdateFade"});
    ShowPart(filter, true);
    mTime = 0;
    mStarNum = 0;

    const auto& row = gm->GetMissionInformation();
    StageFlow* flow = StageFlow::Find();
    // Without a stage flow the game time counts as 0.
    const float left = MissionClearBook::MinutesLeft(row, flow ? flow->getGameTime() : 0.0f);
    const MissionClearBook::VersusFigures versus = MissionClearBook::ReadVersusFigures(row);
    fishNum = versus.runnerUpCount;
    // Despite its name this holds a length under VS_MaxLength, and a weight under the other
    // conditions.
    fishWeight = row.conditionType == GameManagerTypes::ConditionType::VS_MaxLength ? versus.runnerUpLength
                                                                                    : versus.runnerUpWeight;
    const int stars = MissionClearBook::GradeStars(row, left, versus);
    mOutcome = MissionClearBook::Book(*gm, gm->getCourseType(), gm->MissionNum(), stars);
    mBeforeStar = mOutcome.beforeStar;
    // The star count is kept twice: mStarNum is counted down as the stars light up, while
    // mSaveClearStarNum stays whole for ShowButtons.
    mSaveClearStarNum = mOutcome.stars;
    mStarNum = mOutcome.stars;
    // The share panel's stars are lit now, while still hidden, so the screenshot needs no
    // animation. With 2 stars, entries 0 and 1 get the lit sprite and entry 2 keeps its own. The
    // second bound keeps a larger count inside the array.
    for (int k = 0; k < mOutcome.stars && k < starNum; ++k)
        if (eng::Sprite* star = mShareMissionClearStar[size_t(k)].Get()) star->SetSprite(onStarFileName);

    mState = ClearState::StartScaleAnime;
    if (flow) flow->IsTimeTimer(false);
    gm->NpcPauseFlag(false);
    if (net) net->SetProfileData(false);
}

void MissionClearAnime::ScaleAnimeEnd() {
    // A late or repeated message would send the stars back to the first one, so it only counts
    // while the title is playing.
    if (mState != ClearState::ScaleAnimeNow) return;
    for (const auto& star : mMissionStar) ShowPart(star, true);
    mState = ClearState::StarRotation00;
}

// Starts one star's spin. The spin's message comes back through StarRotationChange, which lights
// the star and gives it a last turn, and that turn's end message releases the next star.
void MissionClearAnime::StartStar(int star) {
    static constexpr ClearState kSpinning[starNum] = {
        ClearState::StarRotationNow00, ClearState::StarRotationNow01, ClearState::StarRotationNow02};
    // Set before the spin so that Update does not start the star again next frame, and so that a
    // state set further down the direct path is not overwritten.
    mState = kSpinning[star];
    eng::GameObject* go = mMissionStar[size_t(star)].Get();
    auto* spin = go ? go->GetComponent<RotationBouncingAnimation>() : nullptr;
    if (spin) {
        spin->StartAnimation();
    } else {
        // A star without its spin lights at once.
        StarRotationChange(star);
    }
}

void MissionClearAnime::StarRotationChange(int star) {
    static constexpr const char* kEnd[starNum] = {"StarRotationEnd00", "StarRotationEnd01",
                                                  "StarRotationEnd02"};
    // Stars light from the first on while the count lasts. With 2 earned, star 0 takes it from 2
    // to 1, star 1 from 1 to 0, and star 2 finds 0 and stays unlit. The count drops even when the
    // star's object is missing.
    if (mStarNum > 0) {
        if (eng::GameObject* go = mMissionStar[size_t(star)].Get())
            if (auto* sprite = go->GetComponent<eng::Sprite>()) sprite->SetSprite(onStarFileName);
        --mStarNum;
    }
    if (eng::GameObject* go = mMissionStar[size_t(star)].Get()) {
        // A last 90 degree turn in 0.05 seconds. The completion goes to this screen's object, not
        // to the star, because the StarRotationEnd methods live here.
        eng::Tween::RotateAdd(go, {0, rotationVectorY, 0},
                              {.time = rotationTime,
                               .easeType = eng::EaseType::linear,
                               .onComplete = kEnd[star],
                               .onCompleteTarget = gameObject()});
    } else {
        // A missing star has no turn to finish, so its end message is sent directly; without it
        // the sequence would stop here.
        SendMessage(kEnd[star]);
    }
}

void MissionClearAnime::StarRotationEnd00() {
    // Only the state changes here; Update starts the next star when it next runs.
    mState = ClearState::StarRotation01;
}
void MissionClearAnime::StarRotationEnd01() {
    mState = ClearState::StarRotation02;
}

void MissionClearAnime::StarRotationEnd02() {
    // This step scores the event and saves, so a repeated message must not get through. After the
    // first one the state is already Wait.
    if (mState != ClearState::StarRotationNow02) return;
    mState = ClearState::Wait;
    mTime = 0;
    GameManager* gm = GameManager::Instance();
    // The event data is sent only when ScoreEvent reports true for the outcome that Grade stored.
    if (MissionClearBook::ScoreEvent(*gm, gm->GetMissionInformation(), mOutcome))
        if (NCMBEventManager* net = NCMBEventManager::Find()) net->SendEventData();
    // The event's counter reaches the disk with the clear's own records.
    gm->Save();
    const bool first = mOutcome.FirstClear();
    for (const auto& bonus : mFastClearBonus) ShowPart(bonus, first);
    if (first && mCoinNum) {
        mCoinNum->set_text(std::to_string(mOutcome.bonusCoins));
        eng::Transform* t = mCoinNum->transform();
        eng::Vector3 p = t->localPosition();
        // Only the height changes, in step with the vertical resolution: at a scale of 0.5 the
        // number stands at -38.
        p.y = -76.0f * Utility::GetResolutionScale().y;
        t->set_localPosition(p);
    }
}

// Receives the fade tween's value and changes the alpha alone, so the filter keeps its tint.
void MissionClearAnime::UpdateFade(float alpha) {
    if (!filter) return;
    if (auto* sprite = filter->GetComponent<eng::Sprite>()) {
        eng::Color c = sprite->color();
        c.a = alpha;
        sprite->set_color(c);
    }
}

void MissionClearAnime::ShowButtons() {
    // While the share runs the screenshot shows the panel alone.
    if (mSharing || mClosed) return;
    const float sx = Utility::GetResolutionScale().x;
    const bool versus = IsVersus();
    // A versus clear has no share button; it passes its star count to the game manager instead.
    // The saved copy is used because mStarNum has been counted down by now.
    if (versus) {
        GameManager::Instance()->ClearStarNum = mSaveClearStarNum;
    } else {
        ShowPart(mShareButton, true);
    }
    if (eng::GameObject* ok = mOkButton.Get()) {
        // This is the world position, not the local one. Only x is replaced: it is scaled to the
        // screen width and depends on whether the share button stands beside it.
        eng::Vector3 p = ok->transform()->position();
        p.x = sx * (versus ? Tarn3Define::MissionFailedOkButtonPos : Tarn3Define::MissionClearOkButtonPos);
        ok->transform()->set_position(p);
        ok->SetActive(true);
    }
}

void MissionClearAnime::TouchOkButton() {
    // Presses count only once the buttons' state is reached, so the stars and the save cannot be
    // skipped.
    if (mSharing || mClosed || mState != ClearState::MoveFishingLog) return;
    PlayClearSE("seButton");
    CloseMissionClearAnime();
}

void MissionClearAnime::CloseMissionClearAnime() {
    if (mClosed) return;
    // Set before anything opens, so a second call, even one made while the list is opening,
    // returns at once.
    mClosed = true;
    if (IsVersus()) {
        if (BattleMissionLogGUI* log = m_BattleMissionLogGUI.Get())
            log->OpenBattleMissionLog(BattleMissionLogGUI::OpenType::LandingState);
    } else if (OpenFishLog) {
        OpenFishLog();
    } else {
        // The screen still closes without a list; only the log tells of it.
        eng::Log::Error("MissionClearAnime: no catch list to end the outing with");
    }
    if (FishManager* fish = FishManager::Find())
        if (eng::GameObject* fighting = fish->FightFish()) fighting->SetActive(false);
    ShowPart(m_LandingGUI, false);
    gameObject()->SetActive(false);
}

void MissionClearAnime::TouchShareButton() {
    if (mSharing || mClosed || mState != ClearState::MoveFishingLog || IsVersus()) return;
    // Raised before the coroutine starts, so a second press cannot start another share and the OK
    // button is refused as well.
    mSharing = true;
    StartCoroutine(ShareSequence());
}

// Swaps the normal panel for the share panel, asks for the share, holds that layout for
// ShareWaitSeconds and then closes the whole screen. The title, stars and filter are not brought
// back, since the screen does not return to its buttons.
eng::Coroutine MissionClearAnime::ShareSequence() {
    if (mMissionClear) mMissionClear->gameObject()->SetActive(false);
    for (const auto& star : mMissionStar) ShowPart(star, false);
    for (const auto& bonus : mFastClearBonus) ShowPart(bonus, false);
    ShowPart(mShareMissionClear, true);
    // All three stars are shown; the earned ones already carry the lit sprite from Grade.
    for (const auto& star : mShareMissionClearStar)
        if (star) star->gameObject()->SetActive(true);
    PlayClearSE("seButton");
    ShowPart(mShareButton, false);
    ShowPart(mShareLogo, true);
    ShowPart(mOkButton, false);
    ShowPart(mTimeParent, false);
    ShowPart(filter, false);
    GameManager::Instance()->ShareAction();
    co_await eng::WaitForSeconds{ShareWaitSeconds};
    ShowPart(mShareButton, false);
    ShowPart(mShareLogo, false);
    ShowPart(mOkButton, false);
    // The time display is switched back on because it was hidden only for the picture.
    ShowPart(mTimeParent, true);
    ShowPart(mShareMissionClear, false);
    for (const auto& star : mShareMissionClearStar)
        if (star) star->gameObject()->SetActive(false);
    // No frame passes between this and the close, so Update gets no chance to bring the buttons
    // back in between.
    mSharing = false;
    CloseMissionClearAnime();
}

}  // namespace tarn
