// The manager of the "MainMenu" scene, for one visit: opens the screen of the mode the last scene
// left, starts the menu music and the fade-in, finishes the backend work of an outing, opens the
// once-a-day windows one at a time while the main menu is shown, and takes the mode buttons of the
// free fishing, the missions, the leaderboards and the past tournaments.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/types/GameManagerTypes.h"
#include "game/menus/DirectionGUI.h"

namespace eng {
class Sprite;
}

namespace tarn {

class MainMenuGUI;
class MissionGUI;
class TournamentGUI;
class TournamentPastIndexGUI;
class TournamentInformationWindowGUI;
class CoinPresentGUI;
class ReleaseMemorialGUI;
class FishIcon;
class EventInformationGUI;
class EventBingoCardGUI;

class GameGUIManager : public Singleton<GameGUIManager> {
  public:
    // The volume the menu music's change takes off per frame.
    static constexpr float MusicFadeStep = 0.1f;

    // The screen the first frame opens for the mode the player comes back from.
    enum class Screen {
        MainMenu = 0,
        MissionScreen,        // after a mission: its course's missions
        Conditions,           // after free fishing
        TournamentLobby,      // after a tournament, today's or tomorrow's
        MissionCourseSelect,  // after a preview chosen from the missions
        FreeCourseSelect,     // after a preview chosen from free fishing
        Takeover,             // a data takeover is pending
        Nothing,              // a preview from no selection: nothing opens
    };
    struct Opening {
        Screen screen = Screen::MainMenu;
        GameManagerTypes::GameStatusNum after = GameManagerTypes::GameStatusNum::MainMenu;
    };
    // The table of the first frame: the screen and the mode afterwards.
    static Opening ScreenForStatus(GameManagerTypes::GameStatusNum status, int previewIsSelectMode,
                                   bool takeoverPending);

    // --- the screens of the scene (set by the scene's builder) ---
    eng::Ref<MainMenuGUI> mMainMenuGUI;
    eng::Ref<eng::GameObject> mStageSelectGUI;          // the free-fishing course select
    eng::Ref<eng::GameObject> m_MissionStageSelectGUI;  // the mission course select
    eng::Ref<MissionGUI> m_MissionGUI;
    std::array<eng::Ref<eng::GameObject>, 6> m_RotationGUI;  // the mission card ring of each course
    eng::Ref<eng::GameObject> m_ConditionSelectGUI;
    eng::Ref<eng::GameObject> m_LeaderBoardIndexGUI;
    eng::Ref<TournamentGUI> m_TournamentGUI;
    eng::Ref<TournamentPastIndexGUI> mTournamentPastIndexGUI;
    eng::Ref<eng::Sprite> mMenuTournamentIconA, mMenuTournamentIconB, mEventIcon, mCoinIcon;
    eng::Ref<eng::GameObject> m_PurchaseWarningGUI, m_CoinShortageGUI;
    eng::Ref<TournamentInformationWindowGUI> mTournamentInformationWindowGUI;
    eng::Ref<CoinPresentGUI> mCoinPresentGUI;
    eng::Ref<ReleaseMemorialGUI> mReleaseMemorialGUI;
    eng::Ref<EventInformationGUI> m_EventInformationGUI;  // last week's event has a reward
    eng::Ref<EventBingoCardGUI> m_EventBingoCardGUI;
    eng::Ref<eng::GameObject> mDataTakeoverBase, mDataTakeoverSaveEnd;
    eng::Ref<eng::GameObject> mBoatObject;
    eng::Ref<DirectionGUI> mDirectionGUI;
    eng::Ref<eng::GameObject> mOptionGUI;
    std::array<eng::Ref<eng::GameObject>, 3> m_DescriptionInObject;
    std::vector<eng::Ref<FishIcon>> mFishIcon;  // one row per course, where a course panel has one
    float mMaxGetNiftyTimeWaitTime = 5.0f;
    // Opens the mission board; the scene's builder installs it.
    std::function<void()> openMissionRanking;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The fade-in's completion: the version, maintenance and network windows open once visible.
    void FadeOutCallback();

    // --- buttons ---
    void TouchFreeFishing();
    void TouchFreeFishingReturn();
    void TouchMission();
    void TouchMissionReturn();
    void TouchLeaderBoardIcon();
    void TouchLeaderBoardIndexReturn();
    void TouchPastTournament();
    void TouchPastTournamentReturn();
    // The mission screen's leaderboard button: the mission board, which comes back to the mission
    // screen.
    void OpenMissionRankingToMissionSelect();
    void ClosePurchaseWarningGUI();
    void CloseCoinShortageGUI();

    // --- offered to the screens ---
    void ChangeTournamentIcon();
    void startDirection(DirectionGUI::DirectionType type);
    void endDirection();
    bool isDirectionAnime() const;
    bool GetDirectionActive() const;
    eng::GameObject* getBoatObject() const { return mBoatObject.Get(); }
    const std::array<eng::Ref<eng::GameObject>, 3>& DescriptionInObject() const {
        return m_DescriptionInObject;
    }
    bool MissionToSelectMissionRanking() const { return mMissionToSelectMissionRanking; }
    void MissionToSelectMissionRanking(bool flag) { mMissionToSelectMissionRanking = flag; }
    void CheckFishingFishFlag();
    void ReturnMainMenuSendEventData();
    void DrawTournamentInformation();
    // Last week's event notice, spending the day's chance of it; the tournament notice's No opens it.
    void OpenEventNotice();
    // Has the bingo card screen deal a new random card into the event record, and saves.
    static void CreateRandomBingoCard();
    // The menu music of the scene's first frame: at once after the lesson, else faded in over what
    // the last scene left playing (restarted when the channel still remembers it).
    static void StartMenuMusic();

    // The screen the first frame opened.
    Screen OpenedScreen() const { return mOpenedScreen; }
    // The main menu itself is shown.
    bool IsMainMenuShown() const;
    void ShowMainMenu(bool shown);

    TARN_METHODS(GameGUIManager, FadeOutCallback, TouchFreeFishing, TouchFreeFishingReturn, TouchMission,
                 TouchMissionReturn, TouchLeaderBoardIcon, TouchLeaderBoardIndexReturn, TouchPastTournament,
                 TouchPastTournamentReturn, OpenMissionRankingToMissionSelect, ClosePurchaseWarningGUI,
                 CloseCoinShortageGUI, endDirection);

  private:
    void OpenModeScreen();
    void OnceADayWindows();
    eng::Coroutine CheckConnectNifty_Free();
    eng::Coroutine CheckConnectNifty_Mission();

    Screen mOpenedScreen = Screen::MainMenu;
    bool mFreeFhisingToSelectFishRanking = false;
    bool mMissionToSelectMissionRanking = false;
    bool mGetNiftyTimeWaitTimeFlag = false;
    float mGetNiftyTimeWaitTime = 0.0f;
};

}  // namespace tarn
