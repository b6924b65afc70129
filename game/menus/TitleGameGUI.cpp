#include "game/menus/TitleGameGUI.h"

#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/TitleTutorialGUI.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void TitleGameGUI::Awake() {
    GameManager::Instance()->GameStatus(GameManager::GameStatusNum::Title);
}

void TitleGameGUI::Start() {
    GameManager* gm = GameManager::Instance();
    SoundManager* sound = SoundManager::Instance();
    sound->PlayBGM("bgmMenu", SoundManager::BGMType::Primary, gm->BGMVolume());
    sound->SEVolume(gm->SEVolume());
}

void TitleGameGUI::TouchDisplay() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    // Every touch asks the next tournament entry for fresh computer entries and renews their order.
    gm->IsCheckNPCUpdataFlag = true;
    gm->InitNpcFishingTimeIndex();
    gm->ShuffleNpcFishingTimeIndex();
    if (gm->PlayerData().FirstStart())
        gm->LoadNextScene("MainMenu");
    else
        TouchDisplayClose();
}

void TitleGameGUI::TouchDisplayClose() {
    gameObject()->SetActive(false);
    eng::Host::Analytics().LogEvent("First", "FirstTitle", "Label", 0);
    // Stand-in until the first-launch setup and its prompt are on the title: a first launch answers
    // the tutorial prompt with Yes at once, so a new player goes straight into the lesson.
    if (TitleTutorialGUI* prompt = mTitleTutorialGUI.Get()) prompt->ButtonTouchYes();
}

}  // namespace tarn
