/*
 * Builds the shop's parts and, from them, the stand-alone shop scene. BuildHosts makes the tables,
 * the dialog layer and the notices first, because the list builders copy those references into
 * their lists and dialogs. Each list builder then makes a panel with scrolling rows and the
 * windows a row leads to, and returns the panel and its content for the caller to file by
 * category. A press on a row goes to the ShopRowButton on that row, which holds the index and the
 * list. The pre-fishing setup screen uses the same builders for three of the five categories.
 */
#include "game/scenes/MenuScenes_Shop.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/MenuParts.h"
#include "game/outing/BoatManager.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/StageParent.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScenes.h"
#include "game/scenes/MenuScenes_FirstStart.h"
#include "game/scenes/RewardVideoLinks.h"
#include "game/screen/TouchBlocker.h"
#include "game/shop/DressPurchaseDialogGUI.h"
#include "game/shop/DressPurchaseGUI.h"
#include "game/shop/ItemPurchaseDialogGUI.h"
#include "game/shop/ItemPurchaseGUI.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/LureStrengtheningGUI.h"
#include "game/shop/ShopGUIManager.h"
#include "game/shop/ShopListRules.h"
#include "game/shop/ShopMenuGUI.h"
#include "game/shop/ShopRowButton.h"

namespace tarn {

namespace ShopScenes {

namespace {

using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kShopMenu = MenuParts::Collection;
constexpr const char* kShopBodyController = "Anim/Angler/tarn3_pl";

// The list panel's place on the design grid: the right half, under the menu strip.
constexpr float kListX = 235.0f, kListY = -35.0f;
// These limits are on the design grid. ListFrame takes the panel's y of -35 off them, so a list
// sees 215 and -215, a band 430 high centred on its panel.
constexpr float kBandTop = 180.0f, kBandBottom = -250.0f;

// A pressable sprite of the shop's collection.
eng::GameObject* ShopButton(const char* name, eng::Transform* parent, float x, float y,
                            const std::string& sprite, eng::Vector3 size, eng::GameObject* target,
                            const char* method, const char* collection = Collection) {
    return MenuParts::Button(name, parent, x, y, sprite, size, target, method, collection);
}

// The x given is the text's left edge, not its middle, so longer texts grow to the right and lines
// in a column stay aligned.
eng::SpriteText* LeftLabel(const char* name, eng::Transform* parent, float x, float y, float size,
                           const std::string& text = {}) {
    eng::SpriteText* label = Label(name, parent, x, y, size, text);
    label->set_anchor(eng::TextAnchor::MiddleLeft);
    return label;
}

// Texts on the light rows are dark.
const eng::Color kShopInk{0.13f, 0.16f, 0.2f, 1.0f};
eng::SpriteText* RowText(const char* name, eng::Transform* parent, float x, float y, float size,
                         const std::string& text = {}) {
    eng::SpriteText* label = LeftLabel(name, parent, x, y, size, text);
    label->set_color(kShopInk);
    return label;
}

// A localised text label.
AutoTextSetter* TextLabel(const char* name, eng::Transform* parent, float x, float y, float size) {
    eng::SpriteText* label = Label(name, parent, x, y, size);
    return label->gameObject()->AddComponent<AutoTextSetter>();
}

// A full-screen blocker that dims what is behind it, and a window over it; both shown together by
// showing the returned root.
eng::GameObject* ShopWindow(eng::Transform* parent, const char* name, float z) {
    // Callers fetch the child called "Window" by name and hang their parts on it, so that name
    // must stay. The filter and the window share this root, so hiding the root removes the touch
    // blocker as well and the screen behind responds again.
    eng::GameObject* root = Part(name, parent, 0, 0, z);
    SpritePart("Filter", root->transform(), 0, 0, 0, kShopMenu, "screen_filter")
        ->gameObject()
        ->AddComponent<TouchBlocker>();
    SpritePart("Window", root->transform(), 0, 0, -0.5f, kShopMenu, "window_panel");
    root->SetActive(false);
    return root;
}

// The index is the entry's number in its list, not its place on the screen. The two differ for
// faces, which are laid out in another order.
ShopRowButton* RowComponent(eng::GameObject* row, int index, ShopListGUI* list) {
    auto* rowButton = row->AddComponent<ShopRowButton>();
    rowButton->m_Index = index;
    rowButton->m_List = list;
    return rowButton;
}

// A row's button that calls the row component's method.
eng::GameObject* RowButton(const char* name, eng::GameObject* row, float x, float y,
                           const std::string& sprite, eng::Vector3 size, const char* method) {
    // The target is the row itself, so RowComponent has to be called on the row too: the
    // ShopRowButton it adds is what receives the method and knows which entry was pressed.
    return ShopButton(name, row->transform(), x, y, sprite, size, row, method);
}

// The list component must already sit on its panel, since the panel is taken from it. The row
// height and the scroll limit are not set here; the builders fill them in once they have placed
// their rows.
ListPanel ListFrame(eng::Transform* parent, const char* name, ShopListGUI* list) {
    ListPanel out;
    out.panel = list->gameObject();
    SpritePart("Frame", out.panel->transform(), 0, 0, 0.1f, Collection, "shop_list_panel");
    out.content = Part("Content", out.panel->transform(), 0, 0, -0.1f)->transform();
    list->m_Content = out.content;
    // The vertical limits are relative to the panel, 215 and -215, while the horizontal ones stay
    // on the design grid, from 235 - 240 = -5 to 235 + 240 = 475.
    list->m_BandTop = kBandTop - kListY;
    list->m_BandBottom = kBandBottom - kListY;
    list->m_BandLeft = kListX - 240.0f;
    list->m_BandRight = kListX + 240.0f;
    (void)parent;
    (void)name;
    return out;
}

// The furthest the content scrolls so the last row stands inside the band, at least `atLeast`.
float ContentMax(const ShopListGUI& list, float lastRowY, float atLeast) {
    // For ten rows of items the last stands at 160 - 106 * 9 = -794. With a band bottom of -215
    // and a half height of 50 the result is -165 + 794 = 629. The list's m_BandBottom and
    // m_RowHalfHeight must be set before this is called, or the limit comes out wrong.
    return std::max(atLeast, (list.m_BandBottom + list.m_RowHalfHeight) - lastRowY);
}

// The label comes back through `price`, which must not be null. Coin and number hang directly on
// the parent here, unlike RowPrice, where they hang on a tag that can be hidden as one piece.
void CoinLine(eng::Transform* parent, float x, float y, eng::SpriteText** price) {
    SpritePart("CoinIcon", parent, x, y, -0.1f, kShopMenu, "icon_coin_small");
    *price = LeftLabel("Price", parent, x + 18, y, 22);
}

// A row's price: a tag with a coin and the number on it.
eng::SpriteText* RowPrice(eng::Transform* row, float x, float y, eng::GameObject** tag,
                          eng::GameObject** coin) {
    // The coin and the number are children of the tag, so switching the tag off takes the whole
    // price away. Their x positions are therefore relative to the tag, not to the row.
    eng::GameObject* back =
        SpritePart("WhiteBack", row, x, y, -0.05f, Collection, "shop_price_tag")->gameObject();
    eng::GameObject* icon =
        SpritePart("CoinIcon", back->transform(), -42, 0, -0.05f, kShopMenu, "icon_coin_small")->gameObject();
    // Either pointer may be null when the caller has no use for that part, as in the item list.
    if (tag) *tag = back;
    if (coin) *coin = icon;
    return RowText("Price", back->transform(), -26, 0, 20);
}

// The lure and item rows: picture, two lines of text, the price above the button.
constexpr float kShopRowGap = 106.0f, kShopRowTop = 160.0f, kShopTextX = -128.0f, kShopPriceX = 45.0f,
                kShopButtonX = 162.0f;

// A lure or item row of a list: its picture and its name, the row told from a scroll.
eng::GameObject* NamedRow(eng::Transform* content, ShopListGUI* list, int index, const char* collection,
                          const std::string& icon, const std::string& nameText) {
    // Rows run downwards from the top: row 0 at y 160, row 1 at 54, row 2 at -52. Those below the
    // band are reached by scrolling the content.
    eng::GameObject* row =
        SpritePart("Row", content, 0, kShopRowTop - kShopRowGap * float(index), 0, Collection, "shop_row")
            ->gameObject();
    eng::Transform* r = row->transform();
    RowComponent(row, index, list);
    SpritePart("Icon", r, -175, 0, -0.1f, collection, icon);
    AutoTextSetter* name = TextLabel("Name", r, kShopTextX, 20, 20);
    // TextLabel returns the localising component, so the text sprite beside it is fetched to give
    // it the look RowText gives plain texts. The words themselves come from the text file named
    // below.
    name->gameObject()->GetComponent<eng::SpriteText>()->set_anchor(eng::TextAnchor::MiddleLeft);
    name->gameObject()->GetComponent<eng::SpriteText>()->set_color(kShopInk);
    name->textFileName = nameText;
    // Rows are added in index order, so a row's position in m_Rows equals the m_Index of its
    // component.
    list->m_Rows.push_back(row);
    return row;
}

// The boat dialog's speed, acceleration and steering bars under the boat's name. A bar is an empty
// that scales with the table's length (1 is the whole track), its fill just right of it so it grows
// rightwards from the left end, and its end piece at the fill's right end.
void BoatBars(eng::Transform* window, DressPurchaseDialogGUI& dialog) {
    // The bar's empty stands at x 60 and the track is centred 100 to its right, so it spans 60 to
    // 260. At a scale of 0.5 the fill covers 60 to 160, its left end unmoved.
    constexpr float kTrack = 200.0f, kLabelX = -80.0f, kBarX = 60.0f;
    const auto bar = [&](const char* label, float y, eng::Ref<eng::Transform>& main,
                         eng::Ref<eng::Transform>& end) {
        LeftLabel("BarLabel", window, kLabelX, y, 20, label);
        eng::Transform* base = Part("Bar", window, kBarX, y, -0.1f)->transform();
        SpritePart("Track", base, kTrack / 2, 0, 0.05f, Collection, "shop_boat_bar_back");
        main = Part("BarMain", base, 0, 0, 0)->transform();
        SpritePart("Fill", main.Get(), kTrack / 2, 0, 0, Collection, "shop_boat_bar");
        // The end piece is a child of the scaled part, so it travels with the fill's right end but
        // is also stretched by the scale. The dialog gets its own reference to it for that reason.
        end = SpritePart("BarRight", main.Get(), kTrack, 0, -0.01f, Collection, "shop_bar_end")->transform();
    };
    // The text behind c_str() lasts until the call ends, which is enough because the label is
    // created inside the call. Do not keep the pointer beyond it.
    bar(Say("スピード", "Speed").c_str(), 66, dialog.m_SpeedBarMain, dialog.m_SpeedBarRight);
    bar(Say("加速", "Acceleration").c_str(), 36, dialog.m_AccelBarMain, dialog.m_AccelBarRight);
    bar(Say("操作性", "Steering").c_str(), 6, dialog.m_SteeringBarMain, dialog.m_SteeringBarRight);
}

}  // namespace

// The angler is a child of the boat, so moving or hiding the boat takes the angler along. If a
// model fails to load, its object and manager component still exist, only without a body to draw,
// and callers get valid references either way.
ShowBoat BuildShowBoat() {
    ShowBoat out;
    out.boat = eng::GameObject::Create("ShowBoat");
    out.boat->AddComponent<BoatManager>();
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::BoatModel))
        model->Instantiate(out.boat->transform());
    out.angler = eng::GameObject::Create("Angler", out.boat->transform());
    auto* players = out.angler->AddComponent<PlayerManager>();
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::BodyModel)) {
        eng::GameObject* body = model->Instantiate(out.angler->transform());
        // The body and its animator are handed to PlayerManager before BodyAnimator() is asked for
        // it. The shop's controller is then put on the animator, and a body without an animator is
        // left as it is.
        players->m_PlayerBodyTrans = body->transform();
        players->m_BodyAnimator = body->GetComponent<eng::Animator>();
        if (eng::Animator* animator = players->BodyAnimator())
            animator->set_runtimeAnimatorController(
                eng::AnimatorController::LoadController(kShopBodyController));
    }
    return out;
}

