/*
 * Builds the profile card, the options and the data takeover as hidden trees under one root, and
 * stores the parts that change in the fields of each screen's component. Button presses reach
 * those components by method name, so the strings here must match their methods.
 * BuildPlayerScreens makes the three screens and then links them to each other, to the menu and to
 * the manager; the takeover needs the options first, and the options get the takeover afterwards.
 * The profile card can also be built alone, and InstallProfileScreen lets a leader board open it
 * through a callback.
 */
#include "game/scenes/MenuScenes_Profile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/DataTakeoverGUI.h"
#include "game/menus/DataTakeoverInput.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/MenuParts.h"
#include "game/menus/OptionGUI.h"
#include "game/menus/OptionSlider.h"
#include "game/menus/PopUp.h"
#include "game/menus/ProfileGUI.h"
#include "game/menus/StartRestoreGUI.h"
#include "game/menus/TextInput.h"
#include "game/menus/VibrationGUI.h"
#include "game/rankings/LeaderBoardGUI.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
// Source of the panels, windows and screen filters; the op_ sprites of buttons, sliders and value
// fields come from kOption instead.
constexpr const char* kPlayerMenu = MenuParts::Collection;
constexpr const char* kOption = "Option";
constexpr const char* kPlayerAccount = "Account";

// A full-screen sprite that keeps touches off what is behind; `dark` dims it.
eng::GameObject* PlayerBlocker(const char* name, eng::Transform* parent, float z, bool dark) {
    // Both variants get the TouchBlocker; `dark` only picks the picture. The depth decides what is
    // shielded, so parts that must stay pressable need a smaller z than the blocker.
    eng::GameObject* go =
        SpritePart(name, parent, 0, 0, z, kPlayerMenu, dark ? "screen_filter" : "screen_filter_clear")
            ->gameObject();
    go->AddComponent<TouchBlocker>();
    return go;
}

// A pressable sprite whose targets the caller sets.
eng::GameObject* PlainButton(const char* name, eng::Transform* parent, float x, float y,
                             const std::string& sprite, eng::Vector3 size, const char* collection) {
    // The touch area is given apart from the sprite, so the two can differ in size. A press has no
    // target until the caller sets one with SetTarget.
    eng::GameObject* go = SpritePart(name, parent, x, y, -0.2f, collection, sprite)->gameObject();
    go->AddComponent<eng::BoxCollider>()->set_size(size);
    go->AddComponent<eng::SpriteButton>();
    return go;
}

// A framed button of the options collection with its caption on top; a null target leaves the
// press to the caller.
eng::GameObject* CaptionButton(const char* name, eng::Transform* parent, float x, float y, bool wide,
                               const std::string& caption, eng::GameObject* target, const char* method) {
    eng::GameObject* b = PlainButton(name, parent, x, y, wide ? "op_button_frame_wide" : "op_button_frame",
                                     {wide ? 300.0f : 280.0f, 88, 1}, kOption);
    // The null case serves a button that is its own target: its object does not exist until this
    // function returns, so the caller has to wire it afterwards, as the rename button does.
    if (target)
        b->GetComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
    // The caption is a child, so it moves and scales with the button; the small negative depth
    // lifts it off the frame.
    Label("Caption", b->transform(), 0, 0, 22, caption)->transform()->set_localPosition({0, 0, -0.05f});
    return b;
}

// With this anchor x is the left edge, so values of different length still begin in one column.
eng::SpriteText* LeftLabel(const char* name, eng::Transform* parent, float x, float y, float size,
                           const std::string& text = {}) {
    eng::SpriteText* l = Label(name, parent, x, y, size, text);
    l->set_anchor(eng::TextAnchor::MiddleLeft);
    return l;
}

// With this anchor x is the right edge: a weight ending at -110 keeps its place before the unit
// starting at -100, however many digits it has. There is no text parameter; callers that need one
// use set_text.
eng::SpriteText* RightLabel(const char* name, eng::Transform* parent, float x, float y, float size) {
    eng::SpriteText* l = Label(name, parent, x, y, size);
    l->set_anchor(eng::TextAnchor::MiddleRight);
    return l;
}

