#include "game/menus/TitleGameGUI.h"

#include <cmath>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/LanguageManager.h"
#include "game/menus/PrivacyPolicyGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/StageParent.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void TitleGameGUI::Awake() {
    GameManager::Instance()->GameStatus(GameManager::GameStatusNum::Title);
}

void TitleGameGUI::Start() {
    GameManager* gm = GameManager::Instance();
    Fade::Instance()->FadeIn();
    SoundManager* sound = SoundManager::Instance();
    sound->PlayBGM("bgmMenu", SoundManager::BGMType::Primary, gm->BGMVolume());
    sound->SEVolume(gm->SEVolume());
    // A launch reads the server clock, as a phone's resume at start does: the main menu's
    // once-a-day windows and the tournaments run on it.
    NCMBEventManager::Instance()->GetNiftyTime();
    const bool returning = gm->PlayerData().FirstStart();
    const CourseType course = returning ? gm->PlayerData().CourseType() : CourseType::CircleLake;
    // A pending takeover goes on to the main menu by itself, which opens the takeover screen.
    if (gm->NiftyCloudData().DataTakeoverFlag()) gm->LoadNextScene("MainMenu");
    StageParent::Instance()->StageChange(course);
    if (mSubTitle) mSubTitle->gameObject()->SetActive(LanguageManager::Instance().IsJapanese());
    gm->SetTitleShopScrollBarPosY(GameManager::TitleShopNum::Face, -1.0f);
    gm->SetTitleShopScrollBarPosY(GameManager::TitleShopNum::Clothes, -1.0f);
    mTextAlpha = 1.0f;
    if (mTouchStartText) {
        eng::Color c = mTouchStartText->color();
        c.a = 1.0f;
        mTouchStartText->set_color(c);
    }
    if (!returning && m_PrivacyPolicy) m_PrivacyPolicy->SetActive(false);
}

void TitleGameGUI::Update() {
    // A fixed step per frame: the pulse runs with the frame rate, as it always has.
    mTextAlpha += mAddTextAlpha;
    if (mTouchStartText) {
        eng::Color c = mTouchStartText->color();
        c.a = std::fabs(std::sin(mTextAlpha));
        mTouchStartText->set_color(c);
    }
}

bool TitleGameGUI::PrivacyTakesTouch() const {
    const PrivacyPolicyGUI* policy =
        m_PrivacyPolicy ? m_PrivacyPolicy->GetComponent<PrivacyPolicyGUI>() : nullptr;
    if (!policy) return false;
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch t = eng::Input::GetTouch(i);
        if (t.phase == eng::TouchPhase::Ended && policy->TakesTouch(t.position)) return true;
    }
    return false;
}

void TitleGameGUI::TouchDisplay() {
    if (PrivacyTakesTouch()) return;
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
    if (mGameGUI) mGameGUI->SetActive(true);
    if (mShopMenuGUI) mShopMenuGUI->SetActive(false);
    if (mFacePurchaseGUI) mFacePurchaseGUI->SetActive(false);
    eng::Host::Analytics().LogEvent("First", "FirstTitle", "Label", 0);
}

}  // namespace tarn
