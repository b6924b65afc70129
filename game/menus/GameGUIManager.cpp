#include "game/menus/GameGUIManager.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/PreviewMenuManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void GameGUIManager::CreateRandomBingoCard() {
    EventBingoCardGUI::CreateRandomBingoCard();
}

void GameGUIManager::StartMenuMusic() {
    using BGMType = SoundManager::BGMType;
    SoundManager* sound = SoundManager::Instance();
    if (GameManager::Instance()->GameStatus() == GameManager::GameStatusNum::Tutorial) {
        sound->PlayBGM("bgmMenu", BGMType::Primary);
        return;
    }
    // The boat's and the reel's loops of the outing stop with it.
    for (const char* effect : {"seBoatstart", "seBoatmove", "seReel"}) sound->StopSE(effect);
    sound->StopAllSE();
    if (sound->PlayFadeBGM("bgmMenu", BGMType::Primary, MusicFadeStep)) return;
    sound->BGMDelete();
    sound->PlayFadeBGM("bgmMenu", BGMType::Primary, MusicFadeStep);
}

GameGUIManager::CourseSelect GameGUIManager::EnterMainMenu() {
    using Status = GameManager::GameStatusNum;
    using Select = PreviewMenuManager::SelectModePreview;
    GameManager* gm = GameManager::Instance();
    s_OpenedCourseSelect = CourseSelect::None;
    if (gm->GameStatus() != Status::Preview) return s_OpenedCourseSelect;
    if (gm->PreviewIsSelectMode == int(Select::Mission)) {
        gm->GameStatus(Status::Mission);
        s_OpenedCourseSelect = CourseSelect::Mission;
    } else if (gm->PreviewIsSelectMode == int(Select::Freefishing)) {
        gm->GameStatus(Status::FreeFishing);
        s_OpenedCourseSelect = CourseSelect::FreeFishing;
    } else {
        eng::Log::Error("GameGUIManager: the preview came from no course selection; the main menu opens");
        gm->GameStatus(Status::MainMenu);
    }
    return s_OpenedCourseSelect;
}

}  // namespace tarn
