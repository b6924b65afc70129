// The course preview's outing: a short scripted outing on the chosen course. It places the boat and
// a few schools of the course's fish in front of it, casts by itself, works the lure with the two
// first action buttons in turn until the lure is back near the boat, then fades out to the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/fish/SchoolChild.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace tarn {

class ActionButtonGUI;
class SchoolController;
class GameSettingParameter;

class PreviewGameManager : public Singleton<PreviewGameManager> {
  public:
    // Scene objects that give the boat's and the schools' places.
    static constexpr const char* BoatPositionName = "BoatPosition";
    static constexpr const char* FishPositionName = "FishPosition";
    static constexpr int KindsPerCourse = 5;
    static constexpr float SchoolArea = 6.0f;

    // --- scene references ---
    std::vector<eng::Ref<eng::GameObject>> m_HideObject_First;    // hidden when the preview starts
    std::vector<eng::Ref<eng::GameObject>> m_HideObject_Reading;  // hidden once the retrieve begins
    eng::Ref<ActionButtonGUI> m_ActionButtonGUI;
    eng::Ref<eng::GameObject> m_CommonGUI;
    eng::Ref<eng::Transform> m_Boat;
    eng::Ref<eng::GameObject> m_FishPoint;
    std::vector<eng::Ref<SchoolController>> m_FishSchool;
    std::vector<std::string> m_FishChild;             // fish template names, by fish kind
    std::vector<eng::Ref<eng::Transform>> m_FishPos;  // candidate school centres (under the fish point)

    void Awake() override;

    // The outing is ready: the set-up follows after the first wait.
    void PreviewStart();
    // Ends the preview once: the fade-out to the main menu.
    void EndPreview();

    void Init();
    void PreviewCastin();
    void PreviewRetrieve();
    void FadeOutNext();
    void ReturnMenu();

    // The size class of a draw from 2 to 4: its whole part, a draw of exactly 4 being Small.
    static SchoolChild::SizeType SizeOfDraw(float draw);

    int StartCount() const { return mStartCount; }
    bool IsEnd() const { return mEndFlag; }
    bool ActionFlag() const { return mActionFlag; }
    float ActionWaitTimer() const { return mActionWaitTimer; }

    TARN_METHODS(PreviewGameManager, Init, PreviewCastin, PreviewRetrieve, FadeOutNext, ReturnMenu);

  private:
    static const GameSettingParameter* Timings();
    eng::Coroutine WaitLureInWater();
    eng::Coroutine RetrieveLoop();

    float mActionWaitTimer = 0.0f;
    bool mActionFlag = false;
    bool mEndFlag = false;
    int mStartCount = 0;
};

}  // namespace tarn
