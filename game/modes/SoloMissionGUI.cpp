/*
 * Fills and refreshes the solo mission panel from the current mission information. Start opens the
 * group of widgets that fits the mission's goal and writes the target, the fish kind and the cast
 * limit into it. After that the progress figures change only through UpdateScore, while Update
 * rewrites the casts left by itself. The goal type is read afresh from GameManager on each call,
 * so the switches in Start, UpdateScore and HideSoloMissionUi must stay in step when a goal is
 * added.
 */
#include "game/modes/SoloMissionGUI.h"

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/SceneLookup.h"
#include "game/language/AutoTextSetter.h"

namespace tarn {

namespace {
using SoloCondition = GameManagerTypes::ConditionType;

// An empty reference is skipped, and SetActive is called only on a real change, so repeated calls
// with the same flag do nothing.
void ShowSoloPart(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
// Switches the component's whole game object, so whatever else sits on that object goes with it.
void ShowSoloPart(eng::Component* c, bool shown) {
    if (c) ShowSoloPart(eng::Ref<eng::GameObject>(c->gameObject()), shown);
}
void SetSoloText(const eng::Ref<eng::SpriteText>& text, const std::string& value) {
    if (eng::SpriteText* t = text.Get()) t->set_text(value);
}
std::string WeightUnit(bool english) {
    return std::string(english ? Tarn3Define::WeightUnit_en : Tarn3Define::WeightUnit_jp);
}
}  // namespace

std::string SoloMissionGUI::KindText(int kind) {
    return fileName + Utility::TwoDigits(kind);
}

std::string SoloMissionGUI::KindIcon(int kind) {
    return fileFishIconTexture + Utility::TwoDigits(kind);
}

// Guards Start, Update, UpdateScore and HideSoloMissionUi, which leave the widgets alone in other
// modes. ShowCastsLeft has no such check and relies on its callers.
bool SoloMissionGUI::Active() const {
    GameManager* gm = GameManager::Instance();
    return gm->GameStatus() == GameManager::GameStatusNum::Mission &&
           gm->GetMissionInformation().missionType == GameManagerTypes::MissionType::Solo_Mission;
}

void SoloMissionGUI::Start() {
    if (!Active()) return;
    GameManager* gm = GameManager::Instance();
    const auto m = gm->GetMissionInformation();
    const bool english = gm->CheckLanguage();
    // The switch picks these two from the goal's group so that the code after it can fill them
    // once for all goals. Under an unlisted condition they stay empty and the null checks below
    // skip them.
    eng::Ref<AutoTextSetter> kindText;
    eng::Ref<eng::Sprite> icon;
    switch (m.conditionType) {
        case SoloCondition::Solo_FishNum:
            ShowSoloPart(mFishNum, true);
            SetSoloText(mFishNumNow, "0");
            SetSoloText(mFishNumNecessary, std::to_string(m.necessaryFishNum));
            kindText = mFishNumKind;
            icon = mFishNumIcon;
            break;
        case SoloCondition::Solo_FishNumKide:
            ShowSoloPart(mFishKindNum, true);
            SetSoloText(mFishKindNumNow, "0");
            SetSoloText(mFishKindNumNecessary, std::to_string(m.necessaryFishNum));
            kindText = mFishKindNumKind;
            icon = mFishKindIcon;
            break;
        case SoloCondition::Solo_FishTotalWeigtht:
            ShowSoloPart(mTotalWeight, true);
            SetSoloText(mTotalWeightNow, Utility::TruncatedText(0));
            // The pound goal comes ready made from drawLbs; it is not converted from the gram
            // figure.
            SetSoloText(mTotalWeightNecessary,
                        Utility::TruncatedText(english ? m.drawLbs : m.fishGrossWeight));
            SetSoloText(mTotalWeightUnit, WeightUnit(english));
            kindText = mTotalWeightFishKind;
            icon = mTotalWeightFishIcon;
            break;
        // This goal asks for a number of fish that each reach a weight, so it shows both the
        // required weight and a fish count.
        case SoloCondition::Solo_FishWeigthtThatsAll:
            ShowSoloPart(mOverWeight, true);
            SetSoloText(mOverWeightNecessary,
                        Utility::ShortestText(english ? m.drawLbs : float(m.necessaryFishWeight)));
            SetSoloText(mOverWeightUnit, WeightUnit(english));
            SetSoloText(mOverWeightFishNumNow, "0");
            SetSoloText(mOverWeightFishNumNecessary, std::to_string(m.necessaryFishNum));
            kindText = mOverWeightFishKind;
            icon = mOverWeightFishIcon;
            break;
        default:
            break;
    }
    // Without a target kind the text carries the meaning and the icon is hidden; with one, the
    // icon is shown and the text hidden.
    if (m.targetFishName == FishType::Any) {
        if (AutoTextSetter* t = kindText.Get())
            t->setTextFileName(
                m.conditionType == SoloCondition::Solo_FishNumKide ? fileNameSpecies : fileNameAny, 0);
        if (eng::Sprite* s = icon.Get()) {
            s->SetSprite(fileFishIconNoneTexture);
            ShowSoloPart(s, false);
        }
    } else {
        const int kind = int(m.targetFishName);
        if (AutoTextSetter* t = kindText.Get()) {
            t->setTextFileName(KindText(kind), 0);
            ShowSoloPart(t, false);
        }
        if (eng::Sprite* s = icon.Get()) {
            s->SetSprite(KindIcon(kind));
            ShowSoloPart(s, true);
        }
    }
    // Zero or less means unlimited casting, and the casts panel is then left untouched.
    if (m.castingRestriction > 0) {
        ShowSoloPart(mCastingNum, true);
        SetSoloText(mCastingNumResidue, std::to_string(m.castingRestriction));
    }
}

void SoloMissionGUI::UpdateScore() {
    if (!Active()) return;
    GameManager* gm = GameManager::Instance();
    const auto m = gm->GetMissionInformation();
    const bool english = gm->CheckLanguage();
    const PlayerManager* pm = ScenePlayerManager();
    const FishType kind = m.targetFishName;
    const bool any = kind == FishType::Any;
    const float minimum = m.NecessaryWeightGrams(english);
    // Reads zero while there is no player manager. The minimum weight goes into both overloads,
    // and the kind only when the mission names one.
    const int counted = !pm ? 0 : any ? pm->getFishNum(minimum) : pm->getFishNum(kind, minimum);
    switch (m.conditionType) {
        case SoloCondition::Solo_FishNum:
            SetSoloText(mFishNumNow, std::to_string(counted));
            break;
        case SoloCondition::Solo_FishNumKide:
            // Neither the target kind nor the minimum weight enters the species count.
            SetSoloText(mFishKindNumNow, std::to_string(pm ? pm->getFishKindNum() : 0));
            break;
        case SoloCondition::Solo_FishTotalWeigtht: {
            // The sum is kept in grams and divided by OneLbs only for the English display.
            const float grams = !pm ? 0.0f : any ? pm->getTotalWeight() : pm->getTotalWeight(kind);
            SetSoloText(mTotalWeightNow,
                        Utility::TruncatedText(english ? grams / Tarn3Define::OneLbs : grams));
            break;
        }
        case SoloCondition::Solo_FishWeigthtThatsAll:
            SetSoloText(mOverWeightFishNumNow, std::to_string(counted));
            break;
        default:
            break;
    }
    ShowCastsLeft();
}

void SoloMissionGUI::ShowCastsLeft() {
    const int limit = GameManager::Instance()->GetMissionInformation().castingRestriction;
    if (limit <= 0) return;
    const Player* player = ScenePlayer();
    // With a limit of 10 and 3 casts made this shows "7"; without a player it shows the full
    // limit.
    SetSoloText(mCastingNumResidue, std::to_string(limit - (player ? player->GetCastingNum() : 0)));
}

// Casts are polled here because a cast can use up the limit without any landing to trigger
// UpdateScore.
void SoloMissionGUI::Update() {
    if (Active()) ShowCastsLeft();
}

void SoloMissionGUI::HideSoloMissionUi(bool valFlag) {
    // Stored before the mode check, so IsShown reports the last request even when no solo mission
    // is running. UpdateScore does not consult it and goes on writing to a hidden panel.
    mShown = valFlag;
    if (!Active()) return;
    const auto m = GameManager::Instance()->GetMissionInformation();
    switch (m.conditionType) {
        case SoloCondition::Solo_FishNum:
            ShowSoloPart(mFishNum, valFlag);
            break;
        case SoloCondition::Solo_FishNumKide:
            ShowSoloPart(mFishKindNum, valFlag);
            break;
        case SoloCondition::Solo_FishTotalWeigtht:
            ShowSoloPart(mTotalWeight, valFlag);
            break;
        case SoloCondition::Solo_FishWeigthtThatsAll:
            ShowSoloPart(mOverWeight, valFlag);
            break;
        default:
            break;
    }
    if (m.castingRestriction > 0) ShowSoloPart(mCastingNum, valFlag);
}

}  // namespace tarn
