/*
 * Runs the catch list window, hiding the play view behind it while it is up and bringing a panel
 * back on closing. OpenFishLog stores the open type and switches the object on; OnEnable then sets
 * the buttons, hides the other HUD parts, picks the description text and lets BuildRows make the
 * rows from the player's catches. OnDisable destroys the rows under the scroll content, so a later
 * showing starts from the current catches. mIsActiveBoatMoveGUI carries from OnEnable to
 * CloseFishLog whether the boat or the casting panel has to return.
 */
#include "game/hud/FishLogGUI.h"

#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/SceneLookup.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
void PlayLogSE(const char* name) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(name);
}
// Pads to at least two digits: 7 becomes "07", while 123 stays "123".
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}
// Null when the row, the child or its text component is missing, so callers have one check to
// make.
eng::SpriteText* ChildText(eng::GameObject* row, const char* child) {
    if (!row) return nullptr;
    eng::Transform* t = row->transform()->Find(child);
    return t ? t->gameObject()->GetComponent<eng::SpriteText>() : nullptr;
}
}  // namespace

// Keeps two decimals, trailing zeros included: 2.5 becomes "2.50".
std::string FishLogGUI::RoundedText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

std::string FishLogGUI::RowText(eng::GameObject* row, const char* child) {
    eng::SpriteText* text = ChildText(row, child);
    return text ? text->text() : std::string();
}

// A missing row or text reads as the clear colour, just as RowText reads it as an empty string.
eng::Color FishLogGUI::RowColor(eng::GameObject* row, const char* child) {
    eng::SpriteText* text = ChildText(row, child);
    return text ? text->color() : eng::Color::clear();
}

// Outside a tournament the quit button keeps the picture it has; in one it turns into the weigh-in
// button of the current language.
void FishLogGUI::Start() {
    if (GameManager::Instance()->GameStatus() != Status::Tournament) return;
    m_QuitButtonSprite = LanguageManager::Instance().IsJapanese() ? "button_weighin_jp" : "button_weighin_en";
    // The weigh-in's pictures are in the common set.
    if (eng::Sprite* sprite = m_QuitButton ? m_QuitButton->GetComponent<eng::Sprite>() : nullptr)
        sprite->SetSprite(eng::SpriteCollection::Load("Common"), m_QuitButtonSprite);
}

void FishLogGUI::OpenFishLog(OpenType openType) {
    // Stored before the object is switched on, because OnEnable reads it to choose the buttons and
    // what to hide.
    mOpenType = openType;
    // A window that is already up goes off first: OnDisable clears its old rows and the switch
    // back on runs OnEnable again. Without this, reopening would change nothing on screen.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void FishLogGUI::OnEnable() {
    const bool landing = mOpenType == OpenType::LandingState;
    SetShown(m_OkButton, landing);
    SetShown(m_BackButton, !landing);
    SetShown(m_QuitButton, !landing);
    GUIBase* boat = m_BoatMoveGUI.Get();
    // IsOpen also checks that the panel's root exists, so the root can be used below without
    // another test.
    if (boat && boat->IsOpen()) {
        mIsActiveBoatMoveGUI = true;
        // The root is switched off directly instead of through Close, so the panel's CloseStart
        // step does not run; CloseFishLog likewise switches it on without OpenStart.
        boat->GUI->SetActive(false);
        SetShown(m_AnotherWindowCamera, false);
    } else {
        mIsActiveBoatMoveGUI = false;
        if (GUIBase* casting = m_CastingGUI.Get())
            if (casting->GUI) casting->GUI->SetActive(false);
        SetShown(m_CastingCamera, false);
    }
    if (landing) {
        for (const auto& go : m_ResultHideGameObject) SetShown(go, false);
        // Opened at a landing, the list also ends any reeling still flagged on the player.
        if (PlayerManager::IsCreateAlive())
            if (Player* player = PlayerManager::Instance()->Player()) player->ReelIn = false;
    } else {
        for (const auto& go : m_HideGameObject) SetShown(go, false);
        SetShown(m_CameraFream, false);
        SetShown(m_TargetCameraFream, false);
        SetShown(m_TargetCameraText, false);
        SetShown(m_TargetIcon, false);
    }
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case Status::Mission: {
            // The course indexes the stage name table, so a value outside it falls back to "tl";
            // mission 3 there gives "mission/tl_mission_03".
            const int course = int(gm->getCourseType());
            const std::string_view stage =
                course >= 0 && course < Tarn3Define::CourseNum ? Tarn3Define::StageNameTbl[course] : "tl";
            char name[64];
            // The stage name is a string view with no promised terminator, hence the explicit
            // length. An overlong name is cut to the buffer.
            std::snprintf(name, sizeof name, "mission/%.*s_mission_%02d", int(stage.size()), stage.data(),
                          gm->MissionNum());
            m_DescriptionText = name;
            break;
        }
        case Status::FreeFishing:
            m_DescriptionText = "common/free_fishing";
            break;
        case Status::Tournament:
            m_DescriptionText =
                eng::Format("tournament/tournament_description_{0}", TwoDigits(gm->GetTournamentNum));
            break;
        // Other modes leave the description text as it was.
        default:
            break;
    }
    BuildRows();
}

