// The game manager's scene with the backend manager and an in-process store holding one settings
// record; the store answers only when the test settles it.
#pragma once

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/BackendSupport.h"

namespace tarn::test {

class OnlineFixture : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        backend = eng::GameObject::Create("NCMBEventManager")->AddComponent<NCMBEventManager>();
        Store({SettingsRecord()});
    }
    void TearDown() override {
        NCMBEventManager::SetEventCourseDay(0);
        GameManagerFixture::TearDown();
    }
    void Store(const std::vector<eng::net::Record>& seed) {
        store = InstallMemoryBackend(seed);
        store->SetAutoDeliver(false);
    }
    // The settings fetch at server time `serverMs`, answered in full.
    void FetchAt(int64_t serverMs) {
        store->SetServerTime({serverMs});
        backend->GetNiftyTime();
        ASSERT_TRUE(SettleBackend());
    }
    // major × 100000 + minor × 100 + patch.
    void AppVersion(int number) { gm->GetSaveData().commonSaveData->Version(number); }

    NCMBEventManager* backend = nullptr;
    std::shared_ptr<eng::net::MemoryBackend> store;
};

}  // namespace tarn::test