// The tables stand on an object of their own outside the screen's root, so hiding a screen does
// not switch them off. The dialog layer and the notices in the result are still empty here;
// BuildHosts fills them.
ListHosts BuildTables() {
    eng::GameObject* tables = eng::GameObject::Create("ShopTables");
    ListHosts hosts;
    hosts.shop = tables->AddComponent<ShopInfoTbl>();
    hosts.items = tables->AddComponent<ItemInfoTbl>();
    hosts.poses = tables->AddComponent<SettingMenuTransTbl>();
    tables->AddComponent<LureInfoTbl>();  // the lure dialog's appeal bars
    return hosts;
}

// A notice has a text and a single OK button, and does not close itself: `target` must carry a
// method with the given name that hides the window.
eng::GameObject* BuildNotice(eng::Transform* parent, const char* name, const char* jp, const char* en,
                             eng::GameObject* target, const char* method) {
    eng::GameObject* window = ShopWindow(parent, name, -3.0f);
    eng::Transform* w = window->transform()->Find("Window");
    Label("Text", w, 0, 40, 26, Say(jp, en));
    MenuParts::Button("OKButton", w, 0, -100, "button_ok_jp", {160, 88, 1}, target, method);
    return window;
}

// `closer` must answer to both CloseCoinShortageGUI and ClosePurchaseWarningGUI. Both screens pass
// their manager's object and store the two windows in that same manager.
ListHosts BuildHosts(eng::Transform* parent, eng::GameObject* closer) {
    ListHosts hosts = BuildTables();
    hosts.dialogs = Part("Dialogs", parent, 0, 0, -3)->transform();
    hosts.coinShortage = BuildNotice(parent, "CoinShortageGUI", "コインが足りません", "Not enough coins",
                                     closer, "CloseCoinShortageGUI");
    hosts.purchaseWarning = BuildNotice(parent, "PurchaseWarningGUI", "これ以上持てません",
                                        "You cannot hold any more", closer, "ClosePurchaseWarningGUI");
    return hosts;
}