void FishLogGUI::OnDisable() {
    eng::GameObject* content = m_ScrollViewContent.Get();
    if (!content) return;
    eng::Transform* t = content->transform();
    // Counts down from the last child, so the indexes still to visit stay valid even if a child
    // leaves the list at once. Everything under the content object goes, not just rows made here.
    for (int i = t->childCount() - 1; i >= 0; --i) eng::Destroy(t->GetChild(i)->gameObject());
}

void FishLogGUI::BuildRows() {
    // Stands in for the catches when there is no player manager; it is a local of the whole method
    // because the list below may refer to it.
    const std::vector<PlayerManager::PlayerGetFishList> empty;
    const auto& list = PlayerManager::IsCreateAlive() ? PlayerManager::Instance()->getFishList() : empty;
    const eng::Vector2 s = Utility::GetResolutionScale();
    const int n = int(list.size());
    // Up to ViewMax rows fit the fixed height. Beyond that each further row adds AddHeightValue,
    // so ViewMax + 2 catches give FixHeight + 2 * AddHeightValue, times the vertical scale.
    m_ContentSize = {0.0f,
                     n <= ViewMax ? FixHeight : FixHeight * s.y + float(n - ViewMax) * AddHeightValue * s.y};
    GameManager* gm = GameManager::Instance();
    const bool english = gm->CheckLanguage();
    const bool free = gm->GameStatus() == Status::FreeFishing;
    for (int i = 0; i < n; ++i) {
        const auto& entry = list[size_t(i)];
        eng::GameObject* row = MakeRow(i, s);
        // Writes one text of the row and skips a child that is missing.
        auto set = [&](const char* child, const std::string& text) {
            if (eng::SpriteText* t = ChildText(row, child)) t->set_text(text);
        };
        set("Weight", RoundedText(english ? entry.weight / Tarn3Define::OneLbs : entry.weight));
        set("Length", RoundedText(english ? entry.length / Tarn3Define::OneInch : entry.length));
        set("Time", TwoDigits(entry.hourTime) + ":" + TwoDigits(entry.minuteTime));
        // Free fishing keeps the white given by MakeRow. In other modes a row is white only if the
        // catch meets both the size and the kind flag; failing either one turns it blue.
        if (!free) {
            const eng::Color colour =
                entry.smallOrMore && entry.designationKind ? eng::Color::white() : BlueColor;
            for (const char* child : {"Time", "Length", "Weight", "FishType", "WeightUnit", "LengthUnit"})
                if (eng::SpriteText* t = ChildText(row, child)) t->set_color(colour);
        }
        // The kind picks both name and icon: kind 3 reads "common/fish_name_03". The icon is
        // replaced only when the kind lies inside the icon list, otherwise MakeRow's default
        // picture stays.
        const int kind = int(entry.fishType);
        if (eng::Transform* name = row->transform()->Find("FishType"))
            if (auto* text = name->gameObject()->GetComponent<AutoTextSetter>())
                text->setTextFileName(eng::Format("common/fish_name_{0}", TwoDigits(kind)), 0);
        if (eng::Transform* image = row->transform()->Find("Image"))
            if (auto* icon = image->gameObject()->GetComponent<eng::Sprite>())
                if (kind >= 0 && kind < int(m_FishIconImage.size()))
                    icon->SetSprite(m_FishIconImage[size_t(kind)]);
        set("WeightUnit", std::string(english ? Tarn3Define::WeightUnit_en : Tarn3Define::WeightUnit_jp));
        set("LengthUnit", std::string(english ? Tarn3Define::LengthUnit_en : Tarn3Define::LengthUnit_jp));
    }
}

