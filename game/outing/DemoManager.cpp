/*
 * Runs the demo from its fade-in to the load of the fishing scene. Awake fixes the rival count,
 * which the rig's Start also reads; Start then sets the backdrop, places the rig and picks the
 * animation by that count. A skip and the timed end both go through DemoEnd, whose flag lets the
 * scene load only once.
 */
#include "game/outing/DemoManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/outing/DemoAnimeParent.h"
#include "game/outing/StageParent.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
constexpr float kBgmFadeStep = 0.1f;
}  // namespace

int DemoManager::RivalCountOfMode() {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case Status::Tournament:
            return 2;
        case Status::FreeFishing:
            return 0;
        // All other modes take the length of the mission row, which can be larger than the rig has
        // seats for.
        default:
            return int(gm->GetMissionInformation().npcDataNum.size());
    }
}

std::string DemoManager::StateName(int npcCount) {
    // An empty name tells Start that there is no cinematic: 2 gives "Demo_NpcNum_02", while 3
    // gives an empty string.
    if (npcCount < 0 || npcCount > MaxNpcCount) return {};
    return eng::Format("Demo_NpcNum_0{0}", npcCount);
}

void DemoManager::Awake() {
    // The count is kept as read, not clamped. With 3 rivals the rig is placed as for 2, but
    // StateName(3) is empty, so Start takes the branch without a cinematic.
    m_NpcCount = RivalCountOfMode();
    if (m_NpcCount > MaxNpcCount)
        eng::Log::Error(eng::Format("DemoManager: the mission row has {0} rivals; the demo shows at most {1}",
                                    m_NpcCount, MaxNpcCount));
}

void DemoManager::Start() {
    Fade* fade = Fade::Instance();
    fade->FadeIn(fade->DefaultFadeTime(), gameObject(), "callGameStartFadeInComp");
    if (SoundManager::IsCreateAlive())
        SoundManager::Instance()->FadeBGM(SoundManager::BGMType::Primary, kBgmFadeStep);

    GameManager* gm = GameManager::Instance();
    m_CourseType = gm->getCourseType();
    if (StageParent::IsCreateAlive()) {
        StageParent::Instance()->StageChange(m_CourseType);
        StageParent::Instance()->SkyChange();
    }
    if (DemoAnimeParent* rig = m_DemoAnimeParent.Get())
        rig->updateParentPosition(m_CourseType, std::min(m_NpcCount, MaxNpcCount));
    const std::string state = StateName(m_NpcCount);
    eng::Animator* anime = m_DemoAnime.Get();
    if (!state.empty() && anime) {
        anime->Play(state);
        return;
    }
    // No cinematic for this count: the rig stays still and nothing would raise the end event, so the
    // demo ends a moment after its fade-in.
    if (anime) anime->set_enabled(false);
    // The method is named by a string, which has to match its entry in TARN_METHODS. If a skip has
    // already ended the demo, the delayed call does nothing, because DemoEnd returns on the raised
    // flag.
    Invoke("EndWithoutAnimation", fade->DefaultFadeTime() + StillHoldSeconds);
}

void DemoManager::DemoEnd(bool end) {
    // The flag is raised before the load, so a repeated call stops here. DemoEnd_Single raises the
    // same flag, and after it this method no longer loads the scene.
    if (!end || m_DemoEnd) return;
    m_DemoEnd = true;
    GameManager::Instance()->LoadGameScene();
}

}  // namespace tarn