// Makes the rows first, then the buying dialog and the window that confirms the purchase. The path
// is row button, ShopRowButton, list, dialog, end window, and the end window's OK leads back to
// the list.
ListPanel BuildItemList(eng::Transform* parent, const ListHosts& hosts) {
    eng::GameObject* go = Part("ItemPurchaseGUI", parent, kListX, kListY, 0);
    auto* list = go->AddComponent<ItemPurchaseGUI>();
    list->m_ItemInfoTbl = hosts.items;
    ListPanel out = ListFrame(parent, "ItemPurchaseGUI", list);
    // One number ties a row together: entry 3 uses "item_icon03", the text "common/item_name_03"
    // and slot 3 of each text array. The pictures and text files must therefore be numbered in the
    // same order as the table.
    for (int n = 0; n < ItemPurchaseGUI::ItemNum; ++n) {
        const std::string nn = ShopListRules::Padded(n, 2);
        eng::GameObject* row =
            NamedRow(out.content, list, n, kShopMenu, "item_icon" + nn, "common/item_name_" + nn);
        eng::Transform* r = row->transform();
        list->m_PurchaseNumText[size_t(n)] = RowText("Pack", r, kShopTextX, -20, 20);
        RowText("StockLabel", r, kShopTextX + 50, -20, 16, Say("所持", "Own"));
        list->m_PossessionNumText[size_t(n)] = RowText("Stock", r, kShopTextX + 92, -20, 20);
        list->m_CoinNumText[size_t(n)] = RowPrice(r, kShopPriceX, -20, nullptr, nullptr);
        RowButton("BuyButton", row, kShopButtonX, 0, "button_purchase_jp", {110, 88, 1}, "OpenDialog");
    }
    // The half height goes in first because ContentMax reads it. The 9 is the index of the last of
    // ten rows and is written out, so it has to change together with ItemNum.
    list->m_RowHalfHeight = 50.0f;
    list->m_ContentMax = ContentMax(*list, kShopRowTop - kShopRowGap * 9, 0);

    // The dialog and its end window.
    eng::GameObject* dialogRoot = ShopWindow(hosts.dialogs, "ItemPurchaseDialogGUI", -2.0f);
    // The dialog component sits on the window's root, which is what its yes and no buttons target.
    // The root hangs on the shared dialog layer, so it is neither shifted by the panel's offset
    // nor hidden with the panel.
    auto* dialog = dialogRoot->AddComponent<ItemPurchaseDialogGUI>();
    eng::Transform* w = dialogRoot->transform()->Find("Window");
    dialog->m_ItemInfoTbl = hosts.items;
    // The first picture is only a starting value; the dialog keeps the sprite and the labels so it
    // can fill them for the chosen item.
    dialog->m_ItemIcon = SpritePart("Icon", w, -230, 40, -0.1f, kShopMenu, "item_icon00");
    dialog->m_ItemNameText = TextLabel("Name", w, 40, 110, 28);
    dialog->m_ItemDescription = TextLabel("Description", w, 40, 40, 18);
    dialog->m_PurchaseNum = Label("Pack", w, -230, -20, 24);
    eng::SpriteText* price = nullptr;
    CoinLine(w, -20, -30, &price);
    dialog->m_ItemPrice = price;
    MenuParts::Button("BuyButton", w, -100, -110, "button_yes_jp", {160, 88, 1}, dialogRoot,
                      "OpenItemPurchaseEndDialogGUI");
    ShopButton("CancelButton", w, 100, -110, "button_no_jp", {160, 88, 1}, dialogRoot,
               "CloseItemPurchaseDialogGUI");
    dialog->m_CoinShortageGUI = hosts.coinShortage;
    dialog->m_PurchaseWarningGUI = hosts.purchaseWarning;
    list->m_ItemPurchaseDialog = dialog;

    // The end window is a separate root, slightly nearer than the dialog (-2.5 against -2), so it
    // can be shown independently of it. Its OK goes to the list's object, not to the dialog's, and
    // so both the dialog and the list hold a reference to it.
    eng::GameObject* done = ShopWindow(hosts.dialogs, "ItemPurchaseEndDialogGUI", -2.5f);
    eng::Transform* d = done->transform()->Find("Window");
    Label("Title", d, 0, 110, 28, Say("購入しました", "Purchased"));
    dialog->m_ItemPurchaseEndDialogItemIcon = SpritePart("Icon", d, -80, 20, -0.1f, kShopMenu, "item_icon00");
    dialog->m_ItemPurchaseEndDialogItemName = TextLabel("Name", d, 60, 40, 24);
    dialog->m_ItemPurchaseEndDialogItemPurchaseNum = Label("Pack", d, 60, 0, 24);
    MenuParts::Button("OKButton", d, 0, -110, "button_ok_jp", {160, 88, 1}, go, "CloseItemPurchaseEndDialog");
    dialog->m_ItemPurchaseEndDialogGUI = done;
    list->m_ItemPurchaseEndDialogGUI = done;
    return out;
}

