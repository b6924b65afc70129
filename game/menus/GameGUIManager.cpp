/*
 * Runs the menu scene from its first frame. Start turns the status left in GameManager into a
 * screen by way of ScreenForStatus and OpenModeScreen, then either sends the outing's event data
 * or leaves that to Update, which waits for the server time and asks again after a failure. Update
 * also offers the daily windows while the status is MainMenu and no sync is counted. The button
 * handlers move between screens by changing that status together with what is shown, so the two
 * have to stay in step.
 */
#include "game/menus/GameGUIManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/sprite/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/LanguageManager.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/EventInformationGUI.h"
#include "game/menus/FishIcon.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/PreviewMenuManager.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentInformationWindowGUI.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/StageParent.h"
#include "game/rivals/NPCManager.h"
#include "game/screen/Fade.h"
#include "game/shop/CoinPresent.h"
#include "game/shop/CoinPresentGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManagerTypes::GameStatusNum;

// An unset reference is passed over, so callers need not check which screens the scene has.
void Show(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void GameGUIManager::CreateRandomBingoCard() {
    EventBingoCardGUI::CreateRandomBingoCard();
}

void GameGUIManager::StartMenuMusic() {
    using BGMType = SoundManager::BGMType;
    SoundManager* sound = SoundManager::Instance();
    // This branch returns before the stops below, so effects still sounding after the lesson are
    // left alone.
    if (GameManager::Instance()->GameStatus() == Status::Tutorial) {
        sound->PlayBGM("bgmMenu", BGMType::Primary);
        return;
    }
    // The boat's and the reel's loops of the outing stop with it.
    for (const char* effect : {"seBoatstart", "seBoatmove", "seReel"}) sound->StopSE(effect);
    sound->StopAllSE();
    // A false result means the channel still remembers this track and nothing was started.
    // Deleting the channel's music clears that, and the same call is then made again. With a step
    // of 0.1, a volume of 1 is gone in about ten frames.
    if (sound->PlayFadeBGM("bgmMenu", BGMType::Primary, MusicFadeStep)) return;
    sound->BGMDelete();
    sound->PlayFadeBGM("bgmMenu", BGMType::Primary, MusicFadeStep);
}

// The status decides first and a pending takeover only afterwards: Mission with a takeover pending
// still opens the mission screen, while MainMenu with one pending gives Takeover and the status
// Option.
GameGUIManager::Opening GameGUIManager::ScreenForStatus(Status status, int previewIsSelectMode,
                                                        bool takeoverPending) {
    using Select = PreviewMenuManager::SelectModePreview;
    switch (status) {
        case Status::Mission:
            return {Screen::MissionScreen, Status::Mission};
        case Status::FreeFishing:
            return {Screen::Conditions, Status::FreeFishing};
        case Status::Tournament:
            return {Screen::TournamentLobby, Status::Tournament};
        // A preview is a detour from a course selection, so the status afterwards is the mode it
        // was started from and not Preview. A select mode that is neither of the two keeps Preview
        // and opens nothing.
        case Status::Preview:
            if (previewIsSelectMode == int(Select::Mission))
                return {Screen::MissionCourseSelect, Status::Mission};
            if (previewIsSelectMode == int(Select::Freefishing))
                return {Screen::FreeCourseSelect, Status::FreeFishing};
            eng::Log::Error("GameGUIManager: the preview came from no course selection; nothing opens");
            return {Screen::Nothing, Status::Preview};
        default:
            break;
    }
    if (takeoverPending) return {Screen::Takeover, Status::Option};
    // The status passes through unchanged, which is why Awake has to turn Title and Shop into
    // MainMenu beforehand.
    return {Screen::MainMenu, status};
}

void GameGUIManager::Awake() {
    eng::Input::set_multiTouchEnabled(false);
    GameManager* gm = GameManager::Instance();
    // Neither status has a case in ScreenForStatus. Left as they are, they would show the main
    // menu but keep the daily windows shut, since Update asks for MainMenu exactly.
    if (gm->GameStatus() == Status::Title || gm->GameStatus() == Status::Shop)
        gm->GameStatus(Status::MainMenu);
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend->IsConnectError() && gm->PlayerData().IsProfileUpdateConnect())
        backend->SetProfileData(false);
}

