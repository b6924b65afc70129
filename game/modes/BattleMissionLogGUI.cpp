/*
 * Builds the standings when the object becomes active, so opening stores the mode first and then
 * switches the object on. OnEnable hides the figures, sets up the buttons and surrounding panels
 * for the mode, and fills a row per entrant from GameManager, with setIndexParam choosing the
 * figures by the mission's goal. Closing brings back the boat or casting controls according to the
 * flag OnEnable left. Sharing runs as a coroutine that ends by leaving through LoadMainMenu.
 */
#include "game/modes/BattleMissionLogGUI.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/Player.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/SceneLookup.h"
#include "game/language/AutoTextSetter.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using LogCondition = GameManagerTypes::ConditionType;

// Does nothing for an empty reference or an object already in the wanted state, so callers can
// pass unset scene references and repeat a call without a second SetActive.
void ShowLogPart(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
// Takes a component and switches its whole game object through the overload above.
template <typename C>
void ShowLogPart(const eng::Ref<C>& c, bool shown) {
    if (C* p = c.Get()) ShowLogPart(eng::Ref<eng::GameObject>(p->gameObject()), shown);
}
// Also shows the text, since setActiveIndexText hides the figures before each build.
void SetLogText(const eng::Ref<eng::SpriteText>& text, const std::string& value) {
    if (eng::SpriteText* t = text.Get()) t->set_text(value);
    ShowLogPart(text, true);
}
std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}
std::string WeightUnitText() {
    return std::string(GameManager::Instance()->CheckLanguage() ? Tarn3Define::WeightUnit_en
                                                                : Tarn3Define::WeightUnit_jp);
}
std::string LengthUnitText() {
    return std::string(GameManager::Instance()->CheckLanguage() ? Tarn3Define::LengthUnit_en
                                                                : Tarn3Define::LengthUnit_jp);
}
void PlayLogButtonSE() {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE("seButton");
}
}  // namespace

// The conversion and WeightUnitText hang on the same CheckLanguage, so figure and unit agree.
// Without English the grams are printed as they are, 1250 as 1250.00.
std::string BattleMissionLogGUI::UnitConvertGramToLbs(float grams) {
    return TwoDecimals(GameManager::Instance()->CheckLanguage() ? grams / Tarn3Define::OneLbs : grams);
}

std::string BattleMissionLogGUI::UnitConvertCentimeterToInch(float cm) {
    return TwoDecimals(GameManager::Instance()->CheckLanguage() ? cm / Tarn3Define::OneInch : cm);
}