// Boats, faces and clothes share this layout and the dialog code; anything that is neither boat
// nor face is built as clothes. The three list classes differ behind DressPurchaseGUI, which
// supplies the number of rows through Count().
ListPanel BuildGoodsList(eng::Transform* parent, ShopPurchase::Goods goods, const ListHosts& hosts) {
    const bool boats = goods == ShopPurchase::Goods::Boat;
    const char* name = boats                                ? "BoatPurchaseGUI"
                       : goods == ShopPurchase::Goods::Face ? "FacePurchaseGUI"
                                                            : "ClothesPurchaseGUI";
    eng::GameObject* go = Part(name, parent, kListX, kListY, 0);
    DressPurchaseGUI* list = nullptr;
    if (boats)
        list = go->AddComponent<BoatPurchaseGUI>();
    else if (goods == ShopPurchase::Goods::Face)
        list = go->AddComponent<FacePurchaseGUI>();
    else
        list = go->AddComponent<ClothesPurchaseGUI>();
    list->m_ShopInfoTbl = hosts.shop;
    ListPanel out = ListFrame(parent, name, list);
    const int count = list->Count();
    // Sized once before the loop, because each pass holds a reference into this vector, and
    // growing it while that reference is in use would leave it dangling.
    list->m_RowParts.resize(size_t(count));
    // Boats one to a line, 174 apart; faces and clothes two to a line, 130 apart.
    const float gap = boats ? 174.0f : 130.0f, top = boats ? 100.0f : 125.0f;
    // The lowest row is tracked as the loop goes, since faces are placed out of index order and
    // the last index need not be at the bottom.
    float lastY = top;
    for (int i = 0; i < count; ++i) {
        // Only the position follows `place`. In two columns place 3 gives x 115 and y 125 - 130 *
        // 1 = -5, beside place 2 at x -115. The icon, the row parts and the row component keep
        // using the index `i`.
        const int place = goods == ShopPurchase::Goods::Face ? ShopListRules::FacePlace(i) : i;
        const float x = boats ? 0.0f : (place % 2 == 0 ? -115.0f : 115.0f);
        const float y = top - gap * float(boats ? place : place / 2);
        lastY = std::min(lastY, y);
        eng::GameObject* row =
            SpritePart("Row", out.content, x, y, 0, Collection, boats ? "shop_row_boat" : "shop_row_half")
                ->gameObject();
        RowComponent(row, i, list);
        DressPurchaseGUI::RowParts& parts = list->m_RowParts[size_t(i)];
        const float iconX = boats ? -110.0f : -52.0f, buttonX = boats ? 110.0f : 50.0f;
        SpritePart("Icon", row->transform(), iconX, 0, -0.1f, Collection,
                   DressPurchaseDialogGUI::IconSprite(goods, i));
        const eng::Vector3 size = boats ? eng::Vector3{170, 88, 1} : eng::Vector3{100, 88, 1};
        // The try, use and purchase buttons and the in-use label share one spot on the row. They
        // are kept in RowParts so the list can choose between them by the entry's state; with
        // several active they would cover each other.
        parts.tryButton =
            RowButton("TryButton", row, buttonX, -14, boats ? "button_test_drive_jp" : "button_try_jp", size,
                      "PressedTryButton");
        parts.useButton = RowButton("UseButton", row, buttonX, -14,
                                    boats ? "button_equip_jp" : "button_use_jp", size, "PressedUseButton");
        parts.purchaseButton = RowButton("PurchaseButton", row, buttonX, -14, "button_purchase_jp", size,
                                         "PressedPurchaseButton");
        parts.inUse = SpritePart("InUse", row->transform(), buttonX, -14, -0.2f, Collection,
                                 boats ? "label_equipped_jp" : "label_using_jp")
                          ->gameObject();
        eng::GameObject* tag = nullptr;
        parts.price = RowPrice(row->transform(), buttonX, boats ? 52.0f : 42.0f, &tag, nullptr);
        // Although the field is called coinIcon it holds the whole tag, so switching it off hides
        // the number and the tag's background too.
        parts.coinIcon = tag;
        list->m_Rows.push_back(row);
    }
    // The half height must again precede ContentMax. With six boats the lowest row would be at 100
    // - 174 * 5 = -770 and the computed limit -133 + 770 = 637, so the minimum of 696 would win; a
    // seventh boat would give 811 and exceed it.
    list->m_RowHalfHeight = boats ? 82.0f : 62.0f;
    // The default starts reach 4 boats down and 960 down the faces and clothes.
    list->m_ContentMax = ContentMax(*list, lastY, boats ? 696.0f : 960.0f);

    eng::GameObject* dialogRoot =
        ShopWindow(hosts.dialogs, boats ? "SettingDialogGUI" : "PurchaseDialogGUI", -2.0f);
    auto* dialog = dialogRoot->AddComponent<DressPurchaseDialogGUI>();
    eng::Transform* w = dialogRoot->transform()->Find("Window");
    dialog->m_ShopInfoTbl = hosts.shop;
    // Dialog and list point at each other: the dialog reaches its list through this field, and the
    // list gets its m_Dialog further down. Each goods list has a dialog of its own, even where two
    // of them share an object name.
    dialog->m_PurchaseGUI = list;
    dialog->m_Icon =
        SpritePart("Icon", w, -200, 30, -0.1f, Collection, DressPurchaseDialogGUI::IconSprite(goods, 0));
    dialog->m_Name = TextLabel("Name", w, 60, 110, 28);
    dialog->m_Description = TextLabel("Description", w, 60, 40, 20);
    // Faces and clothes get no bars, so the dialog's bar references stay unset for them. With
    // boats the lowest bar is at y 6, and the price line moves from -20 down to -32 to clear it.
    if (boats) BoatBars(w, *dialog);
    eng::SpriteText* price = nullptr;
    CoinLine(w, 20, boats ? -32.0f : -20.0f, &price);
    dialog->m_Price = price;
    MenuParts::Button("BuyButton", w, -100, -110, "button_yes_jp", {160, 88, 1}, dialogRoot,
                      "PurchaseButtonPressed");
    ShopButton("CancelButton", w, 100, -110, "button_no_jp", {160, 88, 1}, dialogRoot, "CloseDialog");
    dialog->m_CoinShortageGUI = hosts.coinShortage;
    list->m_Dialog = dialog;

    eng::GameObject* done = ShopWindow(hosts.dialogs, "PurchaseEndDialog", -2.5f);
    eng::Transform* d = done->transform()->Find("Window");
    Label("Title", d, 0, 110, 28, Say("購入しました", "Purchased"));
    dialog->m_IconEndDialog =
        SpritePart("Icon", d, 0, 20, -0.1f, Collection, DressPurchaseDialogGUI::IconSprite(goods, 0));
    dialog->m_NameEndDialog = TextLabel("Name", d, 0, -45, 24);
    MenuParts::Button("OKButton", d, 0, -110, "button_ok_jp", {160, 88, 1}, list->gameObject(),
                      "CloseEndDialog");
    dialog->m_PurchaseEndDialog = done;
    return out;
}

