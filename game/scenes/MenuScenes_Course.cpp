/*
 * Builds the panels between the main menu and an outing: a course select for free fishing, one for
 * missions, the mission screen with a card ring per course, and the fishing conditions. Helpers
 * build each piece and return its controller, and BuildCourseScreens calls them in turn and then
 * joins them. The order matters, since the conditions and mission screens take a course select as
 * an argument, while the icons on that select point forward to those screens and get their links
 * last. Arrays by slot (place on the panel) and by course number sit side by side, so check which
 * one an index means.
 */
#include "game/scenes/MenuScenes_Course.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/types/Tarn3Define.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/ConditionSelectGUI.h"
#include "game/menus/FishIcon.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/RotationGUI.h"
#include "game/menus/RotationPressIcon.h"
#include "game/menus/StageSelctGUI.h"
#include "game/menus/StageSelectIcon.h"
#include "game/menus/TouchManager.h"
#include "game/modes/missions/MissionInfoSetting.h"
#include "game/scenes/MenuScenes_MissionDetail.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kCourseMenu = MenuParts::Collection;

// Where the ring stands on the 960 x 540 grid, and the band of screen height a drag must start in.
constexpr float kRingY = 70.0f;
constexpr float kRingBandMin = 0.42f;
constexpr float kRingBandMax = 0.86f;
// The slots of a course select: three columns, two rows.
constexpr float kSlotX[3] = {-300, 0, 300};
constexpr float kSlotY[2] = {70, -130};

// A course select panel with its six course icons; a press goes on by the mode.
StageSelctGUI* BuildCourseSelect(const char* name, eng::Transform* root, const std::string& title,
                                 eng::GameObject* backTarget, const char* backMethod, GameGUIManager* manager,
                                 bool fishRows) {
    eng::GameObject* panel = Part(name, root, 0, 0, -1.0f);
    eng::Transform* t = panel->transform();
    SpritePart("Frame", t, 0, -45, 0, kCourseMenu, "menu_panel");
    Label("Title", t, 0, 226, 34, title);
    Button("BackButton", t, -410, 226, "button_back_jp", {120, 88, 1}, backTarget, backMethod);
    auto* gui = panel->AddComponent<StageSelctGUI>();
    // The slot gives the place and SlotCourse the course shown there. Slot 4, for instance, is
    // column 4 % 3 = 1 and row 4 / 3 = 1, so it stands at x 0, y -130.
    for (int slot = 0; slot < StageSelctGUI::SlotNum; ++slot) {
        const CourseType course = StageSelctGUI::SlotCourse(slot);
        const int c = int(course);
        // The target is null because the button is to message itself and does not exist until this
        // call returns; it is set once the icon is in hand.
        eng::GameObject* icon = Button("CourseIcon", t, kSlotX[slot % 3], kSlotY[slot / 3],
                                       "course_icon_frame", {260, 170, 1}, nullptr, "PressedStageSelectIcon");
        icon->set_name("CourseIcon" + std::to_string(c));
        icon->GetComponent<eng::SpriteButton>()->set_targetObject(icon);
        SpritePart("CourseName", icon->transform(), 0, 42, -0.1f, kCourseMenu,
                   std::string(ConditionSelectGUI::mSelectStageFileName[size_t(c)]) + "jp");
        auto* press = icon->AddComponent<StageSelectIcon>();
        press->mStageSelectIndex = c;
        press->m_CurrentStageSelectGUI = panel;
        // Stored by slot, while the fish rows below are stored by course. Code that starts from a
        // slot gets the course from the icon's mStageSelectIndex.
        gui->m_StageIcon[size_t(slot)] = press;
        eng::GameObject* row = Part("FishIcon", icon->transform(), 0, -30, -0.1f);
        // The row object is made even without fish kinds, so the panel has one for each slot in
        // either mode.
        gui->m_FishIcon[size_t(slot)] = row;
        if (!fishRows) continue;
        auto* kinds = row->AddComponent<FishIcon>();
        for (int s = 0; s < 5; ++s) {
            kinds->mFishIcon[size_t(s)] = SpritePart("Kind", row->transform(), -96.0f + 48.0f * float(s), 0,
                                                     -0.1f, "Hud", "fish_icon_none");
            kinds->mFishIcon[size_t(s)]->transform()->set_localScale({0.45f, 0.45f, 1});
        }
        // The first icon grows the list and the later ones find it long enough. It is indexed by
        // course number next, so the numbers SlotCourse gives must stay below its size.
        if (manager->mFishIcon.size() < size_t(StageSelctGUI::SlotNum))
            manager->mFishIcon.resize(size_t(StageSelctGUI::SlotNum));
        manager->mFishIcon[size_t(c)] = kinds;
    }
    panel->SetActive(false);
    return gui;
}

