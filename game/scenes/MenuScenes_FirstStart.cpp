/*
 * Builds the setup a new player goes through from the title, and the separate back-key window.
 * BuildFirstStartSetup makes a boat with an angler, then the dressing screen with its face and
 * clothes lists and category menu, then the name walk-through beside it, and last gives the title
 * the objects it needs. The angler, the camera and the one PlayerManager are shared by these
 * screens, so they are made or found before the parts that copy their pointers. Almost everything
 * starts inactive, and buttons work by sending a method name to an object that carries the
 * matching component.
 */
#include "game/scenes/MenuScenes_FirstStart.h"

#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelAsset.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/menus/BackKeyWindowGUI.h"
#include "game/menus/FirstStartDressListGUI.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/menus/FirstStartShopMenuGUI.h"
#include "game/menus/MenuParts.h"
#include "game/menus/NameEditGUI.h"
#include "game/menus/PopUp.h"
#include "game/menus/TextInput.h"
#include "game/menus/TitleGameGUI.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/StageParent.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kAccount = "Account";
constexpr const char* kFirstStartBodyController = "Anim/Angler/tarn3_pl";

// The stem ends in an underscore, so button_ok_ becomes button_ok_jp or button_ok_en. The language
// is read when the piece is built, so a later change does not reach sprites already made.
std::string LangSprite(const char* stem) {
    return std::string(stem) + (LanguageManager::Instance().IsJapanese() ? "jp" : "en");
}

// A sprite of the account collection that sends `method` to `target` when pressed.
eng::GameObject* AccountButton(const char* name, eng::Transform* parent, float x, float y,
                               const std::string& sprite, eng::Vector3 size, eng::GameObject* target,
                               const char* method) {
    return MenuParts::Button(name, parent, x, y, sprite, size, target, method, kAccount);
}

// A full-screen area that blocks what is behind it; with a method it is a button of its own.
eng::GameObject* SetupFilter(const char* name, eng::Transform* parent, float z, bool dark,
                             eng::GameObject* target = nullptr, const char* method = nullptr) {
    eng::GameObject* go = SpritePart(name, parent, 0, 0, z, MenuParts::Collection,
                                     dark ? "screen_filter" : "screen_filter_clear")
                              ->gameObject();
    // With a target the area is a button and reports the touch; without one it just blocks. The
    // button's collider is far larger than the layout, so it reaches past the edges of wide or
    // tall screens.
    if (target) {
        go->AddComponent<eng::BoxCollider>()->set_size({100000.0f, 100000.0f, 0.2f});
        go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
    } else {
        go->AddComponent<TouchBlocker>();
    }
    return go;
}

// A label whose text comes from a text file of the game language.
AutoTextSetter* TextLabel(const char* name, eng::Transform* parent, float x, float y, float size,
                          const std::string& file) {
    eng::SpriteText* label = Label(name, parent, x, y, size);
    auto* setter = label->gameObject()->AddComponent<AutoTextSetter>();
    // An empty name leaves the label blank, for texts whose file is chosen later through the
    // setter that is returned.
    if (!file.empty()) setter->setTextFileName(file, 0);
    return setter;
}

// The boat and the angler on it, dressed by the angler manager; hidden with the setup.
struct SetupRig {
    // The angler is a child of the boat, so switching the boat off hides both, while the
    // PlayerManager is an object of its own and stays active. The pointers are plain ones and
    // nothing here frees them.
    eng::GameObject* boat = nullptr;
    eng::GameObject* angler = nullptr;
    PlayerManager* players = nullptr;
};

SetupRig BuildRig() {
    SetupRig rig;
    rig.boat = eng::GameObject::Create("FirstStartBoat");
    // If the boat model cannot be loaded the boat stays an empty object, and the rest of the rig
    // is still built.
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::BoatModel))
        model->Instantiate(rig.boat->transform());
    rig.angler = eng::GameObject::Create("FirstStartAngler", rig.boat->transform());
    rig.players = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    // Without the body model the angler object exists, but the manager gets no body or animator
    // from here.
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::BodyModel)) {
        eng::GameObject* body = model->Instantiate(rig.angler->transform());
        rig.players->m_PlayerBodyTrans = body->transform();
        rig.players->m_BodyAnimator = body->GetComponent<eng::Animator>();
        if (eng::Animator* animator = rig.players->BodyAnimator())
            animator->set_runtimeAnimatorController(
                eng::AnimatorController::LoadController(kFirstStartBodyController));
    }
    rig.boat->SetActive(false);
    return rig;
}