// The end window's OK is sent wherever the caller says, so the dialog does not depend on the lure
// list. `endTarget` must carry `endMethod`, and the caller finds the window to close in
// m_LureStrengtheningEndDialogGUI.
LureStrengtheningDialogGUI* BuildLureDialog(const ListHosts& hosts, eng::GameObject* endTarget,
                                            const char* endMethod) {
    eng::GameObject* dialogRoot = ShopWindow(hosts.dialogs, "LureStrengtheningDialogGUI", -2.0f);
    auto* dialog = dialogRoot->AddComponent<LureStrengtheningDialogGUI>();
    eng::Transform* w = dialogRoot->transform()->Find("Window");
    dialog->m_ShopInfoTbl = hosts.shop;
    dialog->m_LureIcon = SpritePart("Icon", w, -170, 60, -0.1f, Collection, "lure_icon00");
    dialog->m_LureName = TextLabel("Name", w, 40, 115, 28);
    dialog->m_LureLv = Label("Level", w, -170, -10, 24);
    const auto bar = [&](const char* label, float y, eng::Ref<eng::Transform>& main,
                         eng::Ref<eng::Transform>& end, eng::Ref<eng::Transform>& next,
                         eng::Ref<eng::Transform>& nextEnd) {
        LeftLabel("BarLabel", w, -100, y, 20, label);
        // The bars grow to the right from their left end; one unit of scale is 10 design pixels.
        // Each bar is an empty that scales, its 10-pixel fill just right of it, so it grows rightwards
        // from the left end.
        eng::Transform* base = Part("Bar", w, 90, y, -0.1f)->transform();
        // The next level's bar lies behind the present one, which is 0.05 nearer, so just the part
        // that sticks out shows as the gain. At scales 8 and 10 the front bar is 80 wide and the
        // back one 100, leaving 20 visible.
        next = Part("NextBarMain", base, 0, 0, 0)->transform();
        SpritePart("Fill", next.Get(), 5, 0, 0, Collection, "shop_bar_next");
        nextEnd = SpritePart("NextBarRight", next.Get(), 10, 0, 0, Collection, "shop_bar_end")->transform();
        main = Part("BarMain", base, 0, 0, -0.05f)->transform();
        SpritePart("Fill", main.Get(), 5, 0, 0, Collection, "shop_bar_main");
        end = SpritePart("BarRight", main.Get(), 10, 0, -0.01f, Collection, "shop_bar_end")->transform();
    };
    bar(Say("アピール力", "Appeal").c_str(), 60, dialog->m_AppealPowerBarMain, dialog->m_AppealPowerBarRight,
        dialog->m_AppealPowerNextBarMain, dialog->m_AppealPowerNextBarRight);
    bar(Say("アピール範囲", "Range").c_str(), 20, dialog->m_AppealRangeBarMain, dialog->m_AppealRangeBarRight,
        dialog->m_AppealRangeNextBarMain, dialog->m_AppealRangeNextBarRight);
    eng::SpriteText* price = nullptr;
    CoinLine(w, 20, -25, &price);
    dialog->m_LurePurchaseNum = price;
    // This text and the two after it lie on the same spot, one for each case: strengthening, top
    // level and first purchase. They are stored as objects so the dialog can switch them, and two
    // shown together would be unreadable.
    dialog->m_StrengthFixText =
        Label("StrengthFix", w, 60, -50, 20, Say("強化しますか？", "Strengthen this lure?"))->gameObject();
    dialog->m_StrengthMaxFixText =
        Label("StrengthMaxFix", w, 60, -50, 20, Say("最大レベルです", "This lure is at its top level"))
            ->gameObject();
    dialog->m_PurchaseText =
        Label("PurchaseText", w, 60, -50, 20, Say("購入しますか？", "Buy this lure?"))->gameObject();
    // The buttons sit inside the window's lower border, as in the other dialogs, with the question
    // above them.
    dialog->m_StrengthButton = MenuParts::Button("StrengthButton", w, -100, -110, "button_yes_jp",
                                                 {160, 88, 1}, dialogRoot, "PressedLureStrengtheningButton")
                                   ->GetComponent<eng::Sprite>();
    // Like the yes button, this is stored as its sprite rather than its object, so the dialog can
    // work on the picture directly.
    dialog->m_CancelButton = ShopButton("CancelButton", w, 100, -110, "button_no_jp", {160, 88, 1},
                                        dialogRoot, "CloseStrengtheningDialogGUI")
                                 ->GetComponent<eng::Sprite>();
    dialog->m_CoinShortageGUI = hosts.coinShortage;

    eng::GameObject* done = ShopWindow(hosts.dialogs, "LureStrengtheningEndDialogGUI", -2.5f);
    eng::Transform* d = done->transform()->Find("Window");
    // Kept as an object of its own so that the end window can appear with or without the level-up
    // heading.
    dialog->m_LevelUpSprite =
        SpritePart("LevelUp", d, 0, 115, -0.1f, Collection, "label_level_up")->gameObject();
    dialog->m_EndDialogLureIcon = SpritePart("Icon", d, -120, 20, -0.1f, Collection, "lure_icon00");
    dialog->m_LureNameText = TextLabel("Name", d, 60, 45, 24);
    dialog->m_StrengthText = Label("Message", d, 60, 0, 24);
    MenuParts::Button("OKButton", d, 0, -110, "button_ok_jp", {160, 88, 1}, endTarget, endMethod);
    dialog->m_LureStrengtheningEndDialogGUI = done;
    return dialog;
}

