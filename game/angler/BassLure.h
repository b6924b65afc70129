// The lure holder of the fishing scene: it loads the equipped lure's model, keeps it at the lure
// position the angler computes, follows the cast phases the angler model reports and, while a fish is
// on, rides in the fish's mouth. Its two enumerations number every per-lure table.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class SphereCollider;
namespace ui {
class Text;
}
}  // namespace eng

namespace tarn {

class Line;
class LureWaterMove;
class LureInfoTbl;

class BassLure : public eng::Behaviour {
  public:
    // Types 0 and 1 are top-water lures.
    enum class LureType {
        PencilBait = 0,
        DoublesViviShah = 1,
        FloatingMinnow = 2,
        ShallowCrank = 3,
        SuspendMinnow = 4,
        SpinnerBait = 5,
        DeepCrank = 6,
        JiggingSpoon = 7,
        RubberJig = 8,
        CurlyTail = 9,
        Num = 10
    };
    static constexpr int LureTypeNum = int(LureType::Num);
    enum class ActionType {
        None = 0,
        LeeRingAndPause = 1,
        StopAndGo = 2,
        Slow = 3,
        Fast = 4,
        DogWalk = 5,
        Skating = 6,
        Twitch = 7,
        Jerk = 8,
        LiftAndFall = 9,
        BottomBumping = 10,
        Dancing = 11,
        Diving = 12,
        Hopping = 13,
        Search = 14,
        Wave = 15,
        Step = 16,
        Snake = 17,
        Slalom = 18,
        Flash = 19,
        Jigging = 20,
        Dive = 21,
        Tornado = 22,
        Num = 23
    };

    enum class Phase {
        Init = 0,
        Wait = 1,
        Cast = 2,
        CastLoop = 3,
        CastHold = 4,
        CastThrow = 5,
        Ritriave = 6
    };

    static constexpr int LureSpeedAveMax = 5;
    // The holder's pose inside the hooked fish's head.
    static constexpr eng::Vector3 FightLocalAngles{0.0f, 180.0f, 0.0f};
    static constexpr eng::Vector3 FightLocalPosition{0.0f, -0.012f, 0.06f};
    static constexpr const char* FishHeadPath = "Model/Root/head";
    static constexpr const char* FishBodyHeadPath = "Model/Root/body/head";

    eng::Ref<eng::GameObject> _LureModel;  // the loaded model's parent
    eng::Ref<Line> _Line;
    eng::Ref<LureWaterMove> _WaterMove;
    eng::Ref<LureInfoTbl> m_LureInfoTbl;     // the scene's when unset
    eng::Ref<eng::ui::Text> mDrawLureDepth;  // the testers' depth readout, shown in debug mode

    // The lure model for the outing's mode: a mission's or a tournament's lure restriction r other
    // than ALL gives "Lure/bass_lure" + 2r in two digits, anything else "Lure/bass_lure02".
    static std::string LureModelPath();
    // The model's root bone: "Root", for the spinner bait "null/Root".
    static eng::GameObject* FindLureRoot(eng::GameObject* model, int lureType);

    // Loads the model for the mode under _LureModel, registers it as the equipped lure and hangs the
    // line's far end on its root bone. Runs at creation.
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // In debug mode, the lure's depth over everything.
    void OnGUI() override;

    // Replaces the equipped model (the equipment window's change of lure): the old one is destroyed.
    eng::GameObject* LoadLureModel(const std::string& path, int lureType);

    void StartCastLoop() { mPhase = Phase::CastLoop; }
    void StartCastHold() { mPhase = Phase::CastHold; }
    void StartCastThrow() { mPhase = Phase::CastThrow; }
    // Splash-down: the line goes slack for the retrieve.
    void StartRitriave();
    // Back to the wait pose: the line's wait sag, the body back on its anchor. The phase stays.
    void Reset();
    void AveSpeedClear();
    // Debug display only (debug mode with the lure-collider flag): the appeal range of band
    // colliderindex for the action, set as that sphere's radius; 0 otherwise.
    float getAppealRange(int lv, int luretype, int actionIndex, int colliderindex);
    void setAppealRangeCollider(eng::GameObject* obj);
    // Called by the angler model's event, the reel and the bus; the lure has nothing to do for them.
    void FirstAddFource() {}
    void ReelIn() {}
    void ReelOut() {}
    void ReceiveLureWaterLanding() {}

    Phase CurrentPhase() const { return mPhase; }
    float LureSpeed() const { return mLureSpeed; }

  private:
    void FightAttachment();
    const LureInfoTbl* Table() const;

    Phase mPhase = Phase::Init;
    std::array<float, LureSpeedAveMax> mLureSpeedAveTbl{};
    float mLureSpeed = 0.0f;
    std::array<eng::Ref<eng::SphereCollider>, 3> m_Collider{};

    TARN_METHODS(BassLure, StartCastLoop, StartCastHold, StartCastThrow, StartRitriave, Reset, AveSpeedClear,
                 FirstAddFource, ReelIn, ReelOut, ReceiveLureWaterLanding);
};

}  // namespace tarn
