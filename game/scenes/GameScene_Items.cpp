// The outing's items: the item manager with its table, the item buttons of the boat and casting
// panels, the item window with its ten items, the use, kind choice, confirmation and purchase
// windows, the row of active-item icons and the end-of-effect banner. Laid out on the 960 x 540
// design screen from its middle, each window scaled to the screen as a whole.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/fish/FishManager.h"
#include "game/hud/BoatMoveGUI.h"
#include "game/hud/CastingGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/ItemEffectEndMovement.h"
#include "game/hud/ItemIconGUI.h"
#include "game/hud/TimeManage.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/MenuParts.h"
#include "game/scenes/GameScene.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/screen/TouchBlocker.h"
#include "game/shop/AppealBoosterGUI.h"
#include "game/shop/ItemIconSelect.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemUse.h"
#include "game/shop/ItemWindowGUI.h"
#include "game/shop/ItemWindowParts.h"
#include "game/shop/PurchaseWindowGUI.h"
#include "game/shop/UseItemConfirmationWindow.h"
#include "game/shop/UseItemWindowGUI.h"

namespace tarn {

namespace {

constexpr const char* kItemsAtlas = "Hud";
// In front of the HUD: the item window, its small windows over it, the coin shortage over all.
constexpr float kItemWindowZ = -12.0f, kItemDialogZ = -16.0f;
// The panels' item button, above the stand-up and sit-down toggle (fractions of the screen).
constexpr eng::Vector2 kItemButtonAt{0.88f, 0.6f};
constexpr float kItemButtonScale = 0.8f;
// The item window's grid: five items a row, two rows.
constexpr float kItemCellX = 165.0f, kItemRowY[2] = {88.0f, -88.0f};
constexpr float kItemFrameScale = 0.9f;
// The menus' item icons (56 px) at the size of the windows' 96 px icons.
constexpr float kMenuIconScale = 1.7f;
// The banner's place on screen, and where it waits above the screen's top edge.
constexpr eng::Vector2 kBannerShown{0.0f, 150.0f}, kBannerHidden{0.0f, 340.0f};

const eng::Color kItemYellow(1.0f, 0.92f, 0.016f, 1.0f);

float ItemsScale() {
    const eng::Vector2 s = Utility::GetResolutionScale();
    return s.x < s.y ? s.x : s.y;
}

eng::GameObject* ItemsPart(const std::string& name, eng::Transform* parent, float x, float y,
                           float z = -0.1f) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->set_localPosition({x, y, z});
    return go;
}

eng::Sprite* ItemsSprite(const std::string& name, eng::Transform* parent, float x, float y,
                         const std::string& sprite, float scale = 1.0f) {
    eng::GameObject* go = ItemsPart(name, parent, x, y);
    // The items' large icons and the close button are the menus' pictures, the use and cancel
    // buttons the shop's; the rest the HUD's.
    const auto hudSet = eng::SpriteCollection::Load(kItemsAtlas);
    const auto shopSet = eng::SpriteCollection::Load("Shop");
    const bool menu = !(hudSet && hudSet->GetSpriteIdByName(sprite) >= 0);
    const bool shop = menu && shopSet && shopSet->GetSpriteIdByName(sprite) >= 0;
    auto* s = go->AddComponent<eng::Sprite>(shop ? "Shop" : menu ? "Menu" : kItemsAtlas, sprite);
    if (menu && sprite.rfind("item_icon", 0) == 0) {
        // Drawn larger through the sprite itself: the window sets the icon's object to scale 1.
        s->set_scale({kMenuIconScale * scale, kMenuIconScale * scale, 1.0f});
    } else {
        go->transform()->set_localScale({scale, scale, 1.0f});
    }
    return s;
}

eng::SpriteText* ItemsLabel(const std::string& name, eng::Transform* parent, float x, float y, float size,
                            const eng::Color& colour = eng::Color::white()) {
    eng::GameObject* go = ItemsPart(name, parent, x, y, -0.2f);
    auto* text = go->AddComponent<eng::SpriteText>();
    text->set_fontSize(size);
    text->set_color(colour);
    return text;
}

AutoTextSetter* ItemsTextFile(const std::string& name, eng::Transform* parent, float x, float y, float size) {
    eng::SpriteText* text = ItemsLabel(name, parent, x, y, size);
    return text->gameObject()->AddComponent<AutoTextSetter>();
}

// A button whose box is its picture's; a completed press calls method on target by name.
eng::Sprite* ItemsButton(const std::string& name, eng::Transform* parent, float x, float y,
                         const std::string& sprite, eng::GameObject* target, const char* method,
                         float scale = 1.0f) {
    eng::Sprite* s = ItemsSprite(name, parent, x, y, sprite, scale);
    eng::Vector3 box = s->GetUntrimmedBounds().size;
    box.z = 1.0f;
    s->gameObject()->AddComponent<eng::BoxCollider>()->set_size(box);
    s->gameObject()->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target,
                                                                  method);
    return s;
}

