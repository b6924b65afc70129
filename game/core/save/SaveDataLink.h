// The few calls the save records make outside the store: the game manager's save of all files, its
// event-data-changed flag and tournament number, its store, the backend's event day and the dealing
// of a new bingo card (the debug log goes through DebugLogHook). The game manager installs its own
// at creation, the scene set-up the backend's and the card's; until then the stand-ins below hold
// (tests install theirs).
#pragma once

#include <functional>

namespace tarn {

class SaveData;

class SaveDataLink {
  public:
    struct Hooks {
        std::function<void()> save;                   // GameManager.Save
        std::function<void()> eventDataUpdated;       // GameManager.IsEventDataUpdate = true
        std::function<int()> tournamentNum;           // GameManager.GetTournamentNum
        std::function<SaveData*()> store;             // the game manager's store
        std::function<int()> eventCourseDay;          // NCMBEventManager.EventCourseDay
        std::function<void()> createRandomBingoCard;  // GameGUIManager.CreateRandomBingoCard
    };

    // Members left empty keep what was installed before; with nothing installed the stand-ins hold:
    // save → the bound store's Save, nothing when none; no flag; tournament 0; no store; day 0 (the
    // backend has not answered); no card dealt.
    static void Install(Hooks hooks);
    static void Reset();

    static void Save();
    static void EventDataUpdated();
    static int GetTournamentNum();
    static SaveData* Store();
    static int EventCourseDay();
    static void CreateRandomBingoCard();
};

}  // namespace tarn