// One builder serves both lists; `kind` picks the name, title and sprites. The manager and the
// angler manager are stored on the list, so they must exist before it.
FirstStartDressListGUI* BuildDressList(eng::Transform* parent, FirstStartDressListGUI::Kind kind,
                                       FirstStartShopGUIManager* manager, PlayerManager* players) {
    const bool face = kind == FirstStartDressListGUI::Kind::Face;
    eng::GameObject* panel = Part(face ? "FaceList" : "ClothesList", parent, 255, 0, -0.2f);
    SpritePart("Frame", panel->transform(), 0, 0, 0, kAccount, "firststart_list_panel");
    Label("Title", panel->transform(), 0, 212, 26,
          face ? Say("顔をえらぶ", "Choose a face") : Say("服をえらぶ", "Choose clothes"));
    auto* list = panel->AddComponent<FirstStartDressListGUI>();
    list->mKind = kind;
    list->mManager = manager;
    list->mPlayerManager = players;
    // The items hang on one content object, so the grid can move as a whole. Its name matters: the
    // setup looks it up with Find("Content") to fill m_ScrollBar.
    eng::GameObject* content = Part("Content", panel->transform(), 0, 0, -0.1f);
    list->mContent = content->transform();
    // Four to a row. Item 6 is column 2 and row 1, so x = -129 + 172 = 43 and y = 140 - 80 = 60.
    for (int i = 0; i < FirstStartDressListGUI::ItemNum; ++i) {
        const float x = -129.0f + 86.0f * float(i % 4);
        const float y = 140.0f - 80.0f * float(i / 4);
        char sprite[32];
        // The number has at least two digits, so item 7 of the face list asks for face_icon07. The
        // buffer of 32 fits either name, and snprintf would cut a longer one instead of writing
        // past it.
        std::snprintf(sprite, sizeof sprite, face ? "face_icon%02d" : "clothes_icon%02d", i);
        eng::GameObject* item =
            SpritePart("Item", content->transform(), x, y, -0.1f, kAccount, sprite)->gameObject();
        item->AddComponent<eng::BoxCollider>()->set_size({80, 76, 1});
        auto* use = item->AddComponent<FirstStartDressItem>();
        use->mList = list;
        use->mIndex = i;
        item->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, item,
                                                           "TouchUse");
        eng::GameObject* mark =
            SpritePart("Equipped", item->transform(), 26, 26, -0.1f, kAccount, "icon_equipped")->gameObject();
        mark->SetActive(false);
        list->mEquipMark[size_t(i)] = mark;
    }
    panel->SetActive(false);
    return list;
}

// The name window: the field, a hint and OK; its error pop-up above it.
void BuildNameWindow(eng::Transform* parent, NameEditGUI* walk) {
    eng::GameObject* window =
        SpritePart("NameEditWindow", parent, 0, 40, -1.0f, MenuParts::Collection, "window_panel")
            ->gameObject();
    Label("Title", window->transform(), 0, 110, 28, Say("名前を入力してね", "Enter your name"));
    eng::GameObject* field =
        SpritePart("NameField", window->transform(), 0, 30, -0.1f, kAccount, "name_field")->gameObject();
    // TextInput sits on the field itself, which is also the button, so a touch on the field sends
    // DispKeyboard straight to it. The label under it is handed over as the name's text.
    auto* input = field->AddComponent<TextInput>();
    eng::SpriteText* name = Label("Name", field->transform(), 0, 0, 30);
    name->set_color(eng::Color(0.1f, 0.15f, 0.25f, 1.0f));
    input->nameText = name;
    field->AddComponent<eng::BoxCollider>()->set_size({380, 72, 1});
    field->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, field,
                                                        "DispKeyboard");
    Label("Hint", window->transform(), 0, -30, 18,
          Say("英数字で2〜10文字 (タッチして入力、Enterで決定)",
              "2 to 10 letters or digits (touch to type, Enter to confirm)"));
    Button("NameOKButton", window->transform(), 0, -105, LangSprite("button_ok_"), {160, 88, 1},
           walk->gameObject(), "TouchOkButton");
    // One text file per kind of rejected name; the pop-up's label below starts blank because the
    // kind of error is not known while building.
    input->lengthErrorTextFileName = "firststart/name_error_length";
    input->spaceErrorTextFileName = "firststart/name_error_space";
    input->halfKatakanaErrorTextFileName = "firststart/name_error_kana";
    input->nGWordErrorTextFileName = "firststart/name_error_ngword";

    // The pop-up is a sibling of the name window and not its child. At z -3 it stands in front of
    // the window at -1, and its dark filter covers the window's OK button while it is open.
    eng::GameObject* popGo = Part("NameErrorPopUp", parent, 0, 0, -3.0f);
    SetupFilter("Filter", popGo->transform(), -0.5f, true);
    eng::Transform* popWindow =
        SpritePart("Window", popGo->transform(), 0, 0, -1.0f, MenuParts::Collection, "window_panel")
            ->transform();
    input->autoTextSetter = TextLabel("Text", popWindow, 0, 40, 26, "");
    auto* popUp = popGo->AddComponent<PopUp>();
    Button("NameErrorOKButton", popWindow, 0, -100, LangSprite("button_ok_"), {160, 88, 1}, popGo, "Close");
    popGo->SetActive(false);
    input->errorPopUp = popUp;
    walk->mNameEditWindow = window;
    window->SetActive(false);
}

}  // namespace