// Follows the item list's layout, but the dialog and its end window come from BuildLureDialog, and
// more parts of each row are kept because a lure's row changes with its level.
ListPanel BuildLureList(eng::Transform* parent, const ListHosts& hosts) {
    eng::GameObject* go = Part("LureStrengtheningGUI", parent, kListX, kListY, 0);
    auto* list = go->AddComponent<LureStrengtheningGUI>();
    list->m_ShopInfotbl = hosts.shop;
    ListPanel out = ListFrame(parent, "LureStrengtheningGUI", list);
    for (int i = 0; i < LureStrengtheningGUI::LureNum; ++i) {
        const size_t k = size_t(i);
        const std::string nn = ShopListRules::Padded(i, 2);
        eng::GameObject* row =
            NamedRow(out.content, list, i, Collection, "lure_icon" + nn, "common/lure_name_" + nn);
        eng::Transform* r = row->transform();
        list->m_LureLevelText[k] = RowText("Level", r, kShopTextX, -20, 20);
        eng::GameObject* tag = nullptr;
        eng::GameObject* coin = nullptr;
        list->m_CoinNum[k] = RowPrice(r, kShopPriceX, -20, &tag, &coin);
        list->m_WhiteBack[k] = tag;
        list->m_CoinIcon[k] = coin;
        // The list stores both this object and its sprite: the object to switch the button on or
        // off, the sprite to change its picture.
        eng::GameObject* button = RowButton("StrengthButton", row, kShopButtonX, 0, "button_lure_buy_jp",
                                            {110, 88, 1}, "OpenDialog");
        list->m_StrengthButton[k] = button;
        list->m_StrengthRawImage[k] = button->GetComponent<eng::Sprite>();
        // It covers exactly the same place as the strength button but calls OpenDialogMax, so a
        // row should have just one of the two active.
        list->m_StrengthCompButton[k] = RowButton("CompButton", row, kShopButtonX, 0, "button_lure_max_jp",
                                                  {110, 88, 1}, "OpenDialogMax");
    }
    // As with the items, the half height comes before ContentMax, and the 9 stands for the last of
    // ten rows and must follow LureNum.
    list->m_RowHalfHeight = 50.0f;
    list->m_ContentMax = ContentMax(*list, kShopRowTop - kShopRowGap * 9, 0);

    LureStrengtheningDialogGUI* dialog = BuildLureDialog(hosts, go, "CloseLureStrengtheningEndDialogGUI");
    list->m_Dialog = dialog;
    // The list needs the end window itself because that window's OK calls the list's
    // CloseLureStrengtheningEndDialogGUI.
    list->m_LureStrengtheningEndDialogGUI = dialog->m_LureStrengtheningEndDialogGUI.Get();
    return out;
}

}  // namespace ShopScenes