// Also false when the scene has no main menu set.
bool GameGUIManager::IsMainMenuShown() const {
    return mMainMenuGUI && mMainMenuGUI->gameObject()->activeSelf();
}

void GameGUIManager::ShowMainMenu(bool shown) {
    if (mMainMenuGUI) mMainMenuGUI->gameObject()->SetActive(shown);
}

void GameGUIManager::Start() {
    GameManager* gm = GameManager::Instance();
    // The music comes before OpenModeScreen because it looks for the Tutorial status the last
    // scene left, and OpenModeScreen may replace that status, for example with Option when a
    // takeover is pending.
    StartMenuMusic();
    // The callback is given by name, so renaming the method means changing this string and the
    // TARN_METHODS list too.
    Fade::Instance()->FadeIn(Fade::Instance()->DefaultFadeTime(), gameObject(), "FadeOutCallback");
    OpenModeScreen();
    Show(mBoatObject, false);
    StageParent::Instance()->StageChange(gm->PlayerData().CourseType());
    CheckFishingFishFlag();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    backend->AddSyncConnectingCount_Load(0);
    ChangeTournamentIcon();
    gm->CountFishingPointNum = 0;
    eng::Input::set_multiTouchEnabled(false);
    backend->OneMoreSendCheck();
    // With the flag set, Update makes this send instead, once the time request reports success.
    if (!gm->IsGetNiftyTimeFlag()) {
        ReturnMainMenuSendEventData();
        backend->IsGetNiftyTimeState(NCMBEventManager::GET_NIFTY_STATE::NON);
    }
    mGetNiftyTimeWaitTimeFlag = false;
    mGetNiftyTimeWaitTime = 0.0f;
}

void GameGUIManager::OpenModeScreen() {
    GameManager* gm = GameManager::Instance();
    const bool takeover = gm->NiftyCloudData().DataTakeoverFlag();
    const Opening open = ScreenForStatus(gm->GameStatus(), gm->PreviewIsSelectMode, takeover);
    mOpenedScreen = open.screen;
    // Stored before any screen is activated, so code that runs on activation already reads the new
    // mode.
    gm->GameStatus(open.after);
    switch (open.screen) {
        case Screen::MissionScreen: {
            ShowMainMenu(false);
            // The course indexes the six rings. One outside 0 to 5 gives a null ring: the mission
            // screen still opens, but no ring is shown. The mission screen is told its ring before
            // it is activated, so it does not start on an old one.
            const int course = int(gm->getCourseType());
            eng::GameObject* ring = course >= 0 && course < int(m_RotationGUI.size())
                                        ? m_RotationGUI[size_t(course)].Get()
                                        : nullptr;
            if (m_MissionGUI) {
                m_MissionGUI->CurrentRotationGUI(ring);
                m_MissionGUI->gameObject()->SetActive(true);
            }
            if (ring) ring->SetActive(true);
            break;
        }
        case Screen::MissionCourseSelect:
            ShowMainMenu(false);
            Show(m_MissionStageSelectGUI, true);
            break;
        case Screen::Conditions:
            ShowMainMenu(false);
            Show(m_ConditionSelectGUI, true);
            break;
        case Screen::FreeCourseSelect:
            ShowMainMenu(false);
            Show(mStageSelectGUI, true);
            break;
        // Apart from Nothing, this is the one case that leaves the main menu as it stands.
        case Screen::TournamentLobby:
            if (m_TournamentGUI) {
                if (gm->TournamentIndex != 0)
                    m_TournamentGUI->openTournamentUnderGUI(false);
                else
                    m_TournamentGUI->openTournamentGUI(false);
            }
            break;
        case Screen::Takeover:
            ShowMainMenu(false);
            Show(mDataTakeoverBase, true);
            Show(mDataTakeoverSaveEnd, true);
            break;
        case Screen::MainMenu:
            ShowMainMenu(true);
            // The manager is asked for only when it already exists.
            if (NPCManager::IsCreateAlive()) NPCManager::Instance()->setNpcVisibleObject(true);
            break;
        case Screen::Nothing:
            break;
    }
}

void GameGUIManager::FadeOutCallback() {
    NCMBEventManager::Instance()->ErrorCheck();
}