// Returns the setter, not the label. Without `left` the anchor stays as Label made it.
AutoTextSetter* FileLabel(const char* name, eng::Transform* parent, float x, float y, float size, bool left) {
    eng::SpriteText* l = Label(name, parent, x, y, size);
    if (left) l->set_anchor(eng::TextAnchor::MiddleLeft);
    return l->gameObject()->AddComponent<AutoTextSetter>();
}

// --- the profile card ---

void BuildProfileName(ProfileGUI* profile, eng::Transform* t) {
    // The card's own object, while `t` is its Content part; the error window below is hung from
    // the card and so does not depend on Content being shown.
    eng::GameObject* go = profile->gameObject();
    profile->m_ProfilePlayerIcon =
        SpritePart("Face", t, -400, 150, -0.1f, kPlayerMenu, ProfileGUI::FaceSprite(0));
    profile->m_ClothesIcon =
        SpritePart("Clothes", t, -345, 150, -0.1f, kPlayerMenu, ProfileGUI::ClothesSprite(0));
    profile->m_PlayerName = LeftLabel("PlayerName", t, -305, 150, 28);
    // The own card's rename: the field writes into the name label while it is shown.
    eng::GameObject* edit =
        CaptionButton("NameEditButton", t, -40, 150, false, Say("名前を変える", "Rename"), nullptr, nullptr);
    // Shrinks the frame and its caption together, from a width of 280 to 168, to fit beside the
    // name.
    edit->transform()->set_localScale({0.6f, 0.8f, 1});
    auto* input = edit->AddComponent<TextInput>();
    // The typed text and the card's name use this one label, so the order in which the two
    // components write decides which of them is seen.
    input->nameText = profile->m_PlayerName;
    // The button targets itself because the TextInput sits on it, not on the card.
    edit->GetComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, edit,
                                                       "DispKeyboard");
    // One text name for each way a name can be refused: length, spaces, half-width kana and barred
    // words. The error window has a single text, so these names are what tells the cases apart.
    input->lengthErrorTextFileName = "firststart/name_error_length";
    input->spaceErrorTextFileName = "firststart/name_error_space";
    input->halfKatakanaErrorTextFileName = "firststart/name_error_kana";
    input->nGWordErrorTextFileName = "firststart/name_error_ngword";
    eng::GameObject* popGo = Part("NameErrorPopUp", go->transform(), 0, 0, -2.0f);
    PlayerBlocker("Filter", popGo->transform(), -0.5f, true);
    eng::Transform* w =
        SpritePart("Window", popGo->transform(), 0, 0, -1.0f, kPlayerMenu, "window_panel")->transform();
    input->autoTextSetter = FileLabel("Text", w, 0, 40, 24, false);
    // The PopUp goes on the outer object, which holds both the filter and the window, and the OK
    // button sends Close there.
    input->errorPopUp = popGo->AddComponent<PopUp>();
    Button("OKButton", w, 0, -100, "button_ok_jp", {160, 88, 1}, popGo, "Close");
    popGo->SetActive(false);
    profile->m_ButtonNameEdit = edit;
    profile->m_TextInput = input;
}