// The mode has to be stored before SetActive, because OnEnable reads it. A log that is already
// open is switched off first, so that it goes through activation again and is rebuilt for the new
// mode.
void BattleMissionLogGUI::OpenBattleMissionLog(OpenType type) {
    mOpenType = type;
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

// Covers all three rows and the result marks, so a mission with one rival leaves nothing in the
// unused row.
void BattleMissionLogGUI::setActiveIndexText(bool shown) {
    for (int r = 0; r < MaxCharaNum; ++r) {
        for (auto* texts : {&m_Index0_TypeA, &m_Index0_TypeB, &m_Index0_TypeC, &m_UnitIndex0_TypeA,
                            &m_UnitIndex0_TypeB, &m_UnitIndex0_TypeC, &m_Index1, &m_UnitIndex1})
            ShowLogPart((*texts)[size_t(r)], shown);
        ShowLogPart(m_Result[size_t(r)], shown);
    }
}

void BattleMissionLogGUI::OnEnable() {
    GameManager* gm = GameManager::Instance();
    // Everything goes off first, because setIndexParam turns on just the texts its goal uses;
    // figures from an earlier build with another goal would otherwise stay up.
    setActiveIndexText(false);
    const bool landing = mOpenType == OpenType::LandingState;
    const float scaleX = Utility::GetResolutionScale().x;
    if (landing) {
        ShowLogPart(m_OkButton, true);
        ShowLogPart(m_BackButton, false);
        ShowLogPart(m_QuitButton, false);
        // One star is enough for a clear. It opens sharing and moves the OK button to its cleared
        // position, scaled to the screen width.
        const bool cleared = gm->ClearStarNum != 0;
        ShowLogPart(mShareButton, cleared);
        if (eng::GameObject* ok = m_OkButton.Get()) {
            eng::Vector3 p = ok->transform()->localPosition();
            p.x = scaleX *
                  (cleared ? Tarn3Define::MissionClearOkButtonPos : Tarn3Define::MissionFailedOkButtonPos);
            ok->transform()->set_localPosition(p);
        }
        // Bounded by the star list as well as the count, so a larger ClearStarNum cannot index
        // past the list. Stars beyond the count keep the sprite they had.
        for (int i = 0; i < gm->ClearStarNum && i < int(mShareMissionClearStar.size()); ++i)
            if (eng::Sprite* star = mShareMissionClearStar[size_t(i)].Get()) star->SetSprite(onStarFileName);
    } else {
        ShowLogPart(m_OkButton, false);
        ShowLogPart(m_BackButton, true);
        ShowLogPart(m_QuitButton, true);
        ShowLogPart(mShareButton, false);
        ShowLogPart(mShareMissionClear, false);
        for (const auto& star : mShareMissionClearStar) ShowLogPart(star, false);
    }
    eng::GameObject* boat = m_BoatMoveGUI.Get();
    // The flag remembers whether the boat or the casting controls were up, so that
    // CloseBattleMissionLog brings back the same set.
    if (boat && boat->activeSelf()) {
        mIsActiveBoatMoveGUI = true;
        boat->SetActive(false);
        ShowLogPart(m_AnotherWindowCamera, false);
    } else {
        mIsActiveBoatMoveGUI = false;
        ShowLogPart(m_CastingGUI, false);
        ShowLogPart(m_CastingCamera, false);
    }
    // The result hides its own list and stops the reel; the pause view hides m_HideGUI, the list
    // CloseBattleMissionLog works through.
    if (landing) {
        for (const auto& go : m_HideResultGUI) ShowLogPart(go, false);
        if (Player* player = ScenePlayer()) player->ReelIn = false;
    } else {
        for (const auto& go : m_HideGUI) ShowLogPart(go, false);
    }

    const auto mission = gm->GetMissionInformation();
    // One row belongs to the player, so at most two rivals fit. The loop below includes the value
    // rivals itself: one rival gives rows 0 and 1, and an empty list gives row 0 alone.
    const int rivals =
        int(mission.npcDataNum.size()) < MaxCharaNum - 1 ? int(mission.npcDataNum.size()) : MaxCharaNum - 1;
    for (const auto& frame : m_RankFrame) ShowLogPart(frame, false);
    mPlayerRow = -1;
    for (int r = 0; r <= rivals; ++r) {
        ShowLogPart(m_RankFrame[size_t(r)], true);
        const GameManager::VSMissionFishLogStatus s = gm->getFishLogStatus(r);
        std::string name = s.name;
        // The player's row depends on the standing, so it is found by the flag and kept for the
        // time-up check below.
        if (s.playerFlag) {
            if (landing) ShowLogPart(m_Result[size_t(r)], true);
            mPlayerRow = r;
        } else {
            // A rival's name is a key into the localized texts; a key with no text leaves the name
            // blank.
            name = AutoTextSetter::GetLocalizationText(s.name, 0, 0, false, false).value_or("");
        }
        if (eng::Sprite* frame = m_RankingFrame[size_t(r)].Get())
            frame->SetSprite(s.playerFlag ? "list_line_pl" : "list_line");
        if (eng::SpriteText* t = m_NameText[size_t(r)].Get()) t->set_text(name);
        // An empty icon path leaves the sprite as it was.
        if (eng::Sprite* face = m_FaceTexture[size_t(r)].Get(); face && !s.faceIconPass.empty())
            face->SetSprite(s.faceIconPass);
        if (eng::Sprite* body = m_ClothesTexture[size_t(r)].Get(); body && !s.clothesIconPass.empty())
            body->SetSprite(s.clothesIconPass);
        setIndexParam(s, r);
    }
    const LogCondition c = mission.conditionType;
    const bool race = c == LogCondition::VS_SpeedFishingNum || c == LogCondition::VS_SpeedFishingWeight ||
                      c == LogCondition::VS_SpeedFishingLength;
    // In a race that ended on time, the player's result mark, turned on in the loop above, is
    // taken off again. The row check covers standings with no player entry, where mPlayerRow is
    // still -1.
    if (landing && gm->GameStatus() == GameManager::GameStatusNum::Mission && gm->IsTimeUpFlag && race &&
        mPlayerRow >= 0)
        ShowLogPart(m_Result[size_t(mPlayerRow)], false);
    if (AutoTextSetter* description = m_DescriptionText.Get()) {
        const int course = int(gm->getCourseType());
        // A course outside the table falls back to tl, which also keeps the index in range; the
        // text name then starts mission/tl_mission_ and ends in the mission number.
        const std::string_view stage =
            course >= 0 && course < Tarn3Define::CourseNum ? Tarn3Define::StageNameTbl[course] : "tl";
        description->setTextFileName(
            "mission/" + std::string(stage) + "_mission_" + Utility::TwoDigits(gm->MissionNum()), 0);
    }
}

// Fills one row and sets the column headings. The headings are shared by all rows, so each call
// for the same mission writes the same pair again.
void BattleMissionLogGUI::setIndexParam(const GameManager::VSMissionFishLogStatus& s, int row) {
    if (row < 0 || row >= MaxCharaNum) return;
    const size_t r = size_t(row);
    const char* heading0 = nullptr;
    const char* heading1 = nullptr;
    switch (GameManager::Instance()->GetMissionInformation().conditionType) {
        case LogCondition::VS_FishNum:
        case LogCondition::VS_SpeedFishingNum:
            heading0 = "common/num";
            heading1 = "common/max_weight";
            // A count has no unit, so m_UnitIndex0_TypeC stays hidden.
            SetLogText(m_Index0_TypeC[r], std::to_string(s.fishNum));
            SetLogText(m_Index1[r], UnitConvertGramToLbs(s.maxWeight));
            break;
        case LogCondition::VS_MaxWeight:
        case LogCondition::VS_SpeedFishingWeight:
            heading0 = "common/total_weight";
            heading1 = "common/max_weight";
            SetLogText(m_Index0_TypeA[r], UnitConvertGramToLbs(s.totalWeight));
            SetLogText(m_UnitIndex0_TypeA[r], WeightUnitText());
            SetLogText(m_Index1[r], UnitConvertGramToLbs(s.maxWeight));
            break;
        case LogCondition::VS_MaxLength:
        case LogCondition::VS_SpeedFishingLength:
            heading0 = "common/length";
            heading1 = "common/weight";
            SetLogText(m_Index0_TypeB[r], UnitConvertCentimeterToInch(s.maxLength));
            SetLogText(m_UnitIndex0_TypeB[r], LengthUnitText());
            SetLogText(m_Index1[r], UnitConvertGramToLbs(s.weight));
            break;
        default:
            return;  // a solo goal has no figures here
    }
    // The second figure is a weight in each case above, so one unit text serves them all. The
    // headings cannot be null here, as the default case has already returned.
    SetLogText(m_UnitIndex1[r], WeightUnitText());
    if (AutoTextSetter* t = m_CategoryText0.Get()) t->setTextFileName(heading0, 0);
    if (AutoTextSetter* t = m_CategoryText1.Get()) t->setTextFileName(heading1, 0);
}

void BattleMissionLogGUI::CloseBattleMissionLog() {
    eng::Time::set_timeScale(1.0f);
    gameObject()->SetActive(false);
    // Uses the flag from OnEnable, because the panels are hidden by now and their own state no
    // longer tells which set was in use.
    if (mIsActiveBoatMoveGUI) {
        ShowLogPart(m_BoatMoveGUI, true);
        ShowLogPart(m_AnotherWindowCamera, true);
    } else {
        ShowLogPart(m_CastingGUI, true);
        ShowLogPart(m_CastingCamera, true);
    }
    StageCameraManager* cameras = StageCameraManager::Find();
    const bool boatCamera = cameras && cameras->IsCameraActive(StageCameraManager::CameraType::BoatCamera);
    for (int i = 0; i < int(HideGUI::Num); ++i) {
        // The equipment window and the camera frame belong to the views the boat camera replaces.
        if (boatCamera && (i == int(HideGUI::EquipWindow) || i == int(HideGUI::CameraFrame))) continue;
        ShowLogPart(m_HideGUI[size_t(i)], true);
    }
    GameManager::Instance()->NpcPauseFlag(true);
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
}

void BattleMissionLogGUI::LoadMainMenu() {
    GameManager::Instance()->LoadGameToTitle();
}

void BattleMissionLogGUI::TouchShareButton() {
    // One share at a time; the OK button is hidden for its length.
    if (mSharing) return;
    // Set before the coroutine starts, so a second press during the wait returns at the check
    // above.
    mSharing = true;
    StartCoroutine(ShareSequence());
}

// The wait is a fixed two seconds; nothing here asks whether the share has finished before the
// scene is left.
eng::Coroutine BattleMissionLogGUI::ShareSequence() {
    ShowLogPart(mShareMissionClear, true);
    for (const auto& star : mShareMissionClearStar) ShowLogPart(star, true);
    PlayLogButtonSE();
    ShowLogPart(mShareButton, false);
    ShowLogPart(m_OkButton, false);
    GameManager::Instance()->ShareAction();
    co_await eng::WaitForSeconds{ShareWaitSeconds};
    // Hidden a second time, so the buttons are off on leaving even if something showed them during
    // the wait.
    ShowLogPart(mShareButton, false);
    ShowLogPart(m_OkButton, false);
    ShowLogPart(mShareMissionClear, false);
    for (const auto& star : mShareMissionClearStar) ShowLogPart(star, false);
    // OnEnable reads this count as the mark of a clear, so it is emptied before leaving and old
    // stars do not make a later result open as cleared.
    GameManager::Instance()->ClearStarNum = 0;
    mSharing = false;
    LoadMainMenu();
}

}  // namespace tarn