void BuildFirstStartSetup(eng::Transform* root, eng::GameObject* prompt, TitleGameGUI* title) {
    // The rig comes first because the setup, the lists and the walk-through all take pointers from
    // it.
    SetupRig rig = BuildRig();
    eng::GameObject* setup = Part("FirstStartShopGUIManager", root, 0, 0, -2);
    auto* manager = setup->AddComponent<FirstStartShopGUIManager>();
    auto* poses = setup->AddComponent<SettingMenuTransTbl>();
    manager->m_SettingMenuTransTbl = poses;
    // The backdrop's camera is the one the poses move.
    if (StageParent* stage = StageParent::Find(); stage && stage->mCamera) {
        // With no stage, or no camera on it, both fields stay as they were. The walk-through later
        // copies m_MainCamera as it is, so this must run before that copy.
        manager->m_MainCamera = stage->mCamera;
        manager->m_Main3DCamera = stage->mCamera->GetComponent<eng::Camera>();
    }
    manager->m_Boat = rig.boat;
    manager->m_Player = rig.angler;
    manager->m_PlayerManager = rig.players;
    // The setup's own touch area: nothing of the title behind it takes a touch.
    SetupFilter("Blocker", setup->transform(), 0.1f, false);

    eng::Transform* t = setup->transform();
    eng::GameObject* fast = Part("FastText", t, 0, 0, -0.5f);
    SetupFilter("Filter", fast->transform(), 0, false, setup, "FastTextFilterTouch");
    SpritePart("Window", fast->transform(), 0, -185, -0.1f, kAccount, "firststart_text_window");
    TextLabel("Text", fast->transform(), 0, -185, 24, "firststart/fast_text");
    fast->SetActive(false);
    manager->m_FastText = fast;

    // Index 0 is the face list and 1 the clothes list. The menu's icons, IconName and the
    // OpenShopCategory0 and OpenShopCategory1 messages use the same order, so change them
    // together.
    manager->m_ShopCategory[0] =
        BuildDressList(t, FirstStartDressListGUI::Kind::Face, manager, rig.players)->gameObject();
    manager->m_ShopCategory[1] =
        BuildDressList(t, FirstStartDressListGUI::Kind::Clothes, manager, rig.players)->gameObject();
    for (size_t i = 0; i < 2; ++i)
        manager->m_ScrollBar[i] = manager->m_ShopCategory[i]->transform()->Find("Content");
    manager->mFacePurchaseGUI = manager->m_ShopCategory[0];

    // The category menu on the left, with the coins.
    eng::GameObject* menuGo = Part("FirstStartShopMenuGUI", t, 0, 0, -0.3f);
    auto* menu = menuGo->AddComponent<FirstStartShopMenuGUI>();
    // Icon 0 stands at y 110 and icon 1 at -10. Both start with the off picture, and their sprites
    // are kept so that the menu can change it.
    for (size_t i = 0; i < 2; ++i) {
        const float y = 110.0f - 120.0f * float(i);
        eng::GameObject* icon =
            AccountButton(i == 0 ? "FaceCategory" : "ClothesCategory", menuGo->transform(), -390, y,
                          std::string(FirstStartShopMenuGUI::IconName[i]) + "off", {120, 96, 1}, setup,
                          i == 0 ? "OpenShopCategory0" : "OpenShopCategory1");
        Label("Label", icon->transform(), 0, 0, 26, i == 0 ? Say("顔", "Face") : Say("服", "Clothes"));
        menu->m_CategoryIcon[i] = icon->GetComponent<eng::Sprite>();
    }
    Button("SetupOKButton", menuGo->transform(), -390, -190, LangSprite("button_ok_"), {160, 88, 1}, menuGo,
           "TouchOkButton");
    SpritePart("CoinPanel", menuGo->transform(), -340, 235, 0, MenuParts::Collection, "menu_coin_panel");
    SpritePart("CoinIcon", menuGo->transform(), -425, 235, -0.1f, MenuParts::Collection, "menu_icon_coin")
        ->transform()
        ->set_localScale({0.7f, 0.7f, 1});
    menu->mCoinText = Label("Coin", menuGo->transform(), -245, 235, 26);
    menu->mCoinText->set_anchor(eng::TextAnchor::MiddleRight);
    menu->mGameGUI = setup;
    menuGo->SetActive(false);
    manager->mShopMenuGUI = menu;

    // The walk-through, beside the setup screen (which it replaces).
    eng::GameObject* walkGo = Part("NameEditGUI", root, 0, 0, -2);
    auto* walk = walkGo->AddComponent<NameEditGUI>();
    eng::GameObject* textWindow = Part("TextWindow", walkGo->transform(), 0, 0, -0.2f);
    SpritePart("Window", textWindow->transform(), 0, -185, 0, kAccount, "firststart_text_window");
    walk->mText = TextLabel("Text", textWindow->transform(), 0, -185, 24, "firststart/setting_text00");
    walk->mTextWindow = textWindow;
    // Its z of -0.5 lies between the text window at -0.2 and the name window at -1. A touch on the
    // text reaches the filter, while the name window in front keeps its own touches.
    walk->mFilter = SetupFilter("Filter", walkGo->transform(), -0.5f, false, walkGo, "TouchFilter");
    BuildNameWindow(walkGo->transform(), walk);
    walk->mMainCamera = manager->m_MainCamera;
    walk->m_Player = rig.angler;
    walk->mTitleTutorialGUI = prompt;
    walk->mSetupManager = manager;
    walkGo->SetActive(false);
    menu->mNameEditGUI = walkGo;

    setup->SetActive(false);
    title->mGameGUI = setup;
    title->mShopMenuGUI = menuGo;
    title->mFacePurchaseGUI = manager->mFacePurchaseGUI;
}