void GameGUIManager::Update() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    using State = NCMBEventManager::GET_NIFTY_STATE;
    if (gm->IsGetNiftyTimeFlag()) {
        // Putting the state back to NON consumes the answer, so one success sends the event data
        // once and not on every following frame.
        if (backend->IsGetNiftyTimeState() == State::SUCCESS_TIME) {
            mGetNiftyTimeWaitTimeFlag = false;
            backend->IsGetNiftyTimeState(State::NON);
            ReturnMainMenuSendEventData();
            mGetNiftyTimeWaitTime = 0.0f;
        } else if (backend->IsGetNiftyTimeState() == State::FAILURE_TIME) {
            // A failure starts a wait instead of an immediate new request. The elapsed time needs
            // no reset here, because it is 0 whenever no wait is running: Start, a success and the
            // end of a wait each clear it.
            mGetNiftyTimeWaitTimeFlag = true;
            backend->IsGetNiftyTimeState(State::NON);
        }
    }
    if (mGetNiftyTimeWaitTimeFlag) {
        mGetNiftyTimeWaitTime += eng::Time::deltaTime();
        // With the default of 5 seconds, that is about 300 frames at 60 frames a second. Another
        // failure starts the next wait, so the requests go on until one succeeds.
        if (mGetNiftyTimeWaitTime >= mMaxGetNiftyTimeWaitTime) {
            mGetNiftyTimeWaitTime = 0.0f;
            mGetNiftyTimeWaitTimeFlag = false;
            // Cleared before the request, so that a result the request sets straight away is not
            // wiped.
            backend->IsGetNiftyTimeState(State::NON);
            backend->GetNiftyTime();
        }
    }
    // Tested every frame, so the windows also come when a sync ends late or when the player
    // returns to the main menu from another screen.
    if (!gm->NiftyCloudData().DataTakeoverFlag() && gm->GameStatus() == Status::MainMenu &&
        backend->GetSyncConnectingCount() == 0)
        OnceADayWindows();
    // Both branches clear StartTutorialFlag, so one lesson is handled in a single frame.
    if (gm->StartTutorialFlag) {
        if (gm->StartPlaceTutorialFlag) {
            gm->StartTutorialFlag = false;
            eng::Host::Analytics().LogEvent("First", "TutorialCancel", "Label", 0);
        } else {
            // Begun from the options: the player is back on the options screen.
            ShowMainMenu(false);
            Show(mOptionGUI, true);
            gm->GameStatus(Status::Option);
            gm->StartTutorialFlag = false;
        }
    }
}

// Called every frame while the main menu is idle, so the flags in GameManager are what keep a
// window from opening twice. The order is the release memorial, then the coin presents, and the
// tournament information only when no coin present is flagged.
void GameGUIManager::OnceADayWindows() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (mReleaseMemorialGUI && !gm->DrawReleaseMemorialFlag && !gm->DrawLogInBonusFlag &&
        CoinPresent::ReleasePresentDue(*gm, mReleaseMemorialGUI->Params(), backend->RemainReleaseTime())) {
        gm->DrawReleaseMemorialFlag = true;
        mReleaseMemorialGUI->openReleaseMemorialGUI();
    }
    // The memorial sets its flag just above, so this also returns in the very frame it opens and
    // nothing is stacked on top of it.
    if (gm->DrawLogInBonusFlag || gm->DrawReleaseMemorialFlag) return;
    if (!gm->AllCoinPresentFlag && !gm->PersonCoinPresentFlag) {
        // This branch runs on every idle frame, so DrawTournamentInformation must bear being
        // repeated.
        DrawTournamentInformation();
    } else if (!gm->CoinPresentFlag && mCoinPresentGUI) {
        gm->CoinPresentFlag = true;
        mCoinPresentGUI->gameObject()->SetActive(true);
    }
}