// The picture of a mission whose goal is a weight the pictures name.
std::string CardWeightSprite(const MissionInfoTbl::MissionInfo& row) {
    // A gross weight above zero wins and loses any fraction; otherwise the necessary weight is
    // used. A gross weight of 1500 asks for missions_text_1500_en.
    const int grams = row.fishGrossWeight > 0 ? int(row.fishGrossWeight) : row.necessaryFishWeight;
    const std::string name = "missions_text_" + std::to_string(grams) + "_en";
    for (std::string_view known : Tarn3Define::MissionWeightFileName)
        if (known == name) return name;
    // A weight without a picture in the known list ends here, and the caller takes the empty
    // string to mean that no weight sprite is made.
    return {};
}

// One mission card of a course's ring: its tile (lock, mark, stars, coins) and its tap.
RotationGUI::RotationInfo MissionCard(RotationGUI* ring, CourseType course, int m) {
    eng::GameObject* go = Part("MissionCard", ring->transform(), 0, 0, 0);
    go->set_name("MissionCard" + std::to_string(m));
    go->AddComponent<eng::Sprite>(kCourseMenu, "mission_tile");
    eng::Transform* t = go->transform();
    auto* number = Part("Number", t, -74, 22, -0.1f)->AddComponent<eng::SpriteText>();
    number->set_anchor(eng::TextAnchor::MiddleLeft);
    // Players count from 1 while the object name and m_MissionIndex count from 0, so card 0 reads
    // No.1.
    number->set_text("No." + std::to_string(m + 1));
    number->set_fontSize(18);
    auto* tile = go->AddComponent<MissionInfoSetting>();
    tile->m_MissionIndex = m;
    tile->m_StateIcon = SpritePart("State", t, 46, 22, -0.1f, kCourseMenu, "icon_new");
    for (int k = 0; k < 3; ++k)
        tile->m_StarIcon.push_back(
            SpritePart("Star", t, -58.0f + 28.0f * float(k), -22, -0.1f, "Common", "e_star_off"));
    for (auto& star : tile->m_StarIcon) star->transform()->set_localScale({0.55f, 0.55f, 1});
    eng::GameObject* coin = Part("Coin", t, 20, -22, -0.1f);
    coin->AddComponent<eng::Sprite>(kCourseMenu, "icon_coin_small");
    auto* coinText = Part("CoinNum", coin->transform(), 20, 0, -0.1f)->AddComponent<eng::SpriteText>();
    coinText->set_fontSize(18);
    coinText->set_anchor(eng::TextAnchor::MiddleLeft);
    tile->m_CoinIcon = coin;
    tile->m_CoinNum = coinText;
    // The tables are read by the game manager's creation; a scene started on its own builds first.
    const auto& rows = GameManager::Instance()->m_MissionInfo[size_t(course)].getFishInfo();
    // When the course's table has no row for this card the weight stays empty, which also keeps
    // the index inside the table.
    const std::string weight = size_t(m) < rows.size() ? CardWeightSprite(rows[size_t(m)]) : std::string();
    if (!weight.empty()) tile->m_MissionWeight = SpritePart("Weight", t, 10, 2, -0.1f, kCourseMenu, weight);
    tile->m_LockIcon = SpritePart("Lock", t, 42, 22, -0.1f, kCourseMenu, "icon_lock");
    eng::GameObject* filter =
        SpritePart("LockFilter", t, 0, 0, -0.2f, kCourseMenu, "mission_card_lock")->gameObject();
    go->AddComponent<eng::BoxCollider>()->set_size({168, 92, 1});
    go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, go,
                                                     "SliderIconPressed");
    auto* press = go->AddComponent<RotationPressIcon>();
    press->m_RotationIconIndex = m;
    press->m_RotationGUI = ring;
    // Both indexes start equal. Card m takes place FrontIndex + m, and the remainder brings places
    // past the last one back to 0.
    RotationGUI::RotationInfo card;
    card.RotationGUI = go;
    // Card 0 in front, the rest round the ring in order.
    card.CurrentIndex = card.DummyCurrentIndex = (m + RotationGUI::FrontIndex) % RotationGUI::MissionCount;
    card.MissionLockFilter = filter;
    return card;
}

