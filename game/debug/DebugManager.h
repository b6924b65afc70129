// The scene's debug manager: holds the debug parameters and the debug menu's run-time switches, and
// is the one way the game writes its diagnostics. DebugLog and DebugLogError reach the engine's log
// only while the log flag is set; with it clear they cost the flag test and nothing else.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/debug/DebugParams.h"

namespace tarn {

class DebugManager : public Singleton<DebugManager> {
  public:
    static constexpr const char* DebugModeMessage = "デバッグモードが有効になっています。";

    // --- the parameters ---
    // Read at creation (every flag off in a released build). The debug menu and tests may hand in
    // another set; null counts as every flag off.
    std::shared_ptr<tarn::DebugParams> debugParams;
    const tarn::DebugParams* DebugParams() const { return debugParams.get(); }

    // --- run-time switches of the debug menu (they act only with the master switch) ---
    bool debugButtonFlag = false;
    bool debugButtonFishingFlag = false;
    int debugSizeType = -1;  // SchoolChild.SizeType forced on new fish; -1 = not forced
    bool debugReelParfect = false;
    bool debugHookGaugeStop = false;
    bool debugMugenTimer = false;
    bool debugTimeUp = false;  // one-shot request, cleared by the outing's time display
    bool debugGameSpeed = false;
    bool IsCreateNCMBEventManagerFlag() const { return mIsCreateNCMBEventManagerFlag; }
    void set_IsCreateNCMBEventManagerFlag(bool value) { mIsCreateNCMBEventManagerFlag = value; }

    void Awake() override;
    void Start() override;
    // The debug menu, drawn on a 960 × 640 grid while the master switch is on.
    void OnGUI() override;

    // --- the debug log ---
    // True while the scene's debug manager has the log flag set.
    static bool IsLogEnabled();
    // Lets the floors below write through DebugLogHook; the scene set-up calls it before the
    // persistent managers are made, and every debug manager at its creation.
    static void InstallLogHook();
    // Writes the message in its text form (a record's ToString, a number, a text) to the engine's log.
    template <typename T>
    static void DebugLog(const T& message) {
        if (IsLogEnabled()) eng::Log::Info(TextOf(message));
    }
    template <typename T>
    static void DebugLogError(const T& message) {
        if (IsLogEnabled()) eng::Log::Error(TextOf(message));
    }
    // Draws a ray in the editor's scene view. This engine has no scene view, so it draws nothing; the
    // call stays so that the places that aim rays keep saying where they aim.
    static void DebugDrawRay(const eng::Vector3& /*start*/, const eng::Vector3& /*dir*/,
                             const eng::Color& /*color*/) {}
    static void DebugAssert(bool /*condition*/, const std::string& /*message*/) {}

    template <typename T>
    static std::string TextOf(const T& message) {
        if constexpr (requires { message.ToString(); }) {
            return message.ToString();
        } else {
            return eng::detail::ToText(message);
        }
    }

  private:
    // The menu's pages; false when a press ended the menu's drawing for this frame.
    bool DrawMainPage(tarn::DebugParams& params);
    void DrawFishingPage(const tarn::DebugParams& params);
    // The three dummy uploads; each tells what it did with a label at the button's place.
    void SendTournamentDummyData(int slot, const eng::Rect& place);
    void SendProfileDummyData(const eng::Rect& place);
    void SendNpcTournamentData(const eng::Rect& place);
    // The two checks the uploads share: the day number first, then the player's profile.
    bool UploadNeedsDayOrProfile(const eng::Rect& place);

    bool mIsCreateNCMBEventManagerFlag = false;
};

}  // namespace tarn
