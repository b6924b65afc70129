// The HUD common to every panel of the outing: the line meter (and the line length that the fight and
// the landing read), the two control sets, the pause and catch-log buttons, the second view's frame
// and the target mode of the target-camera item. The lengths are a LineMeterInfo record that the
// fight, the landing and the underwater camera read.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/Sprite.h"
#include "game/core/Singleton.h"
#include "game/fish/FightInput.h"
#include "game/hud/FishLogGUI.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/screen/NumberCounter.h"

namespace tarn {

class CommonGUI : public Singleton<CommonGUI> {
    // First, so that the parts of it named below refer into a record that already exists.
    LineMeterInfo mMeter;

  public:
    enum class ButtonType { VirtualPad = 0, CameraController = 1, Num = 2 };
    static constexpr float FeetPerMetre = 3.28084f;
    static constexpr int TargetItem = 2;

    // ---------------------------------------------------------------- scene references
    eng::Ref<eng::GameObject> m_Button[int(ButtonType::Num)];
    std::vector<eng::Ref<eng::GameObject>> m_AnotherWindowCamera;
    eng::Ref<eng::GameObject> m_CameraFrame, m_CameraFrameObject, m_CameraFrame2Object, m_CameraChangeButton,
        m_CameraChangeButton_After, mTargetCamera, mTargetIcon;
    eng::Ref<eng::GameObject> m_LineLengthGUI;
    eng::Ref<NumberCounter> m_LineLengthMeter, m_LineLengthCentimeter;
    eng::Ref<eng::Sprite> m_Unit;
    eng::Ref<eng::GameObject> m_PauseButton, m_TimeParent;
    eng::Ref<FishLogGUI> m_FishiLogGUI;
    eng::Ref<BattleMissionLogGUI> m_BattleMissionLogGUI;
    eng::Ref<eng::Sprite> m_TargetButton;
    eng::Ref<eng::GameObject> m_TargetIcon, m_TargetText;
    // The second view's mask: the view's own rectangle on the screen, kept on the frame sprite
    // (mCameraFrame) while the view is small.
    eng::Ref<eng::Camera> mCameraMask;
    eng::Ref<eng::BaseSprite> mCameraFrame;

    // ---------------------------------------------------------------- line lengths
    // The line out, in the display unit: feet in English, else metres.
    float FishDistance() const { return mDistance; }
    void FishDistance(float v) { mDistance = v; }
    // The same length, always in metres.
    float FishDistanceMeter() const { return mDistanceMeter; }
    // Sets both lengths from metres (the fight tests' line model and the hook-up).
    void FishDistanceMeter(float metres);
    // Shows the line in feet (true) or metres whatever the game's language; the landing distance
    // of the fight and the landing judgment follows it.
    void EnglishUnits(bool english) {
        mEnglish = english;
        mEnglishSet = true;
    }
    const LineMeterInfo& LineMeter() const { return mMeter; }
    bool IsEnglish() const;

    // ---------------------------------------------------------------- control sets and buttons
    void changeButton(ButtonType type);
    void hideButton();
    void setActiveLineLengthGUI(bool active);
    void setActivePauseButton(bool active);
    bool IsLureEquipGUI() const { return mIsLureGUI; }
    void IsLureEquipGUI(bool v) { mIsLureGUI = v; }
    // The catch-log button: stops the clock and the rivals and opens the catch list.
    void OpenFishLog();

    // ---------------------------------------------------------------- the second view's frame
    // The full-screen switch: the cast-point view goes from its corner to the whole screen and back.
    void ChangeCastCamera();

    // ---------------------------------------------------------------- target mode
    bool IsTargetItem() const { return mIsTargetItem; }
    float TargetDist = 0.0f, TargetDistMax = 1.0f;
    void startTargetMode();
    void endTargetMode();
    void subendTargetMode();
    void endTargetTimeUp();
    // Every frame of aiming: the target button's look and the icon on the chosen fish's place in the
    // view, smaller as the aim moves away from the fish it was locked on.
    void targetItemUpdate();
    // The target button: locks the cast-point view on the chosen fish, or lets a lock go.
    void TargetItemButton();
    void TargetItemCancel();
    bool IsTargetLocked() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The meter's shortening during a fight, per frame: the new (display, metres) pair.
    struct Lengths {
        float display, metres;
    };
    static Lengths FightShortening(float display, float metres, float speed, float dt, bool english,
                                   bool reelOut, bool lifeZero);
    // Whole part and hundredths as the meter shows them.
    static int WholePart(float v);
    static int Hundredths(float v);

  private:
    void LineLengthUpdate();
    void CameraFrameUpdate();
    bool TargetItemOn() const;
    bool CastPointViewActive() const;
    void TintTargetIcon(const eng::Color& colour);
    void PlaceTargetIcon(const eng::Vector3& viewportPosition);
    // Lets the cast-point view's fish go and clears the target's frame look and label.
    void DropFishTarget();
    void MaskFollowUpdate();

    float& mDistance = mMeter.FishDistance;
    float& mDistanceMeter = mMeter.FishDistanceMeter;
    bool& mEnglish = mMeter.english;
    bool& mEnglishSet = mMeter.englishSet;
    bool mIsLureGUI = false;
    bool mIsTargetItem = false;
    eng::Rect mSaveMaskRect = eng::Rect(0, 0, 1, 1);

    TARN_METHODS(CommonGUI, OpenFishLog, startTargetMode, endTargetMode, ChangeCastCamera, TargetItemButton,
                 TargetItemCancel);
};

}  // namespace tarn