// Headings start at x -430. Level, experience and title start at -300, while weights and counts
// end at -110 so that their digits line up on the right.
void BuildProfileRecords(ProfileGUI* profile, eng::Transform* t) {
    LeftLabel("LvHead", t, -430, 95, 22, Say("レベル", "Level"));
    profile->m_RankLv = LeftLabel("Lv", t, -300, 95, 24);
    LeftLabel("ExpHead", t, -430, 60, 22, Say("経験値", "Experience"));
    profile->m_RankExpNum = LeftLabel("Exp", t, -300, 60, 24);
    LeftLabel("RankHead", t, -430, 25, 22, Say("称号", "Title"));
    profile->m_RankText = FileLabel("Rank", t, -300, 25, 24, true);
    // One row per kind of bass. The pointers lead to fields of the profile, so the loop below can
    // fill either set of fields with the same code.
    struct Bass {
        const char* head;
        float y;
        eng::Ref<eng::SpriteText>*weight, *count;
        eng::Ref<AutoTextSetter>* unit;
    };
    const Bass bass[] = {{"LMB", -25, &profile->m_LargeBassMaxWeightText,
                          &profile->m_LargeBassMonsterSizeNumText, &profile->mLMBMaxWeightUnitText},
                         {"SMB", -95, &profile->m_SmallBassMaxWeightText,
                          &profile->m_SmallBassMonsterSizeNumText, &profile->mSMBMaxWeightUnitText}};
    // `head` only names the object; the shown heading is picked by index, so the order of the
    // table matters and a third row would need a heading of its own. The first kind uses y -25 and
    // -55, the second -95 and -125.
    for (int i = 0; i < 2; ++i) {
        const Bass& b = bass[i];
        LeftLabel(b.head, t, -430, b.y, 22,
                  i == 0 ? Say("ラージマウスバス 最大", "Largemouth best")
                         : Say("スモールマウスバス 最大", "Smallmouth best"));
        *b.weight = RightLabel("Weight", t, -110, b.y, 24);
        *b.unit = FileLabel("Unit", t, -100, b.y, 20, true);
        LeftLabel("MonsterHead", t, -430, b.y - 30, 20, Say("モンスター", "Monsters"));
        *b.count = RightLabel("Monsters", t, -110, b.y - 30, 22);
    }
    LeftLabel("MissionHead", t, -430, -165, 22, Say("ミッションクリア", "Missions cleared"));
    profile->m_MissionClearNum = RightLabel("MissionClear", t, -110, -165, 24);
    LeftLabel("StarHead", t, -430, -200, 22, Say("スター", "Stars"));
    profile->m_MissionStarNum = RightLabel("MissionStar", t, -110, -200, 24);
}

// Makes a row for each tournament with the icon at x 110 and the gold, silver and bronze counts at
// 250, 325 and 400. Rows go down by 30: the first is at y 95, the second at 65.
void BuildProfileTrophies(ProfileGUI* profile, eng::Transform* t) {
    constexpr float kGoldX = 250, kStep = 75;
    Label("TrophyHead", t, 250, 160, 22, Say("大会のトロフィー", "Tournament trophies"));
    const char* heads[] = {"GoldHead", "SilverHead", "BronzeHead"};
    const std::string texts[] = {Say("金", "Gold"), Say("銀", "Silver"), Say("銅", "Bronze")};
    for (int c = 0; c < 3; ++c) Label(heads[c], t, kGoldX + kStep * float(c), 125, 20, texts[c]);
    for (int i = 0; i < ProfileGUI::TournamentNum; ++i) {
        const float y = 95.0f - 30.0f * float(i);
        const std::string jp = "tournaments_main_img" + Utility::TwoDigits(i) + "_jp";
        const std::string en = "tournaments_main_img" + Utility::TwoDigits(i) + "_en";
        // Both sprite names are kept by index, so the icon can be changed with the language; it
        // starts with the Japanese one below.
        profile->mLanguageTexture_jp[size_t(i)] = jp;
        profile->mLanguageTexture_en[size_t(i)] = en;
        eng::Sprite* icon = SpritePart("TournamentIcon", t, 110, y, -0.1f, kPlayerMenu, jp);
        // Height is scaled down more than width, since the rows are just 30 apart.
        icon->transform()->set_localScale({0.5f, 0.28f, 1});
        profile->mDrawTournamentIcon[size_t(i)] = icon;
        profile->m_GoldTrophyNum[size_t(i)] = Label("Gold", t, kGoldX, y, 22);
        profile->m_SilverTrophyNum[size_t(i)] = Label("Silver", t, kGoldX + kStep, y, 22);
        profile->m_BronzeTrophyNum[size_t(i)] = Label("Bronze", t, kGoldX + 2 * kStep, y, 22);
    }
}

// --- the options ---

