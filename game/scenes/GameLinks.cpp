/*
 * Connects core code to the higher parts of the game through hooks and signals, so that core need
 * not call them directly. InstallGameLinks runs first, before the game manager exists, because the
 * manager reads its tables and save files while being made. The scene flow and outing links need a
 * live manager, and their subscriptions are kept in a SignalLinks component, which ends them with
 * its object.
 */
#include "game/scenes/GameLinks.h"

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/LureDivingFlameTbl.h"
#include "game/angler/PlayerExpTbl.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TutorialInitTbl.h"
#include "game/debug/DebugManager.h"
#include "game/fish/CameraSettingParamTbl.h"
#include "game/fish/FishLifeGaugeTbl.h"
#include "game/fish/FishLightTbl.h"
#include "game/hud/InGameGUIManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/online/EventInfoTable.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/BoatInfoTbl.h"
#include "game/outing/NpcPlaceTable.h"
#include "game/screen/Fade.h"

namespace tarn {

namespace {

void LoadAreaTables(GameManager& gm) {
    gm.m_EventInfoTable = LoadSharedTable<EventInfoTable>();
    gm.m_PlayerExpInfoTbl = LoadSharedTable<PlayerExpTbl>();
    gm.m_BoatInfoTbl = LoadSharedTable<BoatInfoTbl>();
    gm.m_NpcPlaceTable = LoadSharedTable<NpcPlaceTable>();
    gm.mTutorialInitTbl = LoadSharedTable<TutorialInitTbl>();
    gm.m_LureDivingFlame = LoadSharedTable<LureDivingFlameTbl>();
    gm.mFishLifeGaugeTbl = LoadSharedTable<FishLifeGaugeTbl>();
    gm.mCameraSettingParamTbl = LoadSharedTable<CameraSettingParamTbl>();
    gm.mFishLightTbl = LoadSharedTable<FishLightTbl>();
    // The manager gets its own copy of this table, apart from the shared one; if the load gives
    // nothing, the member is left alone.
    if (auto bands = LoadSharedTable<LureDistanceRangeTbl>())
        gm.mLureDistanceRangeTbl = std::make_shared<LureDistanceRangeTbl>(*bands);
}

// Returns the object's one SignalLinks, adding it at first use, so repeated calls share a single
// list.
SignalLinks& LinksOn(eng::GameObject& object) {
    if (auto* links = object.GetComponent<SignalLinks>()) return *links;
    return *object.AddComponent<SignalLinks>();
}

}  // namespace

void InstallGameLinks() {
    DebugManager::InstallLogHook();
    // The game manager installs its own members of the save link at its creation.
    SaveDataLink::Hooks save;
    save.eventCourseDay = [] { return NCMBEventManager::EventCourseDay(); };
    save.createRandomBingoCard = [] { GameGUIManager::CreateRandomBingoCard(); };
    SaveDataLink::Install(std::move(save));
    GameManager::InstallAreaTables(&LoadAreaTables);
    // Only a manager that already exists is told: the fader never creates the backend manager.
    static SignalConnection fadeIn;
    // The static connection keeps the subscription alive after this function returns, and
    // assigning it again replaces the earlier one, so a second install does not count twice.
    fadeIn = Fade::FadeInStarted().Subscribe([] {
        if (NCMBEventManager::IsAlive()) NCMBEventManager::Instance()->AddSyncConnectingCount_Load(0);
    });
}

void LinkSceneFlow(GameManager& manager) {
    SignalLinks& links = LinksOn(*manager.gameObject());
    // Any link already kept on the manager's object counts as done. Another subscription stored
    // there before this call would therefore stop both of these from being made.
    if (links.Count() > 0) return;
    // In this order: the fade starts, then the indicator shows.
    links.Keep(manager.SceneLeaving.Subscribe([](const GameManager::SceneLeave& leave) {
        Fade* fade = Fade::Instance();
        fade->FadeOut(fade->DefaultFadeTime(), leave.target, leave.completion);
    }));
    links.Keep(manager.SceneLeaving.Subscribe([](const GameManager::SceneLeave&) {
        NCMBEventManager::Instance()->AddSyncConnectingCount_Load(1);
    }));
}

void LinkOutingScreens(GameManager& manager, InGameGUIManager& hud) {
    // The handler holds a checked reference, not the raw pointer, because the manager can outlive
    // the screens. Each call adds a subscription, so call this once per screen manager.
    eng::Ref<InGameGUIManager> screen = &hud;
    LinksOn(*hud.gameObject()).Keep(manager.OutingLeaving.Subscribe([screen] {
        if (InGameGUIManager* live = screen.Get()) live->RetrieveGUIDrawFlag(false);
    }));
}

}  // namespace tarn
