/*
 * Runs the preview as a chain of steps, each of which starts the next. PreviewStart leads through
 * timed Invoke calls to Init and PreviewCastin; a coroutine then waits for the lure, and
 * PreviewRetrieve starts a second one that works the buttons until the line is short enough.
 * EndPreview hands FadeOutNext to the fade, and that goes on to ReturnMenu. Invoke and the fade
 * take their targets as strings, so a renamed step must change there and in TARN_METHODS too.
 */
#include "game/outing/PreviewGameManager.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/DefineTable.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/tables/GameSettingParameter.h"
#include "game/fish/FishManager.h"
#include "game/fish/SchoolController.h"
#include "game/hud/ActionButtonGUI.h"
#include "game/hud/CastingGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/screen/Fade.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

void PreviewShow(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown) {
    for (const auto& ref : objects)
        if (eng::GameObject* go = ref.Get()) go->SetActive(shown);
}
}  // namespace

// Null when the define table or its settings are missing. Callers then use 0 for each time, so the
// steps follow without a set wait.
const GameSettingParameter* PreviewGameManager::Timings() {
    const DefineTable* define = DefineTable::Instance();
    return define ? define->GameParame() : nullptr;
}

// In a status other than Preview the whole game object goes, not just this component.
void PreviewGameManager::Awake() {
    if (GameManager::Instance()->GameStatus() != Status::Preview) eng::Destroy(gameObject());
}

SchoolChild::SizeType PreviewGameManager::SizeOfDraw(float draw) {
    // The draw includes its upper end; 4 would be no size class at all.
    const int whole = int(std::floor(draw));
    // A draw of 2.7 has the whole part 2 and gives Middle; 3.4 gives Small, and so does exactly
    // 4.0, whose whole part is 4.
    if (whole <= int(SchoolChild::SizeType::Middle)) return SchoolChild::SizeType::Middle;
    return SchoolChild::SizeType::Small;
}

void PreviewGameManager::PreviewStart() {
    ++mStartCount;
    const GameSettingParameter* t = Timings();
    Invoke("Init", t ? t->FirstWaitTime() : 0.0f);
}

void PreviewGameManager::Init() {
    GameManager* gm = GameManager::Instance();
    eng::GameObject* boatPlace = eng::GameObject::Find(BoatPositionName);
    // Both the boat and its marker are needed; if one is missing, the error is logged and the
    // set-up carries on.
    if (eng::Transform* boat = m_Boat.Get(); boat && boatPlace) {
        boat->set_position(boatPlace->transform()->position());
        boat->set_rotation(boatPlace->transform()->rotation());
    } else {
        eng::Log::Error("PreviewGameManager: no boat or no \"BoatPosition\"; the boat stays where it is");
    }
    // The fish point moves before the loop below because the candidate centres hang under it:
    // their world positions are read there and must already be the final ones.
    eng::GameObject* fishPlace = eng::GameObject::Find(FishPositionName);
    if (eng::GameObject* point = m_FishPoint.Get(); point && fishPlace)
        point->transform()->set_position(fishPlace->transform()->position());

    const int schools = int(m_FishSchool.size());
    // Gives the index of the centre for each school; the loop also stops at the end of this list,
    // should it be shorter than the schools.
    const std::vector<int> order = Utility::MultipleRandom(schools, 0, schools);
    const int course = int(gm->getCourseType());
    const auto& kinds = GameManager::GetFishFlgData();
    for (int i = 0; i < schools && size_t(i) < order.size(); ++i) {
        SchoolController* school = m_FishSchool[size_t(i)].Get();
        if (!school || course < 0 || size_t(course) >= kinds.size()) continue;
        // Schools beyond the fifth start again at the course's first kind: school 6 takes entry 6
        // % 5 = 1.
        const int kind = int(kinds[size_t(course)][size_t(i % KindsPerCourse)]);
        if (kind >= 0 && size_t(kind) < m_FishChild.size()) {
            // Slot 0 must exist before it is assigned. A kind without a template leaves the
            // school's own prefab in place.
            if (school->_childPrefab.empty()) school->_childPrefab.emplace_back();
            school->_childPrefab[0] = m_FishChild[size_t(kind)];
        }
        const SchoolChild::SizeType size = SizeOfDraw(Utility::Random(2.0f, 4.0f));
        const size_t centre = size_t(order[size_t(i)]);
        eng::Transform* at = centre < m_FishPos.size() ? m_FishPos[centre].Get() : nullptr;
        if (!at) {
            eng::Log::Error(eng::Format("PreviewGameManager: no centre {0} for school {1}", centre, i));
            // Only this school goes without size and centre; the remaining ones are still set up.
            continue;
        }
        school->SetFishScaleNum(size, at->position(), SchoolArea);
    }

    if (eng::GameObject* point = m_FishPoint.Get()) point->SetActive(true);
    InGameGUIManager::Instance()->castingCoroutine();
    PreviewShow(m_HideObject_First, false);
    Fade* fade = Fade::Instance();
    fade->FadeIn(fade->DefaultFadeTime());
    const GameSettingParameter* t = Timings();
    Invoke("PreviewCastin", t ? t->CastWaitTime() : 0.0f);
}