// Builds one row with placeholder contents, which BuildRows then finds again by child name. Row 0
// sits at ReferenceHeight and each later one AddHeightValue lower, before scaling.
eng::GameObject* FishLogGUI::MakeRow(int index, const eng::Vector2& s) {
    // The row of "GUI/FishListLog": its children in a line, each a text of the sprite kit.
    eng::GameObject* row = eng::GameObject::Create(
        "FishListLog", m_ScrollViewContent ? m_ScrollViewContent->transform() : transform());
    row->transform()->set_localPosition(
        {ReferenceWidth * s.x, (-AddHeightValue * float(index) + ReferenceHeight) * s.y, 0.0f});
    row->transform()->set_localRotation(eng::Quaternion::identity());
    // Matched to RowTexts by index, so the two tables must keep the same order and length.
    static constexpr float kColumnX[7] = {-400.0f, -220.0f, -330.0f, -20.0f, 70.0f, 170.0f, 260.0f};
    for (int c = 0; c < 7; ++c) {
        eng::GameObject* child = eng::GameObject::Create(RowTexts[c], row->transform());
        child->transform()->set_localPosition({kColumnX[c] * s.x, 0.0f, 0.0f});
        // Compared as string views so that the characters count, not the pointers.
        if (std::string_view(RowTexts[c]) == "Image") {
            child->AddComponent<eng::Sprite>("Hud", "icon_fishanime_middle");
            child->transform()->set_localScale({0.6f * s.x, 0.6f * s.y, 1.0f});
            continue;
        }
        auto* text = child->AddComponent<eng::SpriteText>();
        text->set_color(eng::Color::white());
        text->set_fontSize(22.0f * s.y);
        // BuildRows sets the fish name through this component and leaves the name unset if it is
        // absent.
        if (std::string_view(RowTexts[c]) == "FishType") child->AddComponent<AutoTextSetter>();
    }
    return row;
}

void FishLogGUI::CloseFishLog() {
    // Switching the window off runs OnDisable, which clears the rows.
    gameObject()->SetActive(false);
    PlayLogSE("seCancel");
    // Undoes the branch OnEnable took, using the flag it left; the panel's own state cannot tell,
    // as its root is hidden by now.
    if (mIsActiveBoatMoveGUI) {
        if (GUIBase* boat = m_BoatMoveGUI.Get())
            if (boat->GUI) boat->GUI->SetActive(true);
        SetShown(m_AnotherWindowCamera, true);
    } else {
        if (GUIBase* casting = m_CastingGUI.Get())
            if (casting->GUI) casting->GUI->SetActive(true);
        SetShown(m_CastingCamera, true);
    }
    StageCameraManager* cameras = StageCameraManager::Find();
    const bool boatCamera = cameras && cameras->IsCameraActive(StageCameraManager::CameraType::BoatCamera);
    // Walks by index because the position in the list decides what stays hidden: under the boat
    // camera entries 0, 1 and 3 return while 2 and 4 are skipped.
    for (size_t i = 0; i < m_HideGameObject.size(); ++i) {
        // Entries 2 and 4 belong to the boat camera's view and stay hidden with it.
        if (boatCamera && (i == 2 || i == 4)) continue;
        SetShown(m_HideGameObject[i], true);
    }
    // No fish-target view is kept through the list: its frame, label and icon stay hidden.
    SetShown(m_TargetCameraFream, false);
    SetShown(m_TargetCameraText, false);
    SetShown(m_TargetIcon, false);
    GameManager::Instance()->NpcPauseFlag(true);
    if (StageFlow* flow = StageFlow::Find()) flow->IsTimeTimer(true);
    // Puts the game speed back to normal, whatever scale was in force while the list was up.
    eng::Time::set_timeScale(1.0f);
}

void FishLogGUI::LoadMainMenu() {
    PlayLogSE("seButton");
    GameManager::Instance()->LoadGameToTitle();
}

}  // namespace tarn
