/*
 * Builds the mission parts of the menu as trees of sprites, labels and buttons under objects that
 * exist already. The detail panel is made hidden, and its changing parts are stored in the fields
 * of a MissionGUI; its buttons reach their handlers by method name, so a renamed handler must be
 * renamed here too. The counts builder works on a finished course select: it reads the icons from
 * m_StageIcon, so these have to be in place before it runs.
 */
#include "game/scenes/MenuScenes_MissionDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/MissionStageSelectGUI.h"
#include "game/menus/StageSelctGUI.h"
#include "game/menus/StageSelectIcon.h"

namespace tarn {

namespace {
using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kDetailMenu = MenuParts::Collection;

// The panel's two rows of facts under the ring, left to right.
constexpr float kFactRowY[2] = {-158, -212};
// Column centres shared by both rows. Some facts shift from their column: the times use 38 to
// either side of column 1, so start, dash and end stand at -283, -245 and -207.
constexpr float kFactX[4] = {-390, -245, -95, 55};
constexpr float kFactSize = 20;

// Hands back the setter instead of the label, for facts whose text goes through an AutoTextSetter;
// the plain numbers use Label directly.
AutoTextSetter* TextLabel(const char* name, eng::Transform* t, float x, float y, float size) {
    return Label(name, t, x, y, size)->gameObject()->AddComponent<AutoTextSetter>();
}
}  // namespace

// Both pointers are used unchecked, so they must not be null. `go` is an output and its old value
// is overwritten.
MissionGUI* BuildMissionDetail(eng::Transform* root, StageSelctGUI* courseSelect, eng::GameObject*& go) {
    eng::GameObject* panel = Part("MissionGUI", root, 0, 0, -1.0f);
    eng::Transform* t = panel->transform();
    auto* gui = panel->AddComponent<MissionGUI>();
    // This is the object that BuildMissionCourseCounts puts its MissionStageSelectGUI on, so the
    // field leads to that component once both builders have run.
    gui->m_MissionStageSelectGUI = courseSelect->gameObject();
    gui->mSelectStageName = SpritePart("CourseName", t, 0, 226, -0.1f, kDetailMenu, "menu_field_thunder_jp");
    Button("BackButton", t, -410, 226, Say("button_back_jp", "button_back_en"), {120, 88, 1}, panel,
           "ReturnStageSelect");
    // What the mission asks, between the ring and the facts.
    gui->m_MissionContents = TextLabel("Description", t, -130, -100, 22);
    // Centred at y -185, halfway between the fact rows at -158 and -212.
    SpritePart("InfoPanel", t, -130, -185, 0, kDetailMenu, "mission_info_panel");
    gui->m_MissionNumText = Label("MissionNum", t, kFactX[0], kFactRowY[0], 28);
    gui->m_StartTimeText = Label("StartTime", t, kFactX[1] - 38, kFactRowY[0], kFactSize);
    Label("TimeDash", t, kFactX[1], kFactRowY[0], kFactSize, "～");
    gui->m_EndTimeText = Label("EndTime", t, kFactX[1] + 38, kFactRowY[0], kFactSize);
    gui->m_SeasonText = TextLabel("Season", t, kFactX[2], kFactRowY[0], kFactSize);
    gui->m_WeatherText = TextLabel("Weather", t, kFactX[3], kFactRowY[0], kFactSize);
    gui->m_TimeZoneText = TextLabel("TimeZone", t, kFactX[0], kFactRowY[1], kFactSize);
    gui->m_WaterTemperatureText = TextLabel("WaterTemperature", t, kFactX[1], kFactRowY[1], kFactSize);
    Label("KeeperLabel", t, kFactX[2] - 40, kFactRowY[1], 16, Say("キーパー", "Keeper"));
    gui->mKeeperSizeText = Label("KeeperSize", t, kFactX[2] + 30, kFactRowY[1], kFactSize);
    // The lure limit and the cast limit share a place: a mission shows at most one of them.
    gui->mLureTypeFrame = SpritePart("LureFrame", t, kFactX[3] + 20, kFactRowY[1], -0.05f, kDetailMenu,
                                     "condition_value_frame");
    // The limit text is a sibling of the frame, not a child, so this scale squeezes the frame and
    // leaves the text at its full size.
    gui->mLureTypeFrame->transform()->set_localScale({0.62f, 0.6f, 1});
    gui->m_LimitLureText = TextLabel("LureLimit", t, kFactX[3] + 20, kFactRowY[1], 18);
    gui->mCastNumFrame = SpritePart("CastFrame", t, kFactX[3] + 20, kFactRowY[1], -0.05f, kDetailMenu,
                                    "condition_value_frame");
    gui->mCastNumFrame->transform()->set_localScale({0.62f, 0.6f, 1});
    gui->m_CastingLimitText = Label("CastLimit", t, kFactX[3] + 20, kFactRowY[1], kFactSize);

    go = Button("GoButton", t, 330, -190, Say("button_go_jp", "button_go_en"), {240, 88, 1}, panel,
                "OpenSettingGUI");
    // Lies exactly on the Go button but nearer the viewer. It is not switched off here, so whether
    // it covers the button is left to the code that holds the field.
    gui->m_LockGoFishingGUI = SpritePart("LockGoFishing", t, 330, -190, -0.5f, kDetailMenu,
                                         Say("button_go_lock_jp", "button_go_lock_en"))
                                  ->gameObject();

    // The notice of an opened mission, over everything on the screen (and the ring behind it).
    eng::GameObject* filter =
        SpritePart("OpenFilter", t, 0, 0, -2.0f, kDetailMenu, "screen_filter")->gameObject();
    // The collider spans the full 960 by 540 area, so the notice takes touches in front of the
    // panel and not just on its window.
    filter->AddComponent<eng::BoxCollider>()->set_size({960, 540, 1});
    gui->mFilter = filter;
    eng::GameObject* frame =
        SpritePart("MissionOpenFrame", t, 0, 0, -2.1f, kDetailMenu, "window_panel")->gameObject();
    gui->mMissionOpenFrame = frame;
    gui->mMissionOpenText = Label("MissionOpenText", t, 0, 40, 34);
    // Label takes no depth, so the position is set again to bring the text to -2.2, in front of
    // the window at -2.1.
    gui->mMissionOpenText->transform()->set_localPosition({0, 40, -2.2f});
    Button("CloseButton", frame->transform(), 0, -90, Say("button_ok_jp", "button_ok_en"), {160, 88, 1},
           panel, "CloseWindow");
    // The three are siblings under the panel, so each needs its own switch; the close button is a
    // child of the frame and goes with it. Showing the panel therefore does not show the notice.
    for (eng::GameObject* part : {filter, frame, gui->mMissionOpenText->gameObject()}) part->SetActive(false);

    panel->SetActive(false);
    return gui;
}

// Adds a new component on each call, so it should run once per course select.
void BuildMissionCourseCounts(StageSelctGUI* courseSelect) {
    auto* counts = courseSelect->gameObject()->AddComponent<MissionStageSelectGUI>();
    for (int slot = 0; slot < StageSelctGUI::SlotNum; ++slot) {
        const size_t i = size_t(slot);
        StageSelectIcon* icon = courseSelect->m_StageIcon[i].Get();
        // An empty slot is skipped without closing the gap: if slot 2 has no icon, slot 3 still
        // writes to index 3 and the entries at 2 stay unset.
        if (!icon) continue;
        eng::Transform* t = icon->transform();
        counts->mButton[i] = icon->GetComponent<eng::BoxCollider>();
        // The parts hang from the icon and move with it. Along y -34 they read as star, star
        // count, the word for clear, then cleared / total, such as 3 / 10.
        counts->mFream[i] = SpritePart("CountFrame", t, 0, -34, -0.05f, kDetailMenu, "condition_value_frame");
        counts->mFream[i]->transform()->set_localScale({0.95f, 0.95f, 1});
        counts->mStar[i] = SpritePart("Star", t, -86, -34, -0.1f, "Common", "e_star_on");
        counts->mStar[i]->transform()->set_localScale({0.6f, 0.6f, 1});
        counts->mStarNum[i] = Label("StarNum", t, -50, -34, 22);
        counts->mTotalClear[i] = Label("ClearLabel", t, 12, -34, 16, Say("クリア", "Clear"));
        counts->mTotalClearNum[i] = Label("ClearNum", t, 56, -34, 22);
        counts->mSlash[i] = Label("Slash", t, 76, -34, 22, "/");
        counts->mMissionNum[i] = Label("MissionNum", t, 98, -34, 22);
    }
}

}  // namespace tarn