void BuildCourseButtons(OptionGUI* options, eng::Transform* t) {
    Label("CourseHead", t, 0, 172, 22,
          Say("ホームコース (タイトルとメニューの背景)", "Home course (behind the title and menus)"));
    // Sprite and method at one index belong to the same course, and that index is also the place
    // in m_CourseTrans and m_CourseCollider. Both tables have six entries, so CourseNum must not
    // grow past six without extending them.
    const char* sprites[] = {"menu_field_thunder_jp", "menu_field_circle_jp", "menu_field_north_jp",
                             "menu_field_lake_jp",    "menu_field_south_jp",  "menu_field_red_jp"};
    // The wiring passes a method name and no course number, hence a handler for each course.
    const char* methods[] = {"changeCourseType00", "changeCourseType01", "changeCourseType02",
                             "changeCourseType03", "changeCourseType04", "changeCourseType05"};
    for (int c = 0; c < OptionGUI::CourseNum; ++c) {
        // Fills two rows of three: course 4 has column 1 and is in the second row, so it lands at
        // x 0, y 80.
        const float x = -300.0f + 300.0f * float(c % 3);
        const float y = c < 3 ? 128.0f : 80.0f;
        eng::GameObject* b =
            Button("CourseButton", t, x, y, sprites[c], {260, 48, 1}, options->gameObject(), methods[c]);
        options->m_CourseTrans[size_t(c)] = b;
        options->m_CourseCollider[size_t(c)] = b->GetComponent<eng::BoxCollider>();
    }
    // A frame around the home course's button, in front of it.
    eng::Sprite* mark = SpritePart("UseMark", t, 0, 0, -0.3f, kOption, "op_use_mark");
    // Made at the origin, where no course button stands; the buttons kept in m_CourseTrans give
    // the places it can be moved to.
    options->m_UseMark = mark->gameObject();
}

// Returns the slider component, which sits on the bar itself.
OptionSlider* BuildSlider(const char* name, eng::Transform* t, float y, const std::string& head) {
    LeftLabel("Head", t, -430, y, 22, head);
    eng::GameObject* bar = PlainButton(name, t, -130, y, "op_slider_bar", {340, 60, 1}, kOption);
    auto* slider = bar->AddComponent<OptionSlider>();
    // The cursor's width is 300 but the touch area is 340, which leaves 20 units at either end so
    // that the extremes are easy to grab.
    slider->mBarWidth = 300.0f;
    // Down, not Pressed, so the grab starts as the finger lands and a drag can follow it.
    bar->GetComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Down, bar, "Grab");
    slider->mCursor =
        SpritePart("Cursor", bar->transform(), 0, 0, -0.1f, kOption, "op_slider_cursor")->gameObject();
    return slider;
}

// Both answers go to `target`, not to the question, so the target's handlers have to hide the
// window again. It is returned hidden.
eng::GameObject* BuildQuestion(const char* name, eng::Transform* parent, const std::string& text,
                               eng::GameObject* target, const char* yes, const char* no) {
    eng::GameObject* go = Part(name, parent, 0, 0, -2.0f);
    PlayerBlocker("Filter", go->transform(), -0.5f, true);
    eng::Transform* w =
        SpritePart("Window", go->transform(), 0, 0, -1.0f, kPlayerMenu, "window_panel")->transform();
    Label("Text", w, 0, 50, 24, text);
    Button("YesButton", w, -110, -90, "button_yes_jp", {160, 88, 1}, target, yes);
    Button("NoButton", w, 110, -90, "button_no_jp", {160, 88, 1}, target, no);
    go->SetActive(false);
    return go;
}

