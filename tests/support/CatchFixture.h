// The "Game" scene of a mode with a known fish table, and landed fish made as the landing sequence
// hands them to the result panel: kind, size class, grams and centimetres.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/Fish.h"
#include "game/fish/FishInfoTbl.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/LogGUI.h"
#include "game/hud/TimeManage.h"
#include "game/language/LanguageManager.h"
#include "tests/support/LandingSupport.h"
#include "tests/support/OutingFixture.h"
#include "tests/support/OutingReady.h"

namespace tarn::test {

class CatchFixture : public OutingFixture {
  protected:
    using Size = SchoolChild::SizeType;
    // Coins and experience of every kind by size class: Monster, Big, Middle, Small.
    static constexpr float kCoins[4] = {100.0f, 50.0f, 12.5f, 5.0f};
    static constexpr int kExp[4] = {40, 20, 10, 5};

    void SetUp() override {
        OutingFixture::SetUp();
        mLanguage = LanguageManager::Instance().inLanguage;
        Japanese();
    }
    void TearDown() override {
        LanguageManager::Instance().SetLanguage(mLanguage);
        OutingFixture::TearDown();
    }
    static void Japanese() { LanguageManager::Instance().SetLanguage(SystemLanguage::Japanese); }
    static void English() { LanguageManager::Instance().SetLanguage(SystemLanguage::English); }

    // Enters the outing of `status` on `course` and hands the scene the fish table.
    // `configure` edits the mode's records after they are set and before the scene loads.
    void EnterMode(Status status, CourseType course = CourseType::ThunderLake,
                   const std::function<void()>& configure = {}, int hour = 9, int minute = 0) {
        Record(status, hour, minute, Weather::Sunny, course);
        if (configure) configure();
        Enter();
        // As a player would, start once the outing is ready and its first fade-in has opened the boat
        // panel: that switch would close a result panel opened before it.
        ASSERT_TRUE(RunUntil(OutingOpenOnTheBoat, 5.0f));
        Step(2);
        auto table = std::make_shared<FishInfoTbl::Table>();
        for (int kind = 0; kind < 13; ++kind) {
            FishInfoTbl::FishInfo info;
            info.fishName = FishType(kind);
            for (int s = 0; s < 4; ++s) {
                info.coinNum[size_t(s)] = kCoins[s];
                info.fishExp[size_t(s)] = kExp[s];
            }
            table->push_back(info);
        }
        FishInfoTbl::Instance()->m_FishInfo = table;
    }
    // A landed fish as the fight leaves it: kept inactive, so none of its own steps run.
    static Fish* Landed(FishType kind, Size size, float grams, float centimetres) {
        return LandedFish(kind, size, grams, centimetres);
    }
    static LandingGUI* landing() { return eng::FindObjectOfType<LandingGUI>(); }
    // A HUD object by name (shown or not) and its component.
    template <class T>
    static T* HudPart(const char* name) {
        eng::Transform* t = hud()->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    static eng::GameObject* HudObject(const char* name) {
        eng::Transform* t = hud()->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    static FishLogGUI* fishLog() { return HudPart<FishLogGUI>("FishLogGUI"); }
    static LogGUI* quitDialog() { return eng::FindObjectOfType<LogGUI>(); }
    static TimeManage* clock() { return TimeManage::Instance(); }
    static PlayerManager* players() { return PlayerManager::Instance(); }
    // Lands a fish the way the landing sequence does: the clock stops, the result is booked, the
    // panel opens.
    static void Land(Fish* fish) { LandAsTheLandingDoes(fish); }
    // The save files as a new launch reads them.
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    // Edits the one mission row of every course and makes it the current one.
    static void Mission(const std::function<void(MissionInfoTbl::MissionInfo&)>& edit) {
        for (auto& table : gm()->m_MissionInfo) edit(table.rows[0]);
        gm()->SetmissionInfo();
    }
    static void Tournament(const std::function<void(TournamentDataTbl::TournamentData&)>& edit) {
        edit(gm()->m_TournamentDataTbl.rows[0]);
        gm()->SetTournamentData(0, 0);
    }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }

  private:
    SystemLanguage mLanguage = SystemLanguage::Japanese;
};

}  // namespace tarn::test