// A window root in the middle of the screen at depth z, scaled to the screen, with a filter over
// the whole screen behind it that keeps the taps from the HUD below.
eng::GameObject* ItemsWindowRoot(const std::string& name, eng::Transform* parent, float z,
                                 const char* frame) {
    eng::GameObject* go = ItemsPart(name, parent, 0.0f, 0.0f, z);
    const float k = ItemsScale();
    go->transform()->set_localScale({k, k, 1.0f});
    eng::Sprite* filter = ItemsSprite("Filter", go->transform(), 0, 0, "tu_filter");
    filter->transform()->set_localPosition({0, 0, 0.5f});
    filter->transform()->set_localScale({1100.0f / 64.0f, 640.0f / 64.0f, 1.0f});
    filter->gameObject()->AddComponent<TouchBlocker>();
    ItemsSprite("Frame", go->transform(), 0, 0, frame);
    go->SetActive(false);
    return go;
}

template <class T>
T* ItemsPanel(InGameGUIManager* hud) {
    for (const auto& ref : hud->guiArray)
        if (GUIBase* gui = ref.Get())
            if (T* found = gui->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// The panels' item button at its fraction of the screen, in the panel's own root.
eng::GameObject* ItemsPanelButton(GUIBase* panel, eng::GameObject* target, const char* method) {
    eng::GameObject* gui = panel ? panel->GUI.Get() : nullptr;
    eng::SpriteCamera* camera = eng::SpriteCamera::Main();
    if (!gui || !camera) return nullptr;
    const eng::Vector2 view = camera->viewSize();
    const eng::Vector3 c = camera->transform()->position();
    eng::GameObject* go = eng::GameObject::Create("ItemButton", gui->transform());
    go->transform()->set_position(
        {c.x + (kItemButtonAt.x - 0.5f) * view.x, c.y + (kItemButtonAt.y - 0.5f) * view.y, 0.0f});
    const float k = ItemsScale() * kItemButtonScale;
    go->transform()->set_localScale({k, k, 1.0f});
    go->AddComponent<eng::Sprite>(kItemsAtlas, "button_item");
    go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
    return go;
}

// A part of a panel's root by name (found while the panel is closed too).
eng::GameObject* ItemsChild(GUIBase* panel, const char* name) {
    eng::GameObject* gui = panel ? panel->GUI.Get() : nullptr;
    eng::Transform* t = gui ? gui->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The course map's marks of the big-fish searcher: ten fish icons over the map, hidden until the
// searcher places them.
void BuildSearcherMarks() {
    FishManager* fish = FishManager::Find();
    eng::GameObject* sprite = fish ? fish->m_MiniMapSprite.Get() : nullptr;
    eng::Transform* mapAt = sprite ? sprite->transform()->parent() : nullptr;
    eng::GameObject* map = mapAt ? mapAt->gameObject() : nullptr;
    if (!map || !fish) {
        eng::Log::Error("GameScene: no course map or fish manager; the big-fish searcher marks nothing");
        return;
    }
    for (size_t i = 0; i < fish->m_MoreBigSizeIcon.size(); ++i) {
        if (fish->m_MoreBigSizeIcon[i]) continue;
        eng::Sprite* mark = ItemsSprite("SearcherMark" + std::to_string(i), map->transform(), 0, 0,
                                        "icon_fishanime_big", 0.3f);
        mark->transform()->set_localPosition({0, 0, -0.15f});
        mark->gameObject()->SetActive(false);
        fish->m_MoreBigSizeIcon[i] = mark->gameObject();
    }
}

struct ItemDialogParts {
    eng::GameObject* root;
    eng::Sprite* icon;
    AutoTextSetter *name, *description;
    eng::SpriteText* stock;
};

// The small dialogs' shared face: the icon on the left with the stock below it, the name and the
// description on the right.
ItemDialogParts ItemsDialog(const std::string& name, eng::Transform* parent) {
    eng::GameObject* go = ItemsWindowRoot(name, parent, kItemDialogZ, "g_item_dialog");
    eng::Transform* t = go->transform();
    return {go, ItemsSprite("Icon", t, -180, 40, "item_icon00"), ItemsTextFile("Name", t, 70, 110, 30),
            ItemsTextFile("Description", t, 70, 40, 18), ItemsLabel("Stock", t, -180, -35, 26)};
}

// The use dialog and the confirmation: the same face, a confirm button and the cancel button.
template <class Dialog>
Dialog* BuildUseDialog(const char* name, eng::Transform* parent, const char* okName,
                       const std::string& okSprite, float okScale) {
    ItemDialogParts d = ItemsDialog(name, parent);
    auto* w = d.root->AddComponent<Dialog>();
    w->m_ItemIcon = d.icon;
    w->m_ItemName = d.name;
    w->m_ItemDescription = d.description;
    w->m_PossessionNum = d.stock;
    w->m_UseButton =
        ItemsButton(okName, d.root->transform(), -110, -110, okSprite, d.root, "PressUseItemButton", okScale);
    ItemsButton("CancelButton", d.root->transform(), 110, -110,
                ItemWindowParts::LanguageSprite("button_cancel"), d.root, "CloseItemUseWindow", 0.8f);
    return w;
}

AppealBoosterGUI* BuildBooster(eng::Transform* parent) {
    eng::GameObject* go = ItemsWindowRoot("AppealBoosterWindow", parent, kItemDialogZ, "g_item_window");
    eng::Transform* t = go->transform();
    auto* w = go->AddComponent<AppealBoosterGUI>();
    w->m_Icon = ItemsSprite("Icon", t, -370, 170, "item_icon00", 0.8f);
    w->m_ItemNameText = ItemsTextFile("Name", t, -100, 190, 28);
    w->m_ItemDescriptionText = ItemsTextFile("Description", t, -100, 150, 20);
    w->m_ItemPossessionNumText = ItemsLabel("Stock", t, -280, 150, 24);
    eng::GameObject* icons = ItemsPart("FishIcon", t, 0, 0);
    for (int k = 0; k < ItemUse::AimKindNum; ++k) {
        const float x = -315.0f + 210.0f * float(k % 4), y = 70.0f - 100.0f * float(k / 4);
        eng::Sprite* b = ItemsButton("Button_" + Utility::TwoDigits(k), icons->transform(), x, y,
                                     "button_fish_a", nullptr, "SelectAppealBoosterFish", 0.95f);
        auto* select = b->gameObject()->AddComponent<AppealBoosterFishSelect>();
        select->mAppealBoosterFishSelectIndex = k;
        select->m_AppealBoosterGUI = w;
        b->GetComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, b->gameObject(),
                                                        "SelectAppealBoosterFish");
        ItemsSprite("Fish", b->transform(), -52, 8, ItemWindowParts::FishIcon(k), 0.7f);
        w->m_FishNameText.push_back(ItemsTextFile("FishName", b->transform(), 0, -30, 16));
    }
    ItemsButton("CancelButton", t, 0, -200, ItemWindowParts::LanguageSprite("button_cancel"), go,
                "CloseAppealBoosterWindow", 0.7f);
    return w;
}

PurchaseWindowGUI* BuildPurchase(eng::Transform* parent, ItemInfoTbl* table, TimeManage* clock) {
    ItemDialogParts d = ItemsDialog("PurchaseWindowGUI", parent);
    eng::Transform* t = d.root->transform();
    auto* w = d.root->AddComponent<PurchaseWindowGUI>();
    w->m_ItemIcon = d.icon;
    w->m_ItemName = d.name;
    w->m_ItemDescription = d.description;
    w->m_PurchaseNum = d.stock;
    // The price beside a coin, and the coins the player has below it.
    ItemsSprite("PriceCoin", t, -10, -25, "icon_coin", 0.8f);
    w->m_ItemPrice = ItemsLabel("Price", t, 60, -25, 28, kItemYellow);
    ItemsLabel("Have", t, 150, -25, 18)->set_text(MenuParts::Say("所持", "You have"));
    w->m_CoinNum = ItemsLabel("Coins", t, 215, -25, 22);
    w->m_ItemInfoTbl = table;
    w->m_PurchaseButton =
        ItemsButton("BuyButton", t, -110, -110, ItemWindowParts::LanguageSprite("button_buy"), d.root,
                    "PressPurchaseButton", 0.8f);
    w->m_CancelButton =
        ItemsButton("CancelButton", t, 110, -110, ItemWindowParts::LanguageSprite("button_cancel"), d.root,
                    "ClosePurchaseWindow", 0.8f);
    if (clock) w->m_CoinShortageGUI = clock->mCoinShortageWindow;
    return w;
}

// One item of the item window: its frame, its icon (the button), the stock, the time left while it
// is on, and item 9's tournament marker.
void BuildItemCell(ItemWindowGUI* window, ItemIconSelect* tap, int n, eng::Transform* grid) {
    const float x = kItemCellX * float(n % 5 - 2), y = kItemRowY[n / 5];
    eng::Sprite* frame =
        ItemsSprite("Frame" + Utility::TwoDigits(n), grid, x, y, "button_item_a", kItemFrameScale);
    window->m_IconFrame[size_t(n)] = frame;
    eng::Transform* cell = frame->transform();
    eng::Sprite* icon =
        ItemsButton("Icon", cell, 0, 14, ItemWindowParts::ItemIcon(n), tap->gameObject(), "PressItemIcon");
    tap->m_IconIndex = n;
    if (n == 0) window->m_AppealBoosterIcon = icon;
    if (n == 5) window->m_BigFishIcon = icon;
    // The stock, lower right.
    eng::GameObject* count = ItemsPart("ItemNum", cell, 32, -52, -0.2f);
    ItemsLabel("Times", count->transform(), -14, 0, 22)->set_text("\u00d7");
    eng::SpriteText* stock = ItemsLabel("Num", count->transform(), 6, 0, 24, kItemYellow);
    window->m_PossessionNumText[size_t(n)] = stock;
    window->m_ItemNum[size_t(n)] = count;
    if (n == ItemUse::ExtendedTimeItem) {
        window->mExtensionItemNum = stock;
        window->mExtensionItemBoxCollider = icon->GetComponent<eng::Collider>();
        eng::Sprite* lock = ItemsSprite("TournamentLock", cell, 0, 0, "g_item_lock");
        lock->transform()->set_localPosition({0, 0, -0.4f});
        lock->gameObject()->SetActive(false);
        window->mExtensionItemIcon = lock->gameObject();
    }
    // The time left, over a dark band at the foot of the icon.
    eng::Sprite* back = ItemsSprite("BackIcon", cell, 0, -52, "g_item_time_back");
    back->gameObject()->SetActive(false);
    window->m_BackIcon[size_t(n)] = back->gameObject();
    if (ItemWindowGUI::TimerGroup* group = window->Timer(n)) {
        eng::Sprite* black = ItemsSprite("TimeBlack", cell, 0, 14, "g_item_time_black");
        black->transform()->set_localPosition({0, 14, -0.3f});
        black->gameObject()->SetActive(false);
        window->m_TimeBlackItem[size_t(n)] = black->gameObject();
        eng::SpriteText* hour = ItemsLabel("Hour", cell, -40, -52, 22);
        eng::SpriteText* minute = ItemsLabel("Min", cell, -8, -52, 24, kItemYellow);
        eng::SpriteText* unit = ItemsLabel("Colon", cell, 30, -52, 18);
        unit->set_text(MenuParts::Say("分", "min"));
        (*group)[size_t(ItemWindowGUI::TimerType::Hour)] = hour;
        (*group)[size_t(ItemWindowGUI::TimerType::Min)] = minute;
        (*group)[size_t(ItemWindowGUI::TimerType::Colon)] = unit;
        for (auto* part : {hour, minute, unit}) part->gameObject()->SetActive(false);
    }
    // The booster's and the searcher's kind, shown while they aim at one.
    if (n == 0) {
        eng::Sprite* arrow = ItemsSprite("ArrowIcon", cell, 48, 48, "tu_arrow", 0.5f);
        arrow->gameObject()->SetActive(false);
        window->m_ArrowIcon = arrow->gameObject();
        eng::SpriteText* name = ItemsLabel("AppealBoosterFishName", cell, 0, 62, 16);
        name->gameObject()->SetActive(false);
        window->m_AppealBoosterFishName = name->gameObject();
    }
    if (n == 5) {
        eng::SpriteText* name = ItemsLabel("BigFishFishName", cell, 0, 62, 16);
        name->gameObject()->SetActive(false);
        window->m_BigFishFishName = name->gameObject();
    }
}

struct ItemWindows {
    UseItemWindowGUI* use;
    UseItemConfirmationWindow* confirmation;
    AppealBoosterGUI* booster;
    PurchaseWindowGUI* purchase;
};

ItemWindowGUI* BuildItemWindow(InGameGUIManager* hud, const ItemWindows& small) {
    eng::GameObject* go = ItemsWindowRoot("ItemWindow", hud->transform(), kItemWindowZ, "g_item_window");
    eng::Transform* t = go->transform();
    auto* window = go->AddComponent<ItemWindowGUI>();
    ItemsLabel("Title", t, 0, 195, 32)->set_text(MenuParts::Say("アイテム", "ITEMS"));
    eng::GameObject* grid = ItemsPart("Items", t, 0, -5);
    for (int n = 0; n < ItemWindowGUI::ItemNum; ++n) {
        eng::GameObject* holder =
            ItemsPart("ItemIconSelect" + Utility::TwoDigits(n), grid->transform(), 0, 0);
        auto* tap = holder->AddComponent<ItemIconSelect>();
        tap->m_UseItemGUI = small.use;
        tap->m_UseConfirmationGUI = small.confirmation;
        tap->m_AppealBoosterGUI = small.booster;
        tap->m_PurchaseGUI = small.purchase;
        BuildItemCell(window, tap, n, grid->transform());
    }
    ItemsButton("CloseButton", t, 0, -200, ItemWindowParts::LanguageSprite("button_close"), go,
                "CloseItemWindow", 1.2f);
    return window;
}

// The five slots of the active-item row, placed by the row itself.
void BuildItemIconRow(InGameGUIManager* hud, TimeManage* clock) {
    eng::GameObject* row = eng::GameObject::Create("ItemIcon", hud->transform());
    auto* icons = row->AddComponent<ItemIconGUI>();
    const eng::Vector2 s = Utility::GetResolutionScale();
    for (int i = 0; i < ItemIconGUI::SlotNum; ++i) {
        eng::GameObject* slot = eng::GameObject::Create("ItemIcon" + std::to_string(i), row->transform());
        icons->m_ItemIcon[size_t(i)] = slot->AddComponent<eng::Sprite>(kItemsAtlas, "item_icon_s_00");
        slot->transform()->set_localScale({s.x, s.y, 1.0f});
        slot->SetActive(false);
    }
    hud->mItemIconGUI = icons;
    if (clock) clock->m_ItemIcon = row;
}

// The banner waits above the screen; its entrance drops it to its place, its exit (a child that
// carries the picture) lifts it out again.
void BuildEffectEndBanner(InGameGUIManager* hud) {
    eng::GameObject* go = eng::GameObject::Create("ItemEffectEnd", hud->transform());
    // In design pixels: the position's scaler and the animations' scale take it to the screen.
    go->transform()->set_localPosition({kBannerHidden.x, kBannerHidden.y, -4.0f});
    auto* scale = go->AddComponent<AutoScalePosition>();
    auto* banner = go->AddComponent<ItemEffectEndMovement>();
    auto* enter = go->AddComponent<FallBouncingAnimation>();
    enter->targetPositions = {kBannerShown};
    enter->moveTimes = {0.5f};
    enter->easeType = eng::EaseType::easeOutBack;
    enter->targetObject = go;
    enter->methodName = "StartMoveEnd";
    eng::GameObject* lift = eng::GameObject::Create("ItemEffectEndReturn", go->transform());
    auto* exit = lift->AddComponent<FallBouncingAnimation>();
    exit->targetPositions = {kBannerHidden};
    exit->moveTimes = {0.4f};
    exit->easeType = eng::EaseType::easeInCubic;
    exit->targetObject = go;
    exit->methodName = "ReturnEnd";
    const float k = ItemsScale();
    eng::GameObject* face = eng::GameObject::Create("Banner", lift->transform());
    face->transform()->set_localScale({k, k, 1.0f});
    ItemsSprite("Frame", face->transform(), 0, 0, "g_item_effect_end");
    banner->m_ItemDescription = ItemsTextFile("Text", face->transform(), 0, 0, 26);
    banner->mFallBouncingAnimeStart = enter;
    banner->mAutoScalePosStart = scale;
    banner->mFallBouncingAnimeReturn = exit;
    banner->mAutoScalePosReturn = scale;
}

}  // namespace

void GameScene::BuildItems() {
    InGameGUIManager* hud = InGameGUIManager::Instance();
    // The manager and its table: a new outing starts with every item off.
    eng::GameObject* managerGo = eng::GameObject::Create("ItemManager");
    auto* table = managerGo->AddComponent<ItemInfoTbl>();
    auto* items = managerGo->AddComponent<ItemManager>();
    items->m_ItemInfo = table;

    TimeManage* clock = TimeManage::Find();
    ItemWindows small{BuildUseDialog<UseItemWindowGUI>("UseItemWindow", hud->transform(), "UseButton",
                                                       ItemWindowParts::LanguageSprite("button_use"), 0.8f),
                      BuildUseDialog<UseItemConfirmationWindow>("UseItemConfirmationWindow", hud->transform(),
                                                                "OKButton", "button_ok", 1.0f),
                      BuildBooster(hud->transform()), nullptr};
    small.purchase = BuildPurchase(hud->transform(), table, clock);
    small.purchase->m_UseItemWindowGUI = small.use;
    small.purchase->m_AppealBoosterGUI = small.booster;
    if (clock) {
        clock->mPurchaseWindowGUI = small.purchase->gameObject();
        clock->mUseItemWindow = small.use->gameObject();
        clock->mAppealBoosterWindow = small.booster->gameObject();
    }
    ItemWindowGUI* window = BuildItemWindow(hud, small);

    // The panels' item buttons open it, hiding their own buttons and the stick; its close brings
    // them back.
    eng::Transform* padAt = hud->transform()->Find("VirtualPad");
    eng::GameObject* pad = padAt ? padAt->gameObject() : eng::GameObject::Find("VirtualPad");
    window->m_VirtualPad = pad;
    auto& show = window->m_CloseShowIcon;
    using Show = ItemWindowGUI::CloseShowIcon;
    show[size_t(Show::Button)] = hud->m_PauseButton;
    if (BoatMoveGUI* boat = ItemsPanel<BoatMoveGUI>(hud)) {
        eng::GameObject* button = ItemsPanelButton(boat, boat->gameObject(), "PressItemButton");
        eng::GameObject* stand = ItemsChild(boat, "StandUpButton");
        boat->m_ItemWindow = window->gameObject();
        boat->m_HideGUI = {button, stand, pad};
        show[size_t(Show::Fishing)] = stand;
        show[size_t(Show::ItemButtonBoat)] = button;
    }
    if (CastingGUI* casting = ItemsPanel<CastingGUI>(hud)) {
        eng::GameObject* button = ItemsPanelButton(casting, casting->gameObject(), "ItemWindowOpen");
        eng::GameObject* sit = ItemsChild(casting, "SitDownButton");
        casting->m_ItemWindow = window->gameObject();
        casting->m_HideGUI = {button, sit, casting->m_CastingGUI.Get(), pad};
        show[size_t(Show::ReturnBoat)] = sit;
        show[size_t(Show::Casting)] = casting->m_CastingGUI;
        show[size_t(Show::ItemButtonCasting)] = button;
    }

    BuildSearcherMarks();
    BuildItemIconRow(hud, clock);
    BuildEffectEndBanner(hud);
}

}  // namespace tarn
