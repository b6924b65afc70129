/*
 * Polls the back key once per frame and takes the player from a first window to a Yes/No question
 * and then out of the game or the outing. Update picks the first window by scene and records the
 * choice in mOpenWindowFlag, which the return and No buttons read to find that window again. The
 * quit buttons record in mQuitButtonFlag which question was asked, and Yes acts on it.
 * GameManager's IsOpenBackKeyWindowFlag is raised and lowered along with the windows.
 */
#include "game/menus/BackKeyWindowGUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/sprite/Sprite.h"
#include "game/core/GameManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LogGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/outing/DemoManager.h"
#include "game/outing/PreviewGameManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

void ShowObject(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The demo scene has no outing to end: it is marked over and the menu comes back.
void EndDemoToMenu() {
    // The demo manager may be absent; the menu is loaded either way.
    if (DemoManager* demo = DemoManager::Find()) demo->DemoEnd_Single(true);
    GameManager::Instance()->LoadNextScene("MainMenu");
}
}  // namespace

bool BackKeyWindowGUI::HasBackKey() {
    return eng::Application::platform() != eng::Application::Platform::IPhone;
}

bool BackKeyWindowGUI::InGameScene() {
    // Read from the scene shown, which the scene flow's in-game flag follows only once a change has
    // gone through it (not in the title after the boot scene, nor in a scene the command line starts).
    // The title counts as a menu: its back key quits, as the main menu's does.
    const std::string scene = GameManager::Instance()->getCurrentScene();
    return !GameManager::IsMenuScene(scene) && scene != "Title" && scene != "Boot";
}

// Meaningful only after Update has set mOpenWindowFlag. The result is null when the scene has no
// such window, so callers test it.
eng::GameObject* BackKeyWindowGUI::OpenFirstWindow() const {
    return mOpenWindowFlag ? mGameNowGUI.Get() : mGUI.Get();
}

void BackKeyWindowGUI::Start() {
    ShowObject(mGUI, false);
    mtouchBackKeyFlag = false;
    // In a tournament the button carries the weigh-in picture. The stem already ends in an
    // underscore, so the suffix has none: Japanese gives "addon_botton_weighin_jp".
    if (GameManager::Instance()->GameStatus() == Status::Tournament)
        if (eng::Sprite* button = m_QuitButton.Get())
            button->SetSprite(std::string(WeighInSprite) +
                              (LanguageManager::Instance().IsJapanese() ? "jp" : "en"));
}

void BackKeyWindowGUI::Update() {
    // While a window or its question is up, further presses are ignored; a return button lowers
    // the flag again.
    if (mtouchBackKeyFlag || !HasBackKey()) return;
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) return;
    // The back key of an open keyboard closes the keyboard only.
    if (eng::TouchScreenKeyboard::visible()) return;
    if (InGameScene()) {
        ShowObject(mGameNowGUI, true);
        mOpenWindowFlag = true;
    } else {
        ShowObject(mGUI, true);
        mOpenWindowFlag = false;
    }
    OpenFilter();
    mtouchBackKeyFlag = true;
    GameManager::Instance()->IsOpenBackKeyWindowFlag = true;
}

// Closes whichever first window is open, unlike touchReturnButtonGameNow, which names the outing's
// window directly.
void BackKeyWindowGUI::touchReturnButton() {
    mtouchBackKeyFlag = false;
    closeFilter();
    if (eng::GameObject* window = OpenFirstWindow()) window->SetActive(false);
    GameManager::Instance()->IsOpenBackKeyWindowFlag = false;
}

void BackKeyWindowGUI::touchReturnButtonGameNow() {
    mtouchBackKeyFlag = false;
    closeFilter();
    ShowObject(mGameNowGUI, false);
    GameManager::Instance()->IsOpenBackKeyWindowFlag = false;
}

// Swaps the first window for the question. The filter and mtouchBackKeyFlag stay as they are, so
// the back key remains ignored while the question is shown.
void BackKeyWindowGUI::touchQuitAppButton() {
    mQuitButtonFlag = true;
    if (eng::GameObject* window = OpenFirstWindow()) window->SetActive(false);
    ShowObject(mQuitWindowGUI, true);
    if (AutoTextSetter* text = mText.Get()) text->LoadText(1, AppEndText);
}

void BackKeyWindowGUI::touchQuitButton() {
    mQuitButtonFlag = false;
    ShowObject(mGameNowGUI, false);
    ShowObject(mQuitWindowGUI, true);
    const bool tournament = GameManager::Instance()->GameStatus() == Status::Tournament;
    if (AutoTextSetter* text = mText.Get()) text->LoadText(1, tournament ? WeighInText : FishEndText);
}

// Goes one step back, to the first window; the filter stays up because a window is still open.
void BackKeyWindowGUI::touchNoButton() {
    ShowObject(mQuitWindowGUI, false);
    if (eng::GameObject* window = OpenFirstWindow()) window->SetActive(true);
}

// Quits the application at once, or closes the windows and ends the outing in the way its game
// status calls for.
void BackKeyWindowGUI::touchYesButton() {
    if (mQuitButtonFlag) {
        eng::Host::Quitter().Quit();
        return;
    }
    // A pause would otherwise carry over into whatever follows. Only a scale of exactly 0 is
    // changed; 0.5, for example, is kept.
    if (eng::Time::timeScale() == 0.0f) eng::Time::set_timeScale(1.0f);
    ShowObject(mQuitWindowGUI, false);
    ShowObject(mGameNowGUI, false);
    closeFilter();
    GameManager* gm = GameManager::Instance();
    // Read once, before the calls below that end the outing, so both tournament tests see the same
    // status.
    const Status status = gm->GameStatus();
    if (status == Status::Preview) {
        if (PreviewGameManager* preview = PreviewGameManager::Find())
            preview->EndPreview();
        else
            EndDemoToMenu();
    } else {
        if (status == Status::Tournament) {
            // The weigh-in: the catch log's return sends the entry and leaves the outing.
            if (LogGUI* log = eng::FindObjectOfType<LogGUI>())
                log->MainMenuReturn();
            else
                eng::Log::Error("BackKeyWindowGUI: no catch log for the weigh-in; the outing goes on");
            if (InGameGUIManager* hud = InGameGUIManager::Find()) hud->CloseGUI();
        }
        // Runs for a tournament and for other outings alike, but not for a preview, and before the
        // scene change requested below.
        gm->SendWeeklyFishData();
        // A tournament leaves through the catch log above, so no scene is loaded for it here.
        if (status != Status::Tournament) {
            // The presence of the in-game HUD tells a real outing from the demo scene.
            if (InGameGUIManager::Find())
                gm->LoadGameToTitle();
            else
                EndDemoToMenu();
        }
    }
    gm->IsOpenBackKeyWindowFlag = false;
}

void BackKeyWindowGUI::OpenFilter() {
    ShowObject(mFilter, true);
}

void BackKeyWindowGUI::closeFilter() {
    ShowObject(mFilter, false);
}

// Changes only the filter's opacity and keeps its colour; does nothing if the filter or its sprite
// is missing.
void BackKeyWindowGUI::UpdateFade(float alpha) {
    eng::Sprite* sprite = mFilter ? mFilter->GetComponent<eng::Sprite>() : nullptr;
    if (!sprite) return;
    eng::Color c = sprite->color();
    c.a = alpha;
    sprite->set_color(c);
}

}  // namespace tarn