// Brings the saved event record into line with the calendar, then looks for past tournaments that
// are still waiting, then for last week's event. The first call of a server day may open a window;
// later calls that day refresh the coin icon and open an event notice that was held back.
void GameGUIManager::DrawTournamentInformation() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    const int d = NCMBEventManager::EventCourseDay();
    // The saved event record follows the calendar; under a connection error only a missing start
    // day is filled, so counters are never thrown away on a calendar that may be stale.
    const bool sameKind = gm->CurrentEvent() == gm->getEventType();
    if (backend->IsConnectError() || sameKind) {
        // A start day of 0 means not set yet. Without the test on d, a day of 0 would be stored as
        // 0 again, and the record would be reset and saved on every frame.
        if (d != 0 && gm->getStartEventDay() == 0) {
            gm->setStartEventDay(d);
            gm->EventDataReset();
            if (gm->CurrentEvent() == SaveData::EventData::BingoSheetEvent) CreateRandomBingoCard();
            gm->Save();
        }
    } else {
        gm->setEventType(gm->CurrentEvent());
        // The day may be 0 here. The kinds match from now on, so the branch above fills in the
        // start day once a nonzero day is known.
        gm->setStartEventDay(d);
        gm->EventDataReset();
        if (gm->CurrentEvent() == SaveData::EventData::BingoSheetEvent) CreateRandomBingoCard();
        gm->Save();
    }

    const bool firstRunToday = d != gm->TournamentInformationDay;
    // Stored at once, so the next frame's call no longer counts as the first of the day.
    if (firstRunToday) gm->TournamentInformationDay = d;
    // Hidden on each call and shown again by the loop if an entry is waiting, so the icon goes
    // away by itself when none is left.
    if (mCoinIcon) mCoinIcon->gameObject()->SetActive(false);
    const SaveData::PlayerData& player = gm->PlayerData();
    for (int i = 0; i < Tarn3Define::PastTournamentNum; ++i) {
        // Counts back from yesterday. If TournamentNum were 7, d = 10 and i = 0 would give k = 9,
        // so t = 2 and c = 1: the third tournament of the second round. Near the start k is held
        // at 0, so the first tournament may be tested several times.
        const int k = std::max(d - 1 - i, 0);
        const int t = k % Tarn3Define::TournamentNum, c = k / Tarn3Define::TournamentNum;
        // The stored index has to equal the round c as well, so an entry to the same tournament in
        // another round does not count.
        const bool waiting =
            player.getTournamentParticipationIndex(t) == c && player.getTournamentParticipationFlag(t);
        if (!waiting) continue;
        if (!firstRunToday) {
            if (mCoinIcon) mCoinIcon->gameObject()->SetActive(true);
            break;
        }
        // With the day's chance already spent no window opens and the icon stays hidden for this
        // call. The next frame's call is no longer the first, and shows it.
        if (!gm->OpenTournamentOneDayFlag()) continue;
        gm->OpenTournamentOneDayFlag(false);
        gm->Save();
        // This flag holds back the event notice below, so the two windows are not up together.
        gm->OpenTournamentRewardWindowFlag = true;
        if (mTournamentInformationWindowGUI) mTournamentInformationWindowGUI->OpenWindow();
        if (mCoinIcon) mCoinIcon->gameObject()->SetActive(true);
        break;
    }

    // Last week's event: its notice, at most once a server day, held while the tournament's is up.
    if (!firstRunToday) {
        // DrawEventRewardFlag stays set after the notice opens. It is the day's chance, spent in
        // OpenEventNotice, that keeps this from opening again on the next frame.
        if (!gm->OpenTournamentRewardWindowFlag && gm->DrawEventRewardFlag && gm->OpenEventOneDayFlag())
            OpenEventNotice();
        return;
    }
    if (!gm->CheckEventReward()) return;
    // A reward is due but cannot be announced now. The flag remembers it for later calls, which
    // open the notice once the tournament window's flag is down, provided the day's chance is
    // still unspent.
    if (gm->OpenTournamentRewardWindowFlag || !gm->OpenEventOneDayFlag()) {
        gm->DrawEventRewardFlag = true;
        return;
    }
    OpenEventNotice();
}

void GameGUIManager::OpenEventNotice() {
    GameManager* gm = GameManager::Instance();
    // Spent before the notice is looked up, so a scene without one logs the error once and not on
    // every frame.
    gm->OpenEventOneDayFlag(false);
    gm->Save();
    NCMBEventManager::Instance()->RecieveMyOldEventRank();
    if (EventInformationGUI* notice = m_EventInformationGUI.Get())
        notice->OpenWindow();
    else
        eng::Log::Error("GameGUIManager: the previous event's notice is not in the scene");
}

