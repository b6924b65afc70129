// The outing's lure equip window played by touches: it bounces out by itself at the first stand-up
// (with a random lure in free fishing), closes by its tab or its back button and opens again by the
// tab; a locked lure is bought there (the clock stops while the dialog is up and runs again after
// it), the bought lure is equipped and hangs on the line once the window closes; the tab pressed
// twice acts once; a mission's lure condition leaves only its pair and draws no lure.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/outing/StageFlow.h"
#include "game/shop/EquipWindow.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/OutingFixture.h"
#include "tests/support/TapSupport.h"

namespace tarn {
namespace {

using EquipState = EquipWindow::State;

class LureEquipScenario : public test::OutingFixture {
  protected:
    void SetUp() override {
        OutingFixture::SetUp();
        feed = std::make_unique<test::TouchFeed>(engine());
    }
    void TearDown() override {
        eng::Input::Reset();
        OutingFixture::TearDown();
    }
    void Start(Status status) {
        Record(status, 9, 0, Weather::Sunny);
        Enter();
        RunFor(1.0f);
        Find();
    }
    void Find() {
        eng::GameObject* host = hud()->m_EquipWindow.Get();
        window = host ? host->GetComponent<EquipWindow>() : nullptr;
        ASSERT_TRUE(window);
    }
    // Stands up: the first stand-up of the outing opens the window by itself.
    void StandUp() {
        Tap("StandUpButton");
        ASSERT_TRUE(window->gameObject()->activeInHierarchy());
        ASSERT_TRUE(RunUntil([&] { return window->CurrentState() == EquipState::Open; }, 2.0f));
    }
    void CloseByTab() {
        Tap("Tab");
        ASSERT_TRUE(RunUntil([&] { return window->CurrentState() == EquipState::Close; }, 2.0f));
    }
    static constexpr const char* kIcons = "OpenButton/CloseButton/Panel/LureEquip/";
    static eng::Vector2 ScreenOf(eng::GameObject* go) { return test::ScreenPointOf(go); }
    void TapAt(eng::GameObject* go, int settle = 2) {
        ASSERT_TRUE(go);
        test::TapOn(*feed, engine(), go, 0, settle);
    }
    void Tap(const char* name, int settle = 2) { TapAt(eng::GameObject::Find(name), settle); }
    static eng::GameObject* Child(eng::GameObject* root, const std::string& path) {
        eng::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    int Equipped() const { return PlayerManager::Instance()->Player()->CurrentEquipBassLure; }
    std::string HangingModel() const {
        eng::GameObject* model = PlayerManager::Instance()->CurrentEquipLure();
        return model ? model->name() : "";
    }
    SaveData::PlayerData& player() { return gm()->PlayerData(); }

    std::unique_ptr<test::TouchFeed> feed;
    EquipWindow* window = nullptr;
};

TEST_F(LureEquipScenario, ALureBoughtInTheWindowIsEquippedAndHangsOnTheLineOnClose) {
    // Owned: the first-run lures only (0, 2, 4, 6, 8); 9 is for sale.
    for (int j = 0; j < 10; ++j) player().setLureLv(j, j % 2 == 0 ? 1 : 0);
    player().Money(1000);
    Start(Status::FreeFishing);
    eng::GameObject* equip = window->gameObject();

    StandUp();
    // The first stand-up's random pick of a free-fishing outing lands on a lure the player owns.
    EXPECT_TRUE(EquipWindow::OwnedLures()[size_t(Equipped())]) << Equipped();

    // The lock over lure 9 offers its buy: the clock stops while the dialog is up.
    StageFlow* flow = StageFlow::Find();
    ASSERT_TRUE(flow);
    ASSERT_TRUE(flow->IsTimeTimer());
    TapAt(Child(equip, std::string(kIcons) + "Lock_9"));
    LureStrengtheningDialogGUI* dialog = window->m_PurchaseWindowGUI.Get();
    ASSERT_TRUE(dialog && dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->CurrentView(), LureStrengtheningDialogGUI::View::Buy);
    EXPECT_FALSE(flow->IsTimeTimer());

    // Exactly the price: the lure is bought, saved and the coins are 0.
    TapAt(Child(dialog->gameObject(), "Window/StrengthButton"));
    EXPECT_EQ(player().getLureLv(9), 1);
    EXPECT_EQ(player().Money(), 0);
    EXPECT_FALSE(flow->IsTimeTimer());  // the done window still holds the clock
    eng::GameObject* done = window->m_BuyEndWindow.Get();
    ASSERT_TRUE(done && done->activeSelf());
    TapAt(Child(done, "Window/OKButton"));
    EXPECT_FALSE(done->activeSelf());
    EXPECT_TRUE(flow->IsTimeTimer());
    EXPECT_EQ(Equipped(), 9);
    EXPECT_FALSE(Child(equip, std::string(kIcons) + "Lock_9")->activeSelf());

    // Closing exchanges the model on the line.
    CloseByTab();
    EXPECT_EQ(HangingModel(), "bass_lure09");
}

TEST_F(LureEquipScenario, TheTabPressedTwiceQuicklyActsOnceAndOneCoinShortBuysNothing) {
    for (int j = 0; j < 10; ++j) player().setLureLv(j, j % 2 == 0 ? 1 : 0);
    player().Money(999);
    Start(Status::FreeFishing);
    StandUp();
    CloseByTab();
    Tap("Tab", 1);
    EXPECT_EQ(window->CurrentState(), EquipState::Animation);
    Tap("Tab", 1);  // falls in the animation
    ASSERT_TRUE(RunUntil([&] { return window->CurrentState() != EquipState::Animation; }, 2.0f));
    EXPECT_EQ(window->CurrentState(), EquipState::Open);

    TapAt(Child(window->gameObject(), std::string(kIcons) + "Lock_3"));
    LureStrengtheningDialogGUI* dialog = window->m_PurchaseWindowGUI.Get();
    TapAt(Child(dialog->gameObject(), "Window/StrengthButton"));
    EXPECT_EQ(player().getLureLv(3), 0);
    EXPECT_EQ(player().Money(), 999);
    eng::GameObject* shortage = window->m_CoinShortageWindow.Get();
    ASSERT_TRUE(shortage && shortage->activeSelf());
    // Its OK goes back to the buy dialog; the dialog's cancel lets the clock run again.
    TapAt(Child(shortage, "Window/OKButton"));
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    TapAt(Child(dialog->gameObject(), "Window/CancelButton"));
    EXPECT_TRUE(StageFlow::Find()->IsTimeTimer());
}

TEST_F(LureEquipScenario, AMissionRestrictedToTheMiddlePairLeavesOnlyLuresFourAndFive) {
    for (int j = 0; j < 10; ++j) player().setLureLv(j, 1);
    player().setLureLv(5, 0);
    player().Money(5000);
    Record(Status::Mission, 9, 0, Weather::Sunny);
    for (auto& table : gm()->m_MissionInfo)
        for (auto& row : table.rows) row.lureTypeRestriction = GameManagerTypes::LureConditionType::Middle;
    gm()->SetmissionInfo();
    Enter();
    RunFor(1.0f);
    Find();
    StandUp();
    for (int j = 0; j < 10; ++j) {
        PushReleaseLure* lock = window->m_LureLockIcon[size_t(j)].Get();
        ASSERT_TRUE(lock);
        // 4 is owned and open; 5 offers its buy; the other eight are shut.
        EXPECT_EQ(lock->gameObject()->activeSelf(), j != 4) << j;
        EXPECT_EQ(lock->isSpecificLook, j != 4 && j != 5) << j;
    }
    // The outing starts on the pair's first lure, and the first stand-up draws no other.
    EXPECT_EQ(Equipped(), 4);
    window->m_LureLockIcon[7]->PushButton();  // shut: nothing opens
    EXPECT_FALSE(window->m_PurchaseWindowGUI->gameObject()->activeSelf());
    window->m_LureLockIcon[5]->PushButton();
    EXPECT_TRUE(window->m_PurchaseWindowGUI->gameObject()->activeSelf());
    EXPECT_EQ(Equipped(), 4);
}

TEST_F(LureEquipScenario, TheWindowBouncesOutAtTheFirstStandUpOnlyAndItsBackButtonClosesIt) {
    for (int j = 0; j < 10; ++j) player().setLureLv(j, j % 2 == 0 ? 1 : 0);
    Start(Status::FreeFishing);
    eng::GameObject* open = window->m_OpenButton.Get();
    eng::GameObject* close = window->m_CloseButton.Get();
    eng::GameObject* back = window->m_TouchBackButton.Get();
    ASSERT_TRUE(open && close && back);
    EXPECT_FALSE(back->activeSelf());
    eng::GameObject* tab = Child(close, "Panel/Tab");
    eng::GameObject* icon = Child(close, "Panel/LureEquip/Icon_0");
    ASSERT_TRUE(tab && icon);
    const float width = float(eng::Screen::width());

    // Out by itself, past its place on the way (the bounce) and then at rest there.
    Tap("StandUpButton", 1);
    EXPECT_EQ(window->CurrentState(), EquipState::Animation);
    const float hiddenX = open->transform()->localPosition().x;
    float furthest = hiddenX;
    ASSERT_TRUE(RunUntil(
        [&] {
            furthest = std::min(furthest, open->transform()->localPosition().x);
            return window->CurrentState() == EquipState::Open;
        },
        2.0f));
    const float shownX = open->transform()->localPosition().x;
    EXPECT_LT(shownX, hiddenX);
    EXPECT_LT(furthest, shownX - 1.0f);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_LT(ScreenOf(icon).x, width);

    // The back button brings it home: the window takes over the close bounce's offset.
    TapAt(back);
    ASSERT_TRUE(RunUntil([&] { return window->CurrentState() == EquipState::Close; }, 2.0f));
    EXPECT_NEAR(open->transform()->localPosition().x, hiddenX, 0.5f);
    EXPECT_FLOAT_EQ(close->transform()->localPosition().x, 0.0f);
    EXPECT_FALSE(back->activeSelf());
    // Shut, only its tab shows, at the right edge.
    EXPECT_GT(ScreenOf(tab).x, width * 0.9f);
    EXPECT_LT(ScreenOf(tab).x, width);
    EXPECT_GT(ScreenOf(icon).x, width);

    // Sitting down and standing up again leaves it shut; its tab opens it to the same place.
    Tap("SitDownButton");
    Tap("StandUpButton");
    RunFor(1.0f);
    EXPECT_EQ(window->CurrentState(), EquipState::Close);
    Tap("Tab");
    ASSERT_TRUE(RunUntil([&] { return window->CurrentState() == EquipState::Open; }, 2.0f));
    EXPECT_NEAR(open->transform()->localPosition().x, shownX, 0.5f);
}

TEST_F(LureEquipScenario, AnEventOutingOpensTheWindowWithoutDrawingALure) {
    for (int j = 0; j < 10; ++j) player().setLureLv(j, 1);
    Record(Status::Event, 9, 0, Weather::Sunny);
    Enter();
    RunFor(1.0f);
    Find();
    const int before = Equipped();
    StandUp();
    EXPECT_EQ(Equipped(), before);
    EXPECT_EQ(window->EquipOpenLureIndex(), before);
}

}  // namespace
}  // namespace tarn
