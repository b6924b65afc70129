// The testers' menu of a development build: cheats on the player's records, switches of the fishing
// scene and test uploads, drawn with the immediate-mode GUI on a 960 × 640 grid stretched to the
// screen. A released build never reads the debug parameters, so none of it shows there.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "game/core/GameManager.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/debug/DebugManager.h"
#include "game/language/LanguageManager.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace {

using eng::ui::GUI;

constexpr int kLevelMax = 99;
constexpr int kMoneyMax = 999999;
constexpr int kLureNum = 10;
constexpr int kCourseNum = 6;
constexpr int kMissionNum = 20;
constexpr int kDummyUploads = 20;
constexpr int kNpcNum = 10;

// A place on the 960 × 640 grid in screen pixels.
eng::Rect Grid(float x, float y, float w = 100, float h = 30) {
    // Each axis has its own factor, so widgets stretch with the screen's shape, unlike those of
    // BaseDebugManager::ScaleRect. On a 1920 × 960 screen the factors are 2 and 1.5, and Grid(60,
    // 150) gives (120, 225, 200, 45).
    const float sx = float(eng::Screen::width()) / 960.0f, sy = float(eng::Screen::height()) / 640.0f;
    return eng::Rect(x * sx, y * sy, w * sx, h * sy);
}

eng::ui::GUIStyle ValueStyle() {
    eng::ui::GUIStyle style;
    style.fontSize = 30;
    style.textColor = eng::Color::black();
    return style;
}

// A label of a value beside its buttons.
void ValueLabel(float x, float y, const std::string& text) {
    GUI::Label(Grid(x, y, 200, 40), text, ValueStyle());
}

// Names the values debugSizeType cycles through; -1, the unforced state, falls to the default.
const char* SizeTypeLabel(int sizeType) {
    switch (sizeType) {
        case 0:
            return "Monster";
        case 1:
            return "Big";
        case 2:
            return "Middle";
        case 3:
            return "Small";
        default:
            return "None";
    }
}

std::string DateText(const DateTime& t) {
    // Pads to two digits, so month 3 shows as "03"; the year is printed as it is.
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return eng::Format("{0}/{1}/{2} {3}:{4}:{5}", t.Year(), two(t.Month()), two(t.Day()), two(t.Hour()),
                       two(t.Minute()), two(t.Second()));
}

// The scene's game manager; the menu never makes one of its own.
GameManager* SceneGameManager() {
    return GameManager::Find();
}

// A new level with the experience table's value for it, and the rank that goes with it.
void SetLevel(GameManager& gm, int level) {
    gm.PlayerLV(level);
    gm.PlayerEXP(gm.getPlayerExpInfoTbl(level));
    // updateRank takes no level, so it runs last, once the manager holds the new level and its
    // experience.
    gm.updateRank();
}

}  // namespace

// Runs the menu from two toggles: the first opens the main page, the second the fishing page. A
// toggle takes effect in the pass that flips it, because its flag is tested after the button.
void DebugManager::OnGUI() {
    tarn::DebugParams* params = debugParams.get();
    if (!params) return;
    if (params->isDebugMode && params->isDebugFpsDisp) {
        eng::ui::GUIStyle fps;
        fps.textColor = eng::Color::cyan();
        const float dt = eng::Time::deltaTime();
        char rate[32];
        // A frame time of 0 prints "0.00" instead of dividing by zero; 0.02 seconds prints
        // "50.00".
        std::snprintf(rate, sizeof rate, "%.2f", dt > 0 ? 1.0 / double(dt) : 0.0);
        GUI::Label(Grid(250, 0, 100, 100), std::string("■FPS") + rate, fps);
    }
    if (params->isDebugMode && GUI::Button(Grid(0, 100), debugButtonFlag ? "DebugCancel" : "Debug"))
        debugButtonFlag = !debugButtonFlag;
    // DrawMainPage returns false after an upload press, and the fishing part is then skipped for
    // this pass.
    if (debugButtonFlag && !DrawMainPage(*params)) return;

    GameManager* gm = SceneGameManager();
    // GUI::Button draws as well as reports, so the conditions stand before it: when one fails, the
    // short circuit keeps the button off the screen.
    if (gm && gm->getCurrentScene() == "Game" && params->isDebugMode &&
        GUI::Button(Grid(800, 150), debugButtonFishingFlag ? "DebugFishingCancel" : "DebugFishing"))
        debugButtonFishingFlag = !debugButtonFishingFlag;
    if (debugButtonFishingFlag) DrawFishingPage(*params);
}

