#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/device/AppInfo.h"
#include "game/language/SpriteLocalization.h"
#include "game/menus/RevisionTextManager.h"
#include "game/modes/CatchLedger.h"
#include "game/modes/tournaments/TournamentNpcEntry.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/TournamentEntryLink.h"
#include "game/outing/StageParent.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/GameLinks.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "game/scenes/NetworkErrorDialogView.h"
#include "game/screen/Fade.h"
#include "game/screen/TouchBlocker.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// The tournament records (online/) pack the outing's score with the catch ledger and make computer
// entrants anew with the tournament rules (modes/), which sit above them.
void InstallTournamentEntryLink() {
    TournamentEntryLink::Hooks hooks;
    hooks.packScore = &CatchLedger::PackTournamentScore;
    hooks.regenerateNpc = [](eng::net::Record& record, int tournamentNum, int cycle) {
        return TournamentNpcEntry::Regenerate(*GameManager::Instance(), record, tournamentNum, cycle);
    };
    hooks.registerNpc = [](int tournamentNum, int k, int cycle) {
        return TournamentNpcEntry::Register(*GameManager::Instance(), tournamentNum, k, cycle);
    };
    TournamentEntryLink::Install(std::move(hooks));
}

}  // namespace

void AddPersistentManagers() {
    // Again here: a scene built without the registration (a test's) still wires the managers.
    InstallGameLinks();
    eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    eng::GameObject::Create("EventManager")->AddComponent<EventManager>();
    eng::GameObject::Create("AppInfo")->AddComponent<AppInfo>();
    eng::GameObject::Create("Fade")->AddComponent<Fade>();
    // The manager that stays for the whole run carries the dialog: it is made and dressed in the first
    // scene; a later scene's copy goes at its creation.
    const bool first = !NCMBEventManager::IsAlive();
    auto* backend = eng::GameObject::Create("NCMBEventManager")->AddComponent<NCMBEventManager>();
    if (first) {
        NetworkErrorDialog* dialog = NetworkErrorDialog::Create(backend->transform());
        DressNetworkErrorDialog(*dialog);
        backend->ErrorWindow(dialog);
        InstallNetworkErrorDialogLink();
        InstallTournamentEntryLink();
    }
    eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
    LinkSceneFlow(*GameManager::Instance());
    BuildChannelReceiver();
    // Kept only while its debug flag is set.
    eng::GameObject::Create("RevisionTextManager")->AddComponent<RevisionTextManager>();
}

void RegisterGameScenes() {
    // Every plain sprite made from here on shows the game language's variant.
    SpriteLocalization::Install();
    InstallGameLinks();
    // A shown window's filter takes the presses meant for the screen behind it.
    TouchBlocker::Install();
    InstallChannelTakeover();
    eng::SceneManager::RegisterScene("Boot", BuildBootScene);
    eng::SceneManager::RegisterScene("Title", BuildTitleScene);
    eng::SceneManager::RegisterScene("MainMenu", BuildMainMenuScene);
    eng::SceneManager::RegisterScene("Shop", BuildShopScene);
    eng::SceneManager::RegisterScene("Demo", BuildDemoScene);
    eng::SceneManager::RegisterScene("Game", GameScene::Build);
    eng::SceneManager::RegisterScene("Channel", BuildChannelScene);
}

}  // namespace tarn
