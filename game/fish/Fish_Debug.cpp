// The hooked fish's debug overlay of a development build.
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

namespace {
// Indexed by the numeric value of MoveSelectSubPhase, so a change to that enum's order needs the
// same change here. The last entry is the fallback text and names no phase.
constexpr std::array<const char*, 24> kFishDebugSubPhaseNames = {"Init",
                                                                 "MoveInitPosition",
                                                                 "FrontRotation",
                                                                 "NextBehaviorDecide",
                                                                 "DuringMove",
                                                                 "Rampage",
                                                                 "MoveEscapeDecideTarget",
                                                                 "MoveJumpTargetPoint",
                                                                 "Jump",
                                                                 "JumpEndTargetPoint",
                                                                 "AttractedInit",
                                                                 "AttractedMove",
                                                                 "AttractedEnd",
                                                                 "RodUpAttractedInit",
                                                                 "RodUpAttractedMove",
                                                                 "RodUpAttracterEnd",
                                                                 "ReelInStayInit",
                                                                 "ReelInStayMove",
                                                                 "ReelInStayEnd",
                                                                 "Movement",
                                                                 "Finish",
                                                                 "FinishMove",
                                                                 "End",
                                                                 "?"};
constexpr std::array<const char*, 3> kFishDebugLayerNames = {"LayerA", "LayerB", "LayerC"};
}  // namespace

// An index has a name of its own only while another entry follows it: 22 gives "End", 23 and above
// give "?".
const char* Fish::SubPhaseName(MoveSelectSubPhase p) {
    const size_t i = size_t(p);
    return i + 1 < kFishDebugSubPhaseNames.size() ? kFishDebugSubPhaseNames[i] : "?";
}

// Besides drawing, this changes the running fight through its two buttons, so the guards return
// before the first GUI call.
void Fish::OnGUI() {
    FishManager* fm = FishManager::Instance();
    if (!fm || !fm->IsFighting() || !FishGameState::DebugMode()) return;
    // Only the hooked fish draws: every fish of the course carries this component.
    if (!isFight) return;
    using eng::ui::GUI;
    // The buttons keep fixed pixel positions, unlike the scaled text below. The unhook is refused
    // once the player is marked IsFished, and goes ahead when there is no player.
    if (GUI::Button({295, 20, 100, 40}, "HookOff")) {
        const Player* player = ScenePlayer();
        if (!(player && player->IsFished)) hookOff();
    }
    // Writes the gauge directly, without going through AddTensionGauge.
    if (GUI::Button({295, 70, 100, 40}, "HookGaugeClear")) mCurrentTensionGaugeValue = 0.0f;

    // The text is laid out for a 960 by 640 screen. At 1920 by 1280 both factors are 2 and the
    // font size becomes 40; the font follows the width alone.
    const float sx = float(eng::Screen::width()) / 960.0f, sy = float(eng::Screen::height()) / 640.0f;
    eng::ui::GUIStyle style;
    style.fontSize = int(20.0f * sx);
    style.textColor = eng::Color::white();
    // The bounds check below lets an unexpected layer print "?" instead of reading past the names.
    const size_t layer = size_t(mCurrentLayer);
    const char* layerName = layer < kFishDebugLayerNames.size() ? kFishDebugLayerNames[layer] : "?";
    // The fifth line joins layer and point into one running number with nine points to a layer:
    // layer index 1 with point 4 shows 13.
    const std::string lines[] = {
        std::string("魚の思考Old:") + SubPhaseName(mPreSubPhase),
        std::string("魚の思考Now:") + SubPhaseName(mMoveSelectSubPhase),
        eng::Format("目標ポイント：{0}", mCurrentPoint),
        std::string("魚がいるLayer:") + layerName,
        eng::Format("目標ポイント(企画仕様):{0}", int(layer) * 9 + mCurrentPoint),
        eng::Format("リールアウト距離:{0}", mAddFishLine),
    };
    // Kept in layout units and scaled when drawn, so the six lines start at 280, 300 and so on to
    // 380.
    float y = 280.0f;
    for (const std::string& line : lines) {
        GUI::Label({0.0f, y * sy, 400.0f * sx, 30.0f * sy}, line, style);
        y += 20.0f;
    }
    // May be null, in which case both motion labels show an empty name.
    const FishAnimController* anim = AnimController();
    GUI::Label({200.0f * sx, 380.0f * sy, 400.0f * sx, 30.0f * sy},
               "一つ前モーション:" + (anim ? anim->OldMotion() : std::string()), style);
    GUI::Label({200.0f * sx, 400.0f * sy, 400.0f * sx, 30.0f * sy},
               "現在モーション:" + (anim ? anim->NowMotion() : std::string()), style);
}

}  // namespace tarn