using ShopScenes::ListPanel;

// Builds the scene in order of need: camera and persistent managers, backdrop, shop manager, boat,
// then the screen with its lists and menu strip. The shop manager's object is made before the
// notices and category buttons, as they take it as their target.
void BuildShopScene(eng::Scene&) {
    using namespace ShopScenes;
    using MenuParts::Label;
    using MenuParts::Part;
    using MenuParts::SpritePart;
    eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    // This has to come before the reward video link below, which dereferences
    // GameManager::Instance().
    AddPersistentManagers();
    eng::GameObject* backdrop = BuildDemoBackdrop();
    StageParent* stage = backdrop->GetComponent<StageParent>();

    eng::GameObject* managerGo = eng::GameObject::Create("ShopGUIManager");
    auto* manager = managerGo->AddComponent<ShopGUIManager>();
    LinkMenuRewardVideo(*GameManager::Instance(), *managerGo);
    // The backdrop may come without a StageParent; the camera and sky references are then null and
    // the rest of the shop is still built.
    manager->m_MainCamera = stage ? stage->mCamera.Get() : nullptr;
    manager->m_SkyTexture = stage ? stage->m_SkyTexture.Get() : nullptr;
    eng::GameObject* boatCamera = eng::GameObject::Create("BoatCamera");
    boatCamera->AddComponent<eng::Camera>();
    // Off at the start, so the scene opens on the main camera's view.
    boatCamera->SetActive(false);
    manager->m_BoatCamera = boatCamera;
    const ShopScenes::ShowBoat show = ShopScenes::BuildShowBoat();
    manager->m_Boat = show.boat;
    manager->m_Player = show.angler;

    eng::GameObject* root = MenuParts::ScaledRoot("ShopRoot", nullptr, -2);
    eng::Transform* t = root->transform();
    ShopScenes::ListHosts hosts = ShopScenes::BuildHosts(t, managerGo);
    manager->m_SettingMenuTransTbl = hosts.poses;
    manager->m_CoinShortageGUI = hosts.coinShortage;
    manager->m_PurchaseWarningGUI = hosts.purchaseWarning;

    // The order is the category index: items 0, boats 1, lures 2, faces 3, clothes 4. The
    // manager's arrays, the strip's icons and the method names below follow it, and LureIndex must
    // keep pointing at the lure list.
    const ListPanel panels[ShopGUIManager::CategoryNum] = {
        ShopScenes::BuildItemList(t, hosts), ShopScenes::BuildGoodsList(t, ShopPurchase::Goods::Boat, hosts),
        ShopScenes::BuildLureList(t, hosts), ShopScenes::BuildGoodsList(t, ShopPurchase::Goods::Face, hosts),
        ShopScenes::BuildGoodsList(t, ShopPurchase::Goods::Clothes, hosts)};
    for (int i = 0; i < ShopGUIManager::CategoryNum; ++i) {
        manager->m_ShopCategory[size_t(i)] = panels[i].panel;
        manager->m_ScrollBar[size_t(i)] = panels[i].content;
        // The shop opens on the lures: this is the one panel left active, and the strip gives the
        // same index its "on" picture. Change the two together, or the lit icon will not match the
        // list shown.
        panels[i].panel->SetActive(i == ShopGUIManager::LureIndex);
    }

    // The menu strip: back, the five categories, the coins.
    eng::GameObject* strip = Part("ShopMenuGUI", t, 0, 0, -1);
    auto* menu = strip->AddComponent<ShopMenuGUI>();
    MenuParts::Button("BackButton", strip->transform(), -410, 226, "button_back_jp", {120, 88, 1}, strip,
                      "moveMainMenu");
    static constexpr const char* kShopCategoryMethods[ShopGUIManager::CategoryNum] = {
        "OpenShopCategory0", "OpenShopCategory1", "OpenShopCategory2", "OpenShopCategory3",
        "OpenShopCategory4"};
    for (int i = 0; i < ShopGUIManager::CategoryNum; ++i) {
        // The icons stand at x -50, 48, 146, 244 and 342. Their presses go to the shop manager,
        // which holds the panels, while the back button goes to the ShopMenuGUI on the strip.
        eng::GameObject* icon =
            ShopButton("CategoryIcon", strip->transform(), -50.0f + 98.0f * float(i), 226,
                       menu->IconName[size_t(i)] + (i == ShopGUIManager::LureIndex ? "on" : "off"),
                       {96, 88, 1}, managerGo, kShopCategoryMethods[i]);
        menu->m_CategoryIcon[size_t(i)] = icon->GetComponent<eng::Sprite>();
    }
    // The coins stand left of the categories here, since five icons fill the right of the strip;
    // the setup screen has three and puts its coins at the right end.
    SpritePart("CoinPanel", strip->transform(), -230, 226, 0, kShopMenu, "menu_coin_panel")
        ->transform()
        ->set_localScale({0.8f, 1, 1});
    SpritePart("CoinIcon", strip->transform(), -300, 226, -0.1f, kShopMenu, "menu_icon_coin")
        ->transform()
        ->set_localScale({0.6f, 0.6f, 1});
    menu->m_CoinText = Label("Coin", strip->transform(), -150, 226, 26);
    // The number ends at x -150 and grows leftwards towards the coin, away from the first category
    // icon.
    menu->m_CoinText->set_anchor(eng::TextAnchor::MiddleRight);
    BuildBackKeyWindow();
}

}  // namespace tarn
