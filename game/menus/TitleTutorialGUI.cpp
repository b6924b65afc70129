#include "game/menus/TitleTutorialGUI.h"

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void TitleTutorialGUI::CommitFirstStartGifts(SaveData::PlayerData& player) {
    // The setup's coins and its ownership reach the record here, with the save that marks the
    // first launch done, and nowhere earlier.
    if (player.FirstStart()) return;
    if (FirstStartShopGUIManager* setup = FirstStartShopGUIManager::Find()) setup->Setup().Commit(player);
}

void TitleTutorialGUI::ButtonTouchYes() {
    SoundManager::Instance()->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    gm->IsTutorialStartFlag = true;
    gameObject()->SetActive(false);
    gm->GameStatus(GameManager::GameStatusNum::Tutorial);
    gm->setCourseType(LessonCourse);
    // Begun on the title: the lesson's end reports a first-launch completion.
    gm->StartPlaceTutorialFlag = true;
    SaveData::PlayerData& player = gm->PlayerData();
    // A new player starts the lesson with empty item stocks.
    if (!player.FirstStart()) player.InitFastStartItemNum();
    CommitFirstStartGifts(player);
    // Saved before the scene changes, so a later launch goes from the title to the main menu.
    player.FirstStart(true);
    gm->Save();
    gm->LoadNextScene("Game");
    gm->SetCloudData_SaveConnect();
}

void TitleTutorialGUI::ButtonTouchSkip() {
    SoundManager::Instance()->PlaySE("seButton");
    gameObject()->SetActive(false);
    GameManager* gm = GameManager::Instance();
    SaveData::PlayerData& player = gm->PlayerData();
    player.InitFastStartItemNum();
    CommitFirstStartGifts(player);
    player.FirstStart(true);
    gm->Save();
    gm->LoadNextScene("MainMenu");
    eng::Host::Analytics().LogEvent("First", "TutorialCancel", "Label", 0);
    gm->SetCloudData_SaveConnect();
}

}  // namespace tarn