// `menu` may be null. m_DataTakeoverGUI is not set here, because the takeover is built later and
// needs these options; BuildPlayerScreens fills it in.
OptionGUI* BuildOptions(eng::Transform* root, MainMenuGUI* menu) {
    eng::GameObject* go = Part("OptionGUI", root, 0, 0, -1.0f);
    auto* options = go->AddComponent<OptionGUI>();
    eng::Transform* t = go->transform();
    // At 0.2 the blocker is behind the frame and buttons of this screen, but with the screen at -1
    // it still lies at -0.8, in front of what is at the root's own depth.
    PlayerBlocker("Blocker", t, 0.2f, false);
    SpritePart("Frame", t, 0, -15, 0, kPlayerMenu, "menu_panel");
    Label("Title", t, 0, 236, 32, Say("オプション", "Options"));
    Button("BackButton", t, -410, 215, "button_back_jp", {120, 88, 1}, go, "closeOptionGUI");
    BuildCourseButtons(options, t);
    options->m_SliderBGM = BuildSlider("BGMSlider", t, 25, Say("BGM", "Music"));
    options->m_SliderSE = BuildSlider("SESlider", t, -30, Say("効果音", "Effects"));
    // Stands at y -2, about midway between the sliders at 25 and -30. The VibrationGUI is on the
    // button and handles the press itself, so OptionGUI just keeps a reference.
    eng::GameObject* vib = PlainButton("VibrationButton", t, 330, -2, VibrationGUI::SwitchSprite(true, false),
                                       {200, 88, 1}, kOption);
    auto* vibration = vib->AddComponent<VibrationGUI>();
    vibration->m_OnButton = vib->GetComponent<eng::Sprite>();
    vib->GetComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, vib, "PushButton");
    options->m_VibrationGUI = vibration;
    CaptionButton("TermsButton", t, -300, -100, false, Say("利用規約", "Terms of service"), go,
                  "openTermsOfServiceURL");
    CaptionButton("PrivacyButton", t, 0, -100, false, Say("プライバシーポリシー", "Privacy policy"), go,
                  "OpenPrivacyPolicyURL");
    // Kept in a field, unlike the two buttons before it, so that OptionGUI can reach it later; the
    // restore button is kept likewise.
    options->m_SCTLGUI =
        CaptionButton("LawButton", t, 300, -100, false, Say("特定商取引法の表記", "Legal notice"), go,
                      "openSpecifiedCommercialTransactionLawURL");
    CaptionButton("DataTakeoverButton", t, -300, -188, false, Say("データ引き継ぎ", "Data takeover"), go,
                  "OpenDataTakeover");
    CaptionButton("TutorialButton", t, 0, -188, false, Say("チュートリアル", "Tutorial"), go,
                  "StartTutorial");
    options->m_RestoreButton =
        CaptionButton("RestoreButton", t, 300, -188, false, Say("復元", "Restore"), go, "OpenRestore");
    options->m_StartTutorialConfirmationGUI =
        BuildQuestion("StartTutorialConfirmationGUI", t,
                      Say("チュートリアルを最初から\n始めますか？", "Play the tutorial\nfrom the start?"), go,
                      "TouchYesButton", "TouchNoButton");

    // Not made with BuildQuestion, because this window has a text that changes and a third button,
    // and its presses go to its own StartRestoreGUI.
    eng::GameObject* restoreGo = Part("StartRestoreGUI", t, 0, 0, -2.0f);
    PlayerBlocker("Filter", restoreGo->transform(), -0.5f, true);
    eng::Transform* w =
        SpritePart("Window", restoreGo->transform(), 0, 0, -1.0f, kPlayerMenu, "window_panel")->transform();
    auto* restore = restoreGo->AddComponent<StartRestoreGUI>();
    restore->mRestoreText = FileLabel("Text", w, 0, 50, 24, false);
    restore->mYesButton =
        Button("YesButton", w, -110, -90, "button_yes_jp", {160, 88, 1}, restoreGo, "TouchRestoreYesButton");
    restore->mNoButton =
        Button("NoButton", w, 110, -90, "button_no_jp", {160, 88, 1}, restoreGo, "TouchRestoreNoButton");
    // Spans x -80 to 80 and so overlaps Yes (-190 to -30) and No (30 to 190). Either the pair or
    // this one should be active at a time, which is why the three are kept in fields.
    restore->mOkButton =
        Button("OKButton", w, 0, -90, "button_ok_jp", {160, 88, 1}, restoreGo, "TouchRestoreOkButton");
    restoreGo->SetActive(false);
    options->m_RestoreWindow = restoreGo;
    options->m_MainMenuGUI = menu ? menu->gameObject() : nullptr;
    go->SetActive(false);
    return options;
}

// --- the takeover ---

eng::GameObject* TakeoverPanel(const char* name, eng::Transform* parent, const std::string& title,
                               const std::string& note) {
    // One step of the takeover. The blocker and the frame belong to the parent and stay while
    // steps change, so a step holds just its title, an optional note and its own parts.
    eng::GameObject* panel = Part(name, parent, 0, 0, -0.1f);
    Label("Title", panel->transform(), 0, 236, 32, title);
    if (!note.empty()) Label("Note", panel->transform(), 0, 130, 22, note);
    panel->SetActive(false);
    return panel;
}

// Returns the label inside the box for the value to be written to. The heading ends 150 left of
// the box's centre: for a box at 80 that is -70.
eng::SpriteText* ValueBox(const char* name, eng::Transform* parent, float x, float y,
                          const std::string& head) {
    RightLabel("Head", parent, x - 150, y, 24)->set_text(head);
    eng::Transform* box = SpritePart(name, parent, x, y, -0.05f, kOption, "op_value_frame")->transform();
    return Label("Value", box, 0, 0, 30);
}

