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
#include "game/menus/GameGUIManager.h"
#include "game/menus/MissionSelectGUI.h"
#include "game/menus/PreviewMenuManager.h"
#include "game/menus/RevisionTextManager.h"
#include "game/menus/TitleGameGUI.h"
#include "game/menus/TitleTutorialGUI.h"
#include "game/modes/CatchLedger.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/TournamentEntryLink.h"
#include "game/outing/StageParent.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/GameLinks.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/NetworkErrorDialogView.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
// Stands in for a scene's screen manager until the scene's own screens exist: like each of them, it
// fades the new scene in from black when it starts.
class PlaceholderScreen : public eng::Behaviour {
  public:
    void Start() override { Fade::Instance()->FadeIn(); }
};

// The entry upload (online/) packs the outing's score with the catch ledger of the tournament
// rules (modes/), which sit above it.
void InstallTournamentEntryLink() {
    TournamentEntryLink::Hooks hooks;
    hooks.packScore = &CatchLedger::PackTournamentScore;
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
    // Kept only while its debug flag is set.
    eng::GameObject::Create("RevisionTextManager")->AddComponent<RevisionTextManager>();
}

namespace {

// Until a scene's own screens exist it holds what every scene has: the interface camera, the
// persistent managers and the fade-in of its screen manager.
void BuildPlaceholder(eng::Scene&) {
    eng::GameObject* gui = eng::GameObject::Create("GUICamera");
    gui->AddComponent<eng::SpriteCamera>();
    AddPersistentManagers();
    eng::GameObject::Create("ScreenManager")->AddComponent<PlaceholderScreen>();
}

// Stands in for the menu screens' own call: they show the player's course behind them once the
// records are read; the main menu starts the menu music and, entered from a course preview, reopens
// the course selection the preview came from.
class MenuBackdropScreen : public eng::Behaviour {
  public:
    bool mainMenu = false;
    void Start() override {
        if (mainMenu) GameGUIManager::StartMenuMusic();
        StageParent::Instance()->StageChange(GameManager::Instance()->PlayerData().CourseType());
        if (mainMenu) GameGUIManager::EnterMainMenu();
    }
};

void BuildMenuWithBackdrop(eng::Scene& scene) {
    BuildPlaceholder(scene);
    BuildDemoBackdrop();
    auto* screen = eng::GameObject::Create("MenuBackdrop")->AddComponent<MenuBackdropScreen>();
    if (scene.name() != "MainMenu") return;
    screen->mainMenu = true;
    // The course selections' preview buttons call it.
    eng::GameObject::Create("PreviewMenuManager")->AddComponent<PreviewMenuManager>();
    // The missions, behind the main menu's mission button.
    MissionSelectGUI::Build(nullptr);
}

// The title over its backdrop, with a touch button as large as the screen. The tutorial prompt
// waits hidden until a first launch answers it.
void BuildTitle(eng::Scene& scene) {
    BuildMenuWithBackdrop(scene);
    eng::GameObject* panel = eng::GameObject::Create("TitleGameGUI");
    auto* title = panel->AddComponent<TitleGameGUI>();
    panel->AddComponent<eng::BoxCollider>()->set_size({100000.0f, 100000.0f, 0.2f});
    panel->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, panel,
                                                        "TouchDisplay");
    eng::GameObject* prompt = eng::GameObject::Create("TitleTutorialGUI");
    title->mTitleTutorialGUI = prompt->AddComponent<TitleTutorialGUI>();
    prompt->SetActive(false);
}
}  // namespace

void RegisterGameScenes() {
    // Every plain sprite made from here on shows the game language's variant.
    SpriteLocalization::Install();
    InstallGameLinks();
    eng::SceneManager::RegisterScene("Boot", BuildBootScene);
    eng::SceneManager::RegisterScene("Title", BuildTitle);
    for (const char* name : {"MainMenu", "Shop"})
        eng::SceneManager::RegisterScene(name, BuildMenuWithBackdrop);
    eng::SceneManager::RegisterScene("Demo", BuildDemoScene);
    eng::SceneManager::RegisterScene("Game", GameScene::Build);
}

}  // namespace tarn
