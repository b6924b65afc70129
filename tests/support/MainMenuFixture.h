// The menu scenes on the embedded store, reached as a player reaches them: boot, the title's tap
// and the main menu with its once-a-day windows answered.
#pragma once

#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn::test {

class MainMenuFixture : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        InstallEmbeddedBackend(data().Path());
    }
    bool Settle() { return SettleBackendInFrames(engine()); }
    // From the boot scene to the main menu of a player past the first launch.
    void ToMainMenu() {
        ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
        manager = GameGUIManager::Instance();
        ASSERT_TRUE(manager->IsMainMenuShown());
    }

    GameGUIManager* manager = nullptr;
};

}  // namespace tarn::test
