#include "game/menus/MenuStandInGUI.h"

#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/outing/StageParent.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void MenuStandInGUI::Start() {
    if (mReturnTo) return;
    Fade::Instance()->FadeIn();
    StageParent::Instance()->StageChange(GameManager::Instance()->PlayerData().CourseType());
}

void MenuStandInGUI::TouchReturn() {
    SoundManager::Instance()->PlaySE("seCancel");
    GameManager* gm = GameManager::Instance();
    if (!mReturnTo) {
        gm->LoadNextScene("MainMenu");
        return;
    }
    gameObject()->SetActive(false);
    mReturnTo->SetActive(true);
    if (!mKeepStatus) gm->GameStatus(GameManager::GameStatusNum::MainMenu);
}

}  // namespace tarn
