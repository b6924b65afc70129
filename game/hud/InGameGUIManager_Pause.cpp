// The pause menu of the outing: the pause button on the boat and casting panels stops the clock and
// the rivals and opens the in-game menu; resume brings back what was there, retry starts the outing
// again and retire ends it.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/fish/SceneLookup.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LogGUI.h"
#include "game/outing/StageFlow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
void PausePlaySE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
void PauseShow(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

bool InGameGUIManager::CanRetry() {
    const Status status = GameManager::Instance()->GameStatus();
    return status != Status::Tournament && status != Status::Tutorial && status != Status::Preview;
}

void InGameGUIManager::OpenPauseMenu() {
    GUIBase* open = OpenGUI();
    const bool boat = open && open->GetComponent<BoatMoveGUI>();
    const bool casting = open && open->GetComponent<CastingGUI>();
    // The button shows only on these two panels; a late tap elsewhere pauses nothing.
    if (mPaused || !(boat || casting)) {
        eng::Log::Warning("InGameGUIManager: the pause menu opens only from the boat or casting panel");
        return;
    }
    mPaused = true;
    mPausedFromBoat = boat;
    GameManager* gm = GameManager::Instance();
    mPauseRivalsRan = gm->NpcPauseFlag();
    gm->NpcPauseFlag(false);
    StageFlow* flow = StageFlow::Find();
    mPauseClockRan = flow && flow->IsTimeTimer();
    if (flow) flow->IsTimeTimer(false);
    PausePlaySE("seButton");
    PauseShow(m_PauseButton, false);
    PauseShow(m_EquipWindow, false);
    mPauseHidden.clear();
    for (const auto& go : m_PauseHideGameObject)
        if (go && go->activeSelf()) {
            go->SetActive(false);
            mPauseHidden.push_back(go);
        }
    if (PauseMenu* menu = m_PauseMenu.Get()) {
        menu->CloseRetryWindow();
        menu->CloseRetireWindow();
    }
    PauseShow(m_PauseRetryButton, CanRetry());
    ChangeGameMenuGUI();
}

void InGameGUIManager::ClosePauseMenu() {
    if (!mPaused) return;
    mPaused = false;
    PausePlaySE("seCancel");
    if (PauseMenu* menu = m_PauseMenu.Get()) {
        menu->CloseRetryWindow();
        menu->CloseRetireWindow();
    }
    for (const auto& go : mPauseHidden) PauseShow(go, true);
    mPauseHidden.clear();
    if (mPausedFromBoat) {
        ChangeBoatMoveGUI();
    } else {
        ChangeCastingGUI();
        PauseShow(m_PauseButton, true);
    }
    // What was running runs again; a clock that was stopped (a mission without one) stays stopped.
    GameManager::Instance()->NpcPauseFlag(mPauseRivalsRan);
    if (StageFlow* flow = StageFlow::Find(); flow && mPauseClockRan) flow->IsTimeTimer(true);
}

void InGameGUIManager::RetryOuting() {
    if (!mPaused || !CanRetry()) return;
    PausePlaySE("seButton");
    eng::Time::set_timeScale(1.0f);
    GameManager* gm = GameManager::Instance();
    gm->InitRanking();
    gm->LoadGameScene();
}

void InGameGUIManager::RetireOuting() {
    if (!mPaused) return;
    if (PauseMenu* menu = m_PauseMenu.Get()) menu->CloseRetireWindow();
    // The menu goes; the outing ends behind the fade (or the tournament's weigh-in).
    CloseGUI();
    if (LogGUI* quit = eng::FindObjectOfType<LogGUI>()) {
        quit->MainMenuReturn();
        return;
    }
    eng::Log::Error("InGameGUIManager: no quit dialog in the scene; leaving the outing directly");
    GameManager::Instance()->LoadGameToTitle();
}

}  // namespace tarn