// A tap goes to `method` on `target`, not to the returned input, which holds the label and the
// character limit. The field covers x -130 to 170, and the heading ends 40 units before it.
DataTakeoverInput* InputBox(const char* name, eng::Transform* parent, float y, const std::string& head,
                            int chars, eng::GameObject* target, const char* method) {
    RightLabel("Head", parent, -170, y, 24)->set_text(head);
    eng::GameObject* field =
        Button(name, parent, 20, y, "op_input_field", {300, 72, 1}, target, method, kOption);
    auto* input = field->AddComponent<DataTakeoverInput>();
    eng::SpriteText* text = Label("Text", field->transform(), 0, 0, 30);
    text->set_color(eng::Color(0.1f, 0.15f, 0.25f, 1.0f));
    input->mLabel = text;
    input->mMaxChars = chars;
    return input;
}

// Makes each step as a hidden panel under one object and stores it in `gui`, whose handlers switch
// between them. No step is shown at the end, so opening the screen must also choose one. `menu`
// and `options` may be null.
DataTakeoverGUI* BuildTakeover(eng::Transform* root, MainMenuGUI* menu, OptionGUI* options) {
    eng::GameObject* go = Part("DataTakeoverGUI", root, 0, 0, -1.5f);
    eng::Transform* t = go->transform();
    auto* gui = go->AddComponent<DataTakeoverGUI>();
    PlayerBlocker("Blocker", t, 0.2f, false);
    SpritePart("Frame", t, 0, -15, 0, kPlayerMenu, "menu_panel");
    const std::string title = Say("データ引き継ぎ", "Data takeover");

    eng::GameObject* base =
        TakeoverPanel("DataTakeoverBase", t, title,
                      Say("別の端末へデータを移すことができます", "Move your game to another device"));
    eng::Transform* b = base->transform();
    Button("BackButton", b, -410, 215, "button_back_jp", {120, 88, 1}, go, "CloseDataTakeover");
    // The player's user ID, not to be confused with mDisplayId below, which shows the ID issued
    // together with the password.
    gui->mDisplayUserId = ValueBox("UserId", b, 80, 60, Say("ユーザーID", "User ID"));
    CaptionButton("IssueButton", b, -170, -70, true, Say("引き継ぎコードを発行", "Issue a code"), go,
                  "OpenDataTakeoverSave");
    CaptionButton("ReceiveButton", b, 170, -70, true, Say("コードを入力して受け取る", "Enter a code"), go,
                  "OpenDataTakeover");
    CaptionButton("GuideButton", b, 0, -180, false, Say("引き継ぎガイド", "Guide"), go,
                  "OpenDataTakeoverHelpURL");
    gui->m_DataTakeoverBase = base;

    eng::GameObject* save = TakeoverPanel("DataTakeoverSave", t, title,
                                          Say("この端末のデータを送り、IDとパスワードを発行します",
                                              "Send this device's game and get an ID and a password"));
    Button("BackButton", save->transform(), -410, 215, "button_back_jp", {120, 88, 1}, go,
           "BackDataTakeoverBase");
    CaptionButton("IssueButton", save->transform(), 0, -40, true, Say("発行する", "Issue"), go,
                  "OpenDataTakeoverSaveEnd");
    gui->m_DataTakeoverSave = save;

    eng::GameObject* issued = TakeoverPanel("DataTakeoverSaveEnd", t, title,
                                            Say("新しい端末でこのIDとパスワードを入力してください",
                                                "Type this ID and password on the new device"));
    eng::Transform* s = issued->transform();
    // Uses the same handler as the start panel's back button, where the issuing step before it has
    // a handler of its own for going back.
    Button("BackButton", s, -410, 215, "button_back_jp", {120, 88, 1}, go, "CloseDataTakeover");
    gui->mDisplayId = ValueBox("Id", s, 80, 60, "ID");
    gui->mDisplayPassword = ValueBox("Password", s, 80, -10, Say("パスワード", "Password"));
    Label("ConfirmNote", s, 0, -80, 20,
          Say("受け取りが済んだら確認してください", "Confirm once the new device has it"));
    CaptionButton("ConfirmButton", s, 0, -160, true, Say("引き継ぎを確認", "Confirm"), go,
                  "OpenConfirmation");
    gui->m_DataTakeoverSaveEnd = issued;

    eng::GameObject* receive =
        TakeoverPanel("DataTakeover", t, title,
                      Say("前の端末で発行したIDとパスワード", "The ID and password from the old device"));
    eng::Transform* r = receive->transform();
    Button("BackButton", r, -410, 215, "button_back_jp", {120, 88, 1}, go, "BackDataTakeover");
    // The limits differ: eight characters for the ID here, four for the password below.
    gui->mInputId = InputBox("InputId", r, 60, "ID", 8, go, "OpenEditID");
    gui->mInputPassword =
        InputBox("InputPassword", r, -30, Say("パスワード", "Password"), 4, go, "OpenEditPassword");
    CaptionButton("CheckButton", r, 0, -150, false, Say("受け取る", "Receive"), go, "CheckID");
    gui->m_DataTakeover = receive;

    // Describes a closing message. `slot` points to the field of `gui` that receives the panel,
    // and `method` is what its OK button calls.
    struct Result {
        const char* name;
        std::string text;
        const char* method;
        eng::Ref<eng::GameObject>* slot;
    };
    const Result results[] = {
        {"DataTakeoverError",
         Say("受け取れませんでした\nIDとパスワードを確かめてください",
             "The data could not be received.\nCheck the ID and password."),
         "BackDataTakeoverError", &gui->m_DataTakeoverError},
        {"DataTakeoverEnd", Say("引き継ぎが完了しました", "Your game has arrived on this device."),
         "ReturnMainmenu2", &gui->m_DataTakeoverEnd},
        {"DataTakeoverEndBase",
         Say("引き継ぎが完了しました\nこの端末は新しいデータで始まります",
             "The takeover is complete.\nThis device starts a new game."),
         "ReturnMainMenu", &gui->m_DataTakeoverEndBase},
    };
    for (const Result& res : results) {
        // The empty note leaves out the small line under the title; the message goes in the middle
        // in larger type instead.
        eng::GameObject* panel = TakeoverPanel(res.name, t, title, "");
        Label("Text", panel->transform(), 0, 40, 26, res.text);
        Button("OKButton", panel->transform(), 0, -120, "button_ok_jp", {160, 88, 1}, go, res.method);
        *res.slot = panel;
    }

    eng::GameObject* confirm = Part("ConfirmationGUI", t, 0, 0, -2.0f);
    // The filter hangs from the screen and not from the confirmation, so hiding one does not hide
    // the other and both must be switched. At -1.5 it covers the steps at -0.1 but stays behind
    // the confirmation at -2.
    eng::GameObject* filter = PlayerBlocker("Filter", t, -1.5f, true);
    filter->SetActive(false);
    gui->mFilter = filter->GetComponent<eng::Sprite>();
    eng::Transform* w =
        SpritePart("Window", confirm->transform(), 0, 0, -1.0f, kPlayerMenu, "window_panel")->transform();
    gui->m_ConfirmationText = FileLabel("Text", w, 0, 50, 24, false);
    // As in the restore window, OK overlaps both Yes and No, so the buttons are kept in fields to
    // be shown as a pair or alone.
    gui->m_YesButton = Button("YesButton", w, -110, -90, "button_yes_jp", {160, 88, 1}, go, "TouchYesButton");
    gui->m_NoButton = Button("NoButton", w, 110, -90, "button_no_jp", {160, 88, 1}, go, "TouchNoButton");
    gui->m_OkButton = Button("OKButton", w, 0, -90, "button_ok_jp", {160, 88, 1}, go, "TouchOkButton");
    confirm->SetActive(false);
    gui->m_ConfirmationGUI = confirm;
    gui->m_OptionGUI = options ? options->gameObject() : nullptr;
    gui->m_MainMenuGUI = menu ? menu->gameObject() : nullptr;
    go->SetActive(false);
    return gui;
}

}  // namespace