void PreviewGameManager::PreviewCastin() {
    FishManager::Instance()->fishActiveConfig();
    // Starts the first casting GUI found in the array and stops looking, so a second one would not
    // be started.
    for (const auto& ref : InGameGUIManager::Instance()->guiArray)
        if (GUIBase* gui = ref.Get())
            if (auto* casting = gui->gameObject()->GetComponent<CastingGUI>()) {
                casting->startCasting();
                break;
            }
    StartCoroutine(WaitLureInWater());
}

eng::Coroutine PreviewGameManager::WaitLureInWater() {
    // The player is looked up anew at each check, since it may not exist yet; until it does, the
    // wait simply goes on.
    co_await eng::WaitUntil{[] {
        const Player* player = PlayerManager::IsCreateAlive() ? PlayerManager::Instance()->Player() : nullptr;
        return player && player->CurrentPhase == Player::Phase::WaitRitriave;
    }};
    const GameSettingParameter* t = Timings();
    Invoke("PreviewRetrieve", t ? t->RetrieveWaitTime() : 0.0f);
    if (eng::GameObject* common = m_CommonGUI.Get()) common->SetActive(true);
    PreviewShow(m_HideObject_Reading, false);
}

void PreviewGameManager::PreviewRetrieve() {
    if (ActionButtonGUI* buttons = m_ActionButtonGUI.Get()) buttons->pressActionButton1();
    StartCoroutine(RetrieveLoop());
}

// One pass per frame. With a retrieve time of 2 s, button 2 is pressed once the timer reaches 2;
// the flag blocks further presses while the timer runs on. When the lure reports no action, say at
// 2.5, flag and timer are cleared and the next press comes about 2 s later.
eng::Coroutine PreviewGameManager::RetrieveLoop() {
    const GameSettingParameter* t = Timings();
    const float retrieveTime = t ? t->RetrieveTime() : 0.0f;
    const float endLine = t ? t->EndLine() : 0.0f;
    for (;;) {
        mActionWaitTimer += eng::Time::deltaTime();
        PlayerManager* players = PlayerManager::Instance();
        if (mActionWaitTimer >= retrieveTime && !mActionFlag) {
            if (ActionButtonGUI* buttons = m_ActionButtonGUI.Get()) buttons->pressActionButton2();
            mActionFlag = true;
        } else if (mActionWaitTimer >= retrieveTime && !players->getLureStateInfo().IsAction) {
            mActionFlag = false;
            mActionWaitTimer = 0.0f;
        }
        // Checked after the button step and in every frame, so the preview can end in the middle
        // of an action. Without settings the limit is 0.
        if (players->LineInfo().len <= endLine) {
            EndPreview();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void PreviewGameManager::EndPreview() {
    // A second call would start another fade and with it another FadeOutNext.
    if (mEndFlag) return;
    // The scene name is set before the fade starts, so it is in place when ReturnMenu reports the
    // fade complete.
    GameManager::Instance()->NextSceneName("MainMenu");
    Fade* fade = Fade::Instance();
    fade->FadeOut(fade->DefaultFadeTime(), gameObject(), "FadeOutNext");
    mEndFlag = true;
}

void PreviewGameManager::FadeOutNext() {
    // Presses the same button that PreviewRetrieve pressed to begin the retrieve.
    if (ActionButtonGUI* buttons = m_ActionButtonGUI.Get()) buttons->pressActionButton1();
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE("seCancel");
    ReturnMenu();
}

void PreviewGameManager::ReturnMenu() {
    // The time scale is global and would otherwise carry over into the next scene.
    eng::Time::set_timeScale(1);
    NCMBEventManager::Instance()->AddSyncConnectingCount_Load(1);
    GameManager::Instance()->CompleteFadeOut();
}

}  // namespace tarn
