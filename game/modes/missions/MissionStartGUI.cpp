/*
 * Shows the mission's description when the object is enabled, holds it, then fades the text and
 * the banner's sprites together and switches the object off. Control passes by method name:
 * MissionStartScaleBouncingComp schedules InvokeScaleBouncingComp, which starts the fades, and
 * AlphaBouncingComp ends them. mFading is the state they share.
 */
#include "game/modes/missions/MissionStartGUI.h"

#include <iterator>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/AutoTextSetter.h"
#include "game/screen/SpriteAlphaBouncingAnimation.h"

namespace tarn {

std::string MissionStartGUI::DescriptionFileName(int course, int mission) {
    // A course below 0 or past the table gives an empty name, and OnEnable then leaves the text's
    // file unset.
    if (course < 0 || course >= int(std::size(Tarn3Define::StageNameTbl))) return {};
    return "mission/" + std::string(Tarn3Define::StageNameTbl[size_t(course)]) + "_mission_" +
           Utility::TwoDigits(mission);
}

void MissionStartGUI::OnEnable() {
    GameManager* gm = GameManager::Instance();
    const std::string name = DescriptionFileName(int(gm->getCourseType()), gm->MissionNum());
    if (AutoTextSetter* text = m_DescriptionText.Get(); text && !name.empty()) text->setTextFileName(name, 0);
    UpdateDescriptionAlpha(1.0f);
    mFading = false;
}

void MissionStartGUI::MissionStartScaleBouncingComp() {
    Invoke("InvokeScaleBouncingComp", HoldSeconds);
}

void MissionStartGUI::InvokeScaleBouncingComp() {
    // A second timer may still fire during the fade; without this test it would start the tween
    // and the sprites again.
    if (mFading) return;
    mFading = true;
    bool told = false;
    for (const auto& fade : m_MissionStartAlphaBouncing)
        if (SpriteAlphaBouncingAnimation* f = fade.Get()) {
            f->StartAnimation();
            told = told || !f->methodName.empty();
        }
    // If a sprite's fade names a method to call, the tween gets no completion call of its own;
    // otherwise, even with no sprites at all, the tween calls AlphaBouncingComp.
    eng::Tween::ValueTo(gameObject(), 1.0f, 0.0f,
                        {.time = m_DescriptionFadeTime,
                         .easeType = eng::EaseType::linear,
                         .onUpdate = "UpdateDescriptionAlpha",
                         .onComplete = told ? std::string() : std::string("AlphaBouncingComp")});
}

void MissionStartGUI::AlphaBouncingComp() {
    if (m_MissionFilter) m_MissionFilter->SetActive(false);
    gameObject()->SetActive(false);
}

void MissionStartGUI::UpdateDescriptionAlpha(float alpha) {
    AutoTextSetter* text = m_DescriptionText.Get();
    if (!text) return;
    eng::Color c = eng::Color::white();
    c.a = alpha;
    text->SetTextColor(c);
}

}  // namespace tarn