ProfileGUI* BuildProfileScreen(eng::Transform* root) {
    // A second call for the same root returns the card already there, so callers need not know who
    // built it first. A child of that name without a ProfileGUI does not count, and a new card is
    // made.
    if (eng::Transform* built = root->Find("ProfileGUI"))
        if (auto* profile = built->gameObject()->GetComponent<ProfileGUI>()) return profile;
    // The depth of -5 puts the card in front of the options at -1 and the takeover at -1.5.
    eng::GameObject* go = Part("ProfileGUI", root, 0, 0, -5.0f);
    // Made first, so that the name field's typing shows over the card's name refresh.
    auto* profile = go->AddComponent<ProfileGUI>();
    eng::Transform* t = go->transform();
    PlayerBlocker("Blocker", t, 0.2f, false);
    // A second, dark blocker just in front of the clear one and still behind the frame. It starts
    // off, so the card dims its background only when mBackRectangle is switched on.
    eng::GameObject* back = PlayerBlocker("BackRectangle", t, 0.1f, true);
    back->SetActive(false);
    profile->mBackRectangle = back;
    SpritePart("Frame", t, 0, -15, 0, kPlayerMenu, "menu_panel");
    Label("Title", t, 0, 236, 32, Say("プロフィール", "Profile"));
    Button("BackButton", t, -410, 215, "button_back_jp", {120, 88, 1}, go, "closeProfileGUI");
    // Holds the player's data apart from the frame, title and back button, so the data can be
    // hidden while the card stays open and can still be closed.
    eng::GameObject* content = Part("Content", t, 0, 0, -0.05f);
    profile->mContent = content;
    BuildProfileName(profile, content->transform());
    BuildProfileRecords(profile, content->transform());
    BuildProfileTrophies(profile, content->transform());
    go->SetActive(false);
    return profile;
}