void BuildBackKeyWindow() {
    // The window has a root of its own with no parent, so hiding another screen does not hide it.
    eng::GameObject* root = MenuParts::ScaledRoot("BackKeyWindowRoot", nullptr, -9);
    eng::GameObject* go = Part("BackKeyWindowGUI", root->transform(), 0, 0, 0);
    auto* back = go->AddComponent<BackKeyWindowGUI>();
    eng::GameObject* filter = SetupFilter("Filter", go->transform(), -0.5f, true);
    filter->SetActive(false);
    back->mFilter = filter;

    // Makes one hidden window panel; an empty title makes no label. It captures by reference and
    // is used just inside this function, while `go` is in scope.
    auto window = [&](const char* name, const std::string& title) {
        eng::GameObject* w =
            SpritePart(name, go->transform(), 0, 0, -1.0f, MenuParts::Collection, "window_panel")
                ->gameObject();
        if (!title.empty()) Label("Title", w->transform(), 0, 100, 28, title);
        w->SetActive(false);
        return w;
    };
    eng::GameObject* menuWindow = window("MenuWindow", Say("メニュー", "Menu"));
    // Buttons on each window message `go`, where BackKeyWindowGUI sits, so one component answers
    // for all three windows.
    AccountButton("BackKeyQuitAppButton", menuWindow->transform(), 0, 20, LangSprite("button_app_quit_"),
                  {240, 88, 1}, go, "touchQuitAppButton");
    AccountButton("BackKeyReturnButton", menuWindow->transform(), 0, -90, LangSprite("button_return_"),
                  {240, 88, 1}, go, "touchReturnButton");
    back->mGUI = menuWindow;

    eng::GameObject* gameWindow = window("GameNowWindow", Say("メニュー", "Menu"));
    back->m_QuitButton = AccountButton("BackKeyQuitButton", gameWindow->transform(), 0, 20,
                                       LangSprite("button_fishing_end_"), {240, 88, 1}, go, "touchQuitButton")
                             ->GetComponent<eng::Sprite>();
    AccountButton("BackKeyReturnGameNowButton", gameWindow->transform(), 0, -90, LangSprite("button_return_"),
                  {240, 88, 1}, go, "touchReturnButtonGameNow");
    back->mGameNowGUI = gameWindow;

    eng::GameObject* confirm = window("QuitWindow", "");
    // Untitled and blank: the one yes or no window can serve whichever question is set through
    // mText.
    back->mText = TextLabel("Text", confirm->transform(), 0, 60, 26, "");
    Button("BackKeyYesButton", confirm->transform(), -110, -80, LangSprite("button_yes_"), {160, 88, 1}, go,
           "touchYesButton");
    AccountButton("BackKeyNoButton", confirm->transform(), 110, -80, LangSprite("button_no_"), {160, 88, 1},
                  go, "touchNoButton");
    back->mQuitWindowGUI = confirm;
}

}  // namespace tarn
