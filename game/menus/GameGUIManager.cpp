#include "game/menus/GameGUIManager.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/PreviewMenuManager.h"

namespace tarn {

void GameGUIManager::CreateRandomBingoCard() {
    EventBingoCardGUI::CreateRandomBingoCard();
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