// Does nothing unless the event data is marked as changed, and clears the mark at the end, so
// Start and Update can both call it without sending twice.
void GameGUIManager::ReturnMainMenuSendEventData() {
    GameManager* gm = GameManager::Instance();
    if (!gm->IsEventDataUpdate) return;
    // The mission kinds 1 and 2 are sent by the mission's own clear sequence.
    NCMBEventManager* backend = NCMBEventManager::Instance();
    const int current = gm->CurrentEvent();
    // Kind 0 is sent only from the mission mode, kinds 3 to 16 from any mode, and the rest are
    // just saved. After free fishing, kind 5 is sent while kind 0 is not. The ranges do not
    // overlap, so there is at most one send. When Start calls this, the status is the one
    // OpenModeScreen has just stored.
    if (gm->GameStatus() == Status::Mission && current == 0) backend->SendEventData();
    if (current >= 3 && current <= 16) backend->SendEventData();
    gm->Save();
    gm->IsEventDataUpdate = false;
}

// Icon A shows the current tournament and icon B the one after it, wrapping at the end: if
// TournamentNum were 7, d = 13 would give 6 and then 0. A negative day is taken as 0, because %
// keeps the sign in C++ and would give a negative picture number.
void GameGUIManager::ChangeTournamentIcon() {
    const int d = NCMBEventManager::EventCourseDay();
    const int n = d >= 0 ? d % Tarn3Define::TournamentNum : 0;
    const int next = n + 1 == Tarn3Define::TournamentNum ? 0 : n + 1;
    const char* suffix = LanguageManager::Instance().IsJapanese() ? "_jp" : "_en";
    if (mMenuTournamentIconA)
        mMenuTournamentIconA->SetSprite("tournaments_main_img" + Utility::TwoDigits(n) + suffix);
    if (mMenuTournamentIconB)
        mMenuTournamentIconB->SetSprite("tournaments_main_img" + Utility::TwoDigits(next) + suffix);
    if (mEventIcon)
        mEventIcon->SetSprite("event_img" + Utility::TwoDigits(GameManager::Instance()->CurrentEvent()) +
                              suffix);
}

// Changes an icon only where the fish flag is set and never puts one back, so it can be called
// again at any time. The shorter of the two lists ends the loop, and courses without a row are
// skipped. Five icons a row are assumed, so each row of the kinds needs five entries.
void GameGUIManager::CheckFishingFishFlag() {
    GameManager* gm = GameManager::Instance();
    const auto& kinds = GameManager::GetFishFlgData();
    for (size_t c = 0; c < mFishIcon.size() && c < kinds.size(); ++c) {
        FishIcon* row = mFishIcon[c].Get();
        if (!row) continue;
        for (int s = 0; s < 5; ++s)
            if (gm->getFishFlag(int(c), s)) row->ChangeFishIcon(s, int(kinds[c][size_t(s)]));
    }
}

void GameGUIManager::startDirection(DirectionGUI::DirectionType type) {
    if (type == DirectionGUI::DirectionType::None) return;
    GameManager* gm = GameManager::Instance();
    // Each type starts only while its flag is unset. The flag is set below even if the scene has
    // no mDirectionGUI, so the type then counts as shown.
    if (gm->getAllDirectionGUIDisp(int(type))) return;
    if (mDirectionGUI) mDirectionGUI->startDirection(type);
    gm->setDirectionGUIDisp(int(type), true);
}

void GameGUIManager::endDirection() {
    if (mDirectionGUI) mDirectionGUI->endDirection();
}

bool GameGUIManager::isDirectionAnime() const {
    return mDirectionGUI && mDirectionGUI->isDirectionAnime();
}

bool GameGUIManager::GetDirectionActive() const {
    return mDirectionGUI && mDirectionGUI->gameObject()->activeSelf();
}

// --- mode buttons ---

void GameGUIManager::TouchFreeFishing() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager::Instance()->CheckConnectNifty();
    if (mMainMenuGUI) mMainMenuGUI->ShowButtonFilter(true);
    StartCoroutine(CheckConnectNifty_Free());
}

// Unlike the mission path, this does not wait for the connection check, so free fishing can be
// entered while a sync is still running.
eng::Coroutine GameGUIManager::CheckConnectNifty_Free() {
    ShowMainMenu(false);
    startDirection(DirectionGUI::DirectionType::FreeFish);
    GameManager::Instance()->GameStatus(Status::FreeFishing);
    CheckFishingFishFlag();
    // Nothing follows this wait; a co_await is what makes the function a coroutine that
    // StartCoroutine can take.
    co_await eng::NextFrame{};
}