void InstallProfileScreen(LeaderBoardGUI* board, ProfileGUI* profile) {
    // The callback can outlive the card, so it captures a Ref and tests it on each call; with no
    // card a tap does nothing.
    eng::Ref<ProfileGUI> profileRef = profile;
    board->openProfileCard = [profileRef](LeaderBoardGUI& opener, int index,
                                          LeaderBoardGUI::OpenProfileNum from) {
        ProfileGUI* p = profileRef.Get();
        if (!p) return;
        // The profile boards list profile records (all-time or weekly); the others fetch the
        // tapped one; the own row opens the own card.
        switch (LeaderBoardGUI::CardSourceOf(index, from)) {
            // Passes OwnIndex whatever row was tapped. The fetched case uses the same method with
            // the tapped index, so the index is what tells the two apart.
            case LeaderBoardGUI::CardSource::Own:
                p->openOwnProfileGUI(ProfileGUI::OwnIndex, from);
                break;
            case LeaderBoardGUI::CardSource::Listed:
                p->openProfileGUI(index, from);
                break;
            case LeaderBoardGUI::CardSource::ListedWeekly:
                p->openProfileExpWeeklyGUI(index, from);
                break;
            case LeaderBoardGUI::CardSource::Fetched:
                p->openOwnProfileGUI(index, from);
                break;
        }
        // Set anew on each opening, so closing returns to the board that opened the card last,
        // even if several boards share it. If that board is gone by then, the callback does
        // nothing.
        eng::Ref<LeaderBoardGUI> back = &opener;
        p->mCloseProfile = [back] {
            if (LeaderBoardGUI* b = back.Get()) b->CloseProfile();
        };
    };
}

// `manager` and `menu` may each be null, and then their links are left out; `root` must exist.
void BuildPlayerScreens(eng::Transform* root, GameGUIManager* manager, MainMenuGUI* menu) {
    // This may be a card built earlier for the same root, in which case its menu link is
    // overwritten here.
    ProfileGUI* profile = BuildProfileScreen(root);
    profile->m_MainMenuGUI = menu ? menu->gameObject() : nullptr;
    OptionGUI* options = BuildOptions(root, menu);
    DataTakeoverGUI* takeover = BuildTakeover(root, menu, options);
    // Closes the circle between the two screens: the takeover got the options when it was built,
    // and the options can get the takeover only now.
    options->m_DataTakeoverGUI = takeover->gameObject();
    if (menu) {
        menu->m_ProfileGUI = profile->gameObject();
        menu->m_OptionGUI = options->gameObject();
    }
    if (manager) {
        manager->mOptionGUI = options->gameObject();
        // This receives the whole takeover screen, while the next field receives a single step of
        // it, the panel with the issued ID and password.
        manager->mDataTakeoverBase = takeover->gameObject();
        manager->mDataTakeoverSaveEnd = takeover->m_DataTakeoverSaveEnd;
    }
}

}  // namespace tarn