// Builds one course's ring, hidden. `go` is the collider of the mission screen's fishing button,
// shared by the rings of all courses, and `screen` is the mission screen handed to the ring.
RotationGUI* BuildRing(eng::Transform* parent, CourseType course, MissionGUI* screen, eng::BoxCollider* go) {
    eng::GameObject* ringGo = Part("RotationGUI", parent, 0, 0, 0);
    ringGo->set_name("RotationGUI" + std::to_string(int(course)));
    auto* ring = ringGo->AddComponent<RotationGUI>();
    const eng::Vector2 s = Utility::GetResolutionScale();
    // The range is also added to the depth below, so a card that comes as much as the range nearer
    // than the centre still stands at z 5, behind the panels at z -1.
    ring->m_Range = 250.0f * s.x;
    ring->m_CardHeight = kRingY * s.y;
    // The ring stands behind every panel, so a window over the screen covers its cards.
    ringGo->transform()->set_position({0, ring->m_CardHeight, ring->m_Range + 5.0f});
    ring->m_PerspectiveDistance = 2.5f;
    ring->m_ScreenYMin = kRingBandMin;
    ring->m_ScreenYMax = kRingBandMax;
    ring->m_GoFishingButton = go;
    ring->m_MissionGUI = screen;
    // Cards are pushed in mission order, so the place in m_RotationInfo equals the
    // m_RotationIconIndex that the card's press carries.
    for (int m = 0; m < Tarn3Define::MissionMaxNum; ++m)
        ring->m_RotationInfo.push_back(MissionCard(ring, course, m));
    ring->m_EmissionFrame =
        SpritePart("EmissionFrame", ringGo->transform(), 0, 0, -0.15f, kCourseMenu, "mission_card_frame")
            ->gameObject();
    ringGo->SetActive(false);
    return ring;
}

// The mission screen: the detail panel under the ring, and a ring per course behind it.
MissionGUI* BuildMissionScreen(eng::Transform* root, StageSelctGUI* courseSelect, GameGUIManager* manager) {
    // BuildMissionDetail fills `go` with the fishing button, which must exist before a ring can
    // take its collider.
    eng::GameObject* go = nullptr;
    MissionGUI* gui = BuildMissionDetail(root, courseSelect, go);
    for (int c = 0; c < int(CourseType::Num); ++c) {
        RotationGUI* ring = BuildRing(root, CourseType(c), gui, go->GetComponent<eng::BoxCollider>());
        gui->m_RotationGUI[size_t(c)] = ring;
        manager->m_RotationGUI[size_t(c)] = ring->gameObject();
    }
    return gui;
}

// One condition's row: its name, the arrows and the value between them.
eng::SpriteText* ConditionRow(eng::Transform* t, eng::GameObject* gui, float y, const std::string& name,
                              const char* left, const char* right) {
    Label("Name", t, -380, y, 26, name)->set_anchor(eng::TextAnchor::MiddleLeft);
    // The arrow's method name also serves as the object's name, so renaming a handler renames its
    // button.
    Button(left, t, -170, y, "button_arrow_left", {88, 88, 1}, gui, left);
    Button(right, t, 170, y, "button_arrow_right", {88, 88, 1}, gui, right);
    SpritePart("ValueFrame", t, 0, y, -0.05f, kCourseMenu, "condition_value_frame");
    return Label("Value", t, 0, y, 26);
}