void GameGUIManager::TouchMission() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager::Instance()->CheckConnectNifty();
    if (mMainMenuGUI) mMainMenuGUI->ShowButtonFilter(true);
    StartCoroutine(CheckConnectNifty_Mission());
}

eng::Coroutine GameGUIManager::CheckConnectNifty_Mission() {
    // The button filter stays up during this wait and the status keeps its old value. The menu is
    // left only when the sync is over, and the course releases are checked before the mode
    // changes.
    co_await eng::WaitWhile{[] { return NCMBEventManager::Instance()->IsSyncConnecting(); }};
    if (mMainMenuGUI) mMainMenuGUI->ShowButtonFilter(false);
    ShowMainMenu(false);
    GameManager* gm = GameManager::Instance();
    gm->checkReleaseCourse();
    startDirection(DirectionGUI::DirectionType::Mission);
    gm->GameStatus(Status::Mission);
}

void GameGUIManager::TouchFreeFishingReturn() {
    SoundManager::Instance()->PlaySE("seCancel");
    ShowMainMenu(true);
    // One handler takes both screens of free fishing back to the menu, so both are hidden
    // whichever was open.
    Show(mStageSelectGUI, false);
    Show(m_ConditionSelectGUI, false);
    GameManager::Instance()->GameStatus(Status::MainMenu);
}

void GameGUIManager::TouchMissionReturn() {
    SoundManager::Instance()->PlaySE("seCancel");
    ShowMainMenu(true);
    Show(m_MissionStageSelectGUI, false);
    GameManager::Instance()->GameStatus(Status::MainMenu);
}

void GameGUIManager::TouchLeaderBoardIcon() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager* backend = NCMBEventManager::Instance();
    // Without a network the error check runs and the player stays on the main menu, with the
    // status untouched.
    if (!backend->IsPreparedNetwork()) {
        backend->ErrorCheck();
        return;
    }
    GameManager* gm = GameManager::Instance();
    gm->GameStatus(Status::Ranking);
    ShowMainMenu(false);
    Show(m_LeaderBoardIndexGUI, true);
    backend->GetNiftyTime();
    if (NCMBEventManager::IsMissingId(gm->NiftyCloudData().ProfileId())) backend->SetProfileData(false);
}

void GameGUIManager::TouchLeaderBoardIndexReturn() {
    SoundManager::Instance()->PlaySE("seCancel");
    GameManager::Instance()->GameStatus(Status::MainMenu);
    ShowMainMenu(true);
    Show(m_LeaderBoardIndexGUI, false);
}

void GameGUIManager::OpenMissionRankingToMissionSelect() {
    SoundManager::Instance()->PlaySE("seButton");
    // Calling an empty std::function throws, so this is tested before any screen is hidden.
    if (!openMissionRanking) {
        eng::Log::Error("GameGUIManager: no mission leaderboard is set up");
        return;
    }
    // Set before the board opens, so the board can already read where it has to return to.
    mMissionToSelectMissionRanking = true;
    if (m_MissionStageSelectGUI) m_MissionStageSelectGUI->SetActive(false);
    openMissionRanking();
}

void GameGUIManager::TouchPastTournament() {
    SoundManager::Instance()->PlaySE("seButton");
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (!backend->IsPreparedNetwork()) {
        backend->ErrorCheck();
        return;
    }
    // The lobby uses this status too: if the scene were loaded again now, ScreenForStatus would
    // choose the lobby and not this list.
    GameManager::Instance()->GameStatus(Status::Tournament);
    ShowMainMenu(false);
    if (mTournamentPastIndexGUI) mTournamentPastIndexGUI->OpenTournamentPastIndex();
}

void GameGUIManager::TouchPastTournamentReturn() {
    SoundManager::Instance()->PlaySE("seCancel");
    // Back in this status, Update can offer the daily windows again.
    GameManager::Instance()->GameStatus(Status::MainMenu);
    ShowMainMenu(true);
    if (mTournamentPastIndexGUI) mTournamentPastIndexGUI->CloseTournamentPastIndex();
}

void GameGUIManager::ClosePurchaseWarningGUI() {
    Show(m_PurchaseWarningGUI, false);
}

void GameGUIManager::CloseCoinShortageGUI() {
    Show(m_CoinShortageGUI, false);
    SoundManager::Instance()->PlaySE("seButton");
}

}  // namespace tarn