bool DebugManager::DrawMainPage(tarn::DebugParams& p) {
    GameManager* gm = SceneGameManager();
    // Without a game manager there are no records to edit. Returning true lets OnGUI carry on,
    // since no press has ended the pass.
    if (!gm) return true;
    SaveData::PlayerData& player = gm->PlayerData();

    if (p.isPlayerLvMode) {
        // Here the button comes before the limit test, so it stays visible at the limit and a
        // press does nothing. The two buttons keep the level they set within 1 to 99.
        if (GUI::Button(Grid(60, 150), "PlLvUp") && gm->PlayerLV() < kLevelMax)
            SetLevel(*gm, gm->PlayerLV() + 1);
        if (GUI::Button(Grid(60, 180), "PlLvDown") && gm->PlayerLV() > 1) SetLevel(*gm, gm->PlayerLV() - 1);
        ValueLabel(170, 165, eng::Format("LV{0}", gm->PlayerLV()));
    }
    if (p.isLureLvMode) {
        if (GUI::Button(Grid(60, 220), "AllLureLvUp")) {
            // Each lure is tested by itself: one already at the maximum stays there while the
            // others still gain a level. Lures with different levels therefore draw together at
            // the limit after enough presses.
            for (int i = 0; i < kLureNum; ++i) {
                if (player.getLureLv(i) < Tarn3Define::LureLvMax)
                    player.setLureLv(i, player.getLureLv(i) + 1);
            }
        }
        if (GUI::Button(Grid(60, 250), "AllLureLvDown")) {
            for (int i = 0; i < kLureNum; ++i) {
                if (player.getLureLv(i) > 1) player.setLureLv(i, player.getLureLv(i) - 1);
            }
        }
        // Shows the level of lure 0 only, which stands for the whole set just while all levels are
        // equal.
        ValueLabel(170, 230, eng::Format("ALLLV{0}", player.getLureLv(0)));
    }
    if (p.isAllMissionRelease && GUI::Button(Grid(60, 290), "AllMission")) {
        // Covers every pair of course 0 to 5 and mission 0 to 19, which makes 120 calls for one
        // press.
        for (int c = 0; c < kCourseNum; ++c) {
            for (int m = 0; m < kMissionNum; ++m) gm->setCourseRelease(CourseType(c), m);
        }
    }
    if (p.isAllAvatar && GUI::Button(Grid(60, 330), "AllAvatar")) {
        for (int i = 0; i < SaveData::PlayerData::FaceNum; ++i) player.setFacePurchased(i);
        for (int i = 0; i < SaveData::PlayerData::ClothesNum; ++i) player.setClothesPurchased(i);
        for (int i = 0; i < SaveData::PlayerData::BoatNum; ++i) player.setBoatPurchased(i);
    }
    if (p.isAllItemFull && GUI::Button(Grid(60, 370), "AllItemFull")) {
        for (int i = 0; i < SaveData::PlayerData::ItemTypeMaxNum; ++i) player.addItemPossessionNum(i, 9);
    }
    if (p.isMoner) {
        // The clamp lets a step end short at the limits: 999500 goes up to 999999, and 400 goes
        // down to 0.
        if (GUI::Button(Grid(60, 410), "MonerUp")) player.Money(std::min(player.Money() + 1000, kMoneyMax));
        if (GUI::Button(Grid(60, 440), "MonerDown")) player.Money(std::max(player.Money() - 1000, 0));
        ValueLabel(170, 435, eng::Format("Moner{0}", player.Money()));
    }
    // The label shows the current choice and a press moves on: None (-1), Monster (0), Big (1),
    // Middle (2), Small (3), then None again.
    if (p.isFishSizeType && GUI::Button(Grid(60, 520), SizeTypeLabel(debugSizeType)))
        debugSizeType = debugSizeType >= 3 ? -1 : debugSizeType + 1;

    if (p.debugSendTournamentDummyData) {
        if (GUI::Button(Grid(200, 160), "トーナメント0")) {
            // The label is drawn at the place of the pressed button, and the return that follows
            // keeps the rest of the menu from being drawn in this pass.
            SendTournamentDummyData(0, Grid(200, 160));
            return false;
        }
        if (GUI::Button(Grid(200, 200), "トーナメント1")) {
            SendTournamentDummyData(1, Grid(200, 200));
            return false;
        }
    }
    if (p.debugSendProfileDummyData && GUI::Button(Grid(200, 240), "プロフィール")) {
        SendProfileDummyData(Grid(200, 240));
        return false;
    }
    if (p.isDebugMode) {
        // These buttons change the parameter object in place, in steps of 5 metres, so code that
        // reads the same set sees the new distance at once. The file is not written here.
        if (GUI::Button(Grid(200, 320, 200, 30), "FishingPointRenge_Plus"))
            p.debugFishingPointActiveDistance += 5;
        if (GUI::Button(Grid(200, 360, 200, 30), "FishingPointRenge_Minus"))
            p.debugFishingPointActiveDistance -= 5;
        if (GUI::Button(Grid(200, 400, 200, 30), "debugFishingPointRenge_Reset"))
            p.debugFishingPointActiveDistance = 0;
        // Taken before the button, since the label shows this date and the press works from the
        // same value.
        const DateTime bonus = gm->BonusDayTime();
        if (GUI::Button(Grid(200, 440, 200, 30), "ボーナス-1日\n" + DateText(bonus)) &&
            bonus.Ticks() >= DateTime::TicksPerDay) {
            // The subtraction is unsigned, so the test above first makes sure that at least one
            // day of ticks is left. If no valid date comes back, the stored one is kept and
            // nothing is saved.
            if (auto earlier = DateTime::FromDateData(bonus.DateData() - uint64_t(DateTime::TicksPerDay))) {
                gm->BonusDayTime(*earlier);
                gm->Save();
            }
        }
        const bool japanese = LanguageManager::Instance().IsJapanese();
        if (GUI::Button(Grid(200, 480, 200, 30), std::string("言語:") + (japanese ? "日本語" : "英語"))) {
            LanguageManager::Instance().ChangeLanguage();
            // Loads the active scene again by its own name after the language change, so that its
            // objects start over under the new language.
            eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name());
        }
    }
    if (p.isTournamentNPCRegister && GUI::Button(Grid(200, 500), "トーナメント用NPCデータ送信")) {
        SendNpcTournamentData(Grid(200, 500));
        return false;
    }
    if (p.isInterstitialStartButtonFlag && GUI::Button(Grid(200, 480), "Interstitialデバッグ用ボタン"))
        eng::Log::Warning("Debug menu: this build has no interstitial adverts to show");
    if (p.isDebugMode &&
        GUI::Button(Grid(300, 160), std::string("境界") + (p.isChangeBoundaryLine ? "True" : "False")))
        p.isChangeBoundaryLine = !p.isChangeBoundaryLine;
    return true;
}