// The conditions screen of free fishing: four rows, a random button and a button onward. Arrows
// and buttons message the panel, where ConditionSelectGUI sits, so the method names here must
// match those it answers to.
ConditionSelectGUI* BuildConditions(eng::Transform* root, StageSelctGUI* courseSelect,
                                    GameGUIManager* manager) {
    eng::GameObject* panel = Part("ConditionSelectGUI", root, 0, 0, -1.0f);
    eng::Transform* t = panel->transform();
    SpritePart("Frame", t, 0, -45, 0, kCourseMenu, "menu_panel");
    Label("Title", t, 0, 226, 34, Say("釣りの条件", "Conditions"));
    auto* gui = panel->AddComponent<ConditionSelectGUI>();
    Button("BackButton", t, -410, 226, "button_back_jp", {120, 88, 1}, panel, "ClosseConditionSelectGUI");
    gui->mSelectStageName = SpritePart("CourseName", t, 0, 140, -0.1f, kCourseMenu, "menu_field_thunder_jp");
    const float y[4] = {70, -20, -110, -200};
    gui->m_SeasonText =
        ConditionRow(t, panel, y[0], Say("季節", "Season"), "SeasonLeftPress", "SeasonRightPress")
            ->gameObject()
            ->AddComponent<AutoTextSetter>();
    gui->m_WeatherText =
        ConditionRow(t, panel, y[1], Say("天気", "Weather"), "WeatherLeftPress", "WeatherRightPress")
            ->gameObject()
            ->AddComponent<AutoTextSetter>();
    // Time alone keeps the plain label; the other three rows get their words through an
    // AutoTextSetter.
    gui->m_TimeText = ConditionRow(t, panel, y[2], Say("時間", "Time"), "TimeLeftPress", "TimeRightPress");
    gui->m_WaterTempText =
        ConditionRow(t, panel, y[3], Say("水温", "Water"), "WaterTempLeftPress", "WaterTempRightPress")
            ->gameObject()
            ->AddComponent<AutoTextSetter>();
    Button("RandomButton", t, 340, 30, "button_random_jp", {200, 88, 1}, panel, "RandomButtonPress");
    Button("GoButton", t, 340, -150, "button_go_jp", {240, 88, 1}, panel, "OpenSettingGUI");
    gui->m_StageSelectGUI = courseSelect->gameObject();
    panel->SetActive(false);
    (void)manager;
    return gui;
}

}  // namespace

void BuildCourseScreens(eng::Transform* root, GameGUIManager* manager) {
    // Read before the ring and the strips in every frame: made first.
    eng::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    eng::GameObject* mgr = manager->gameObject();
    StageSelctGUI* free = BuildCourseSelect("StageSelectGUI", root, Say("コースを選ぶ", "Choose a course"),
                                            mgr, "TouchFreeFishingReturn", manager, true);
    StageSelctGUI* missions =
        BuildCourseSelect("MissionStageSelectGUI", root, Say("ミッションのコース", "Mission courses"), mgr,
                          "TouchMissionReturn", manager, false);
    ConditionSelectGUI* conditions = BuildConditions(root, free, manager);
    BuildMissionCourseCounts(missions);
    MissionGUI* screen = BuildMissionScreen(root, missions, manager);
    // The icons were made before the screens they lead to, so their links are filled in here. Free
    // icons get the conditions panel, mission icons the mission screen and the ring of their own
    // course.
    for (int slot = 0; slot < StageSelctGUI::SlotNum; ++slot) {
        StageSelectIcon* f = free->m_StageIcon[size_t(slot)].Get();
        f->m_ConditionSelectGUI = conditions->gameObject();
        StageSelectIcon* m = missions->m_StageIcon[size_t(slot)].Get();
        m->m_MissionGUI = screen;
        // The manager's ring table was filled by BuildMissionScreen and goes by course, so the
        // icon's course number is used and not the slot.
        m->m_RotationMissionGUI = manager->m_RotationGUI[size_t(m->mStageSelectIndex)];
    }
    manager->mStageSelectGUI = free->gameObject();
    manager->m_MissionStageSelectGUI = missions->gameObject();
    manager->m_ConditionSelectGUI = conditions->gameObject();
    manager->m_MissionGUI = screen;
}

}  // namespace tarn