void DebugManager::DrawFishingPage(const tarn::DebugParams& p) {
    // The labels on this page name what the next press does, not the present state: "TimeStart"
    // shows while debugMugenTimer is set, and pressing it clears the flag.
    if (p.isFishSizeType && GUI::Button(Grid(850, 230), debugMugenTimer ? "TimeStart" : "TimeStop"))
        debugMugenTimer = !debugMugenTimer;
    if (p.isHookGaugeStop && GUI::Button(Grid(850, 270), debugHookGaugeStop ? "HookStart" : "HookStop"))
        debugHookGaugeStop = !debugHookGaugeStop;
    if (p.isReelParfect && GUI::Button(Grid(850, 310), debugReelParfect ? "Normal" : "Parfect"))
        debugReelParfect = !debugReelParfect;
    if (p.isGameSpeed && GUI::Button(Grid(850, 350), "GameSpeed")) {
        // Presses alternate: normal speed first, then ten times.
        eng::Time::set_timeScale(debugGameSpeed ? 10.0f : 1.0f);
        // The flag holds what the next press will set, not the current speed. It starts false, so
        // the first press sets 1 and makes it true, and the second sets 10 and makes it false.
        debugGameSpeed = !debugGameSpeed;
    }
}

// Returns true when something was still lacking, and the caller then uploads nothing. Each press
// takes one step: ask for the day, send the profile, or upload. A tester starting with neither
// presses again after each answer has arrived.
bool DebugManager::UploadNeedsDayOrProfile(const eng::Rect& place) {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    // A day number below 1 counts as not yet known, so the time is requested first.
    if (NCMBEventManager::EventCourseDay() < 1) {
        if (backend) backend->GetNiftyTime();
        GUI::Label(place, "日付取得", ValueStyle());
        return true;
    }
    GameManager* gm = SceneGameManager();
    // Without a game manager the profile check is passed over and the upload goes ahead.
    if (gm && !gm->NiftyCloudData().ProfileId()) {
        if (backend) backend->SetProfileData(false);
        GUI::Label(place, "プロフィールデータ送信", ValueStyle());
        return true;
    }
    return false;
}

void DebugManager::SendTournamentDummyData(int slot, const eng::Rect& place) {
    if (UploadNeedsDayOrProfile(place)) return;
    // SetTournamentDummyData takes no slot, so the chosen one is put into the game manager before
    // the calls. It stays selected there afterwards.
    if (GameManager* gm = SceneGameManager()) gm->TournamentIndex = slot;
    if (NCMBEventManager* backend = NCMBEventManager::Instance()) {
        for (int i = 0; i < kDummyUploads; ++i) backend->SetTournamentDummyData();
    }
    GUI::Label(place, "ダミーデータ送信", ValueStyle());
}

void DebugManager::SendProfileDummyData(const eng::Rect& place) {
    if (UploadNeedsDayOrProfile(place)) return;
    if (NCMBEventManager* backend = NCMBEventManager::Instance()) {
        for (int i = 0; i < kDummyUploads; ++i) backend->SetProfileDummyData();
    }
    GUI::Label(place, "ダミーデータ送信", ValueStyle());
}

// Checks the day itself instead of calling UploadNeedsDayOrProfile, because these entrants are not
// tied to the player's profile and must not cause it to be sent.
void DebugManager::SendNpcTournamentData(const eng::Rect& place) {
    NCMBEventManager* backend = NCMBEventManager::Instance();
    if (NCMBEventManager::EventCourseDay() < 1) {
        if (backend) backend->GetNiftyTime();
        GUI::Label(place, "日付取得", ValueStyle());
        return;
    }
    if (backend) {
        // One call for each computer entrant, with indices 0 to 9.
        for (int i = 0; i < kNpcNum; ++i) backend->SetNpcTournamentData(i);
    }
    GUI::Label(place, "ダミーデータ送信", ValueStyle());
}

}  // namespace tarn
