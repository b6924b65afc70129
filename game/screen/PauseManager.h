// Freezes parts of a scene without touching the time scale: awake rigid bodies, enabled scripts and
// enabled animators under registered roots stop, and come back as they were when the pause ends.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace eng {
class Animator;
class Rigidbody;
}  // namespace eng

namespace tarn {

struct RigidbodyVelocity {
    eng::Vector3 velocity;
    eng::Vector3 angularVeloccity;
};

class PauseManager : public Singleton<PauseManager> {
  public:
    struct PauseObjectList {
        eng::Ref<eng::GameObject> m_serchParentObject;
        std::vector<eng::Ref<eng::Rigidbody>> m_pausingRigidbodies;
        std::vector<bool> m_frozen;  // per body: its velocities were saved and it was put to sleep
        std::vector<RigidbodyVelocity> m_rigidbodyVelocities;
        std::vector<eng::Ref<eng::Behaviour>> m_pausingBehaviours;
        std::vector<eng::Ref<eng::Animator>> m_pausingAnimator;
    };
    struct PauseNotObjectList {
        eng::Ref<eng::GameObject> m_notPauseObject;
        std::string m_notPauseScriptName;
    };

    // Editor lists: extra roots, and objects whose exclusions carry no script name.
    std::vector<eng::Ref<eng::GameObject>> m_serchObject;
    std::vector<eng::Ref<eng::GameObject>> m_notPauseObject;

    bool IsPause() const { return m_pause; }
    void addParentObject(eng::GameObject* obj, const std::string& className);
    void addParentObject(eng::GameObject* obj, const std::vector<std::string>& classNames);
    void subParentObject(eng::GameObject* obj);
    void addNotObject(eng::GameObject* obj, const std::string& className);
    void subNotObject(eng::GameObject* obj, const std::string& className);
    void crearParentObject() { m_PauseObjectList.clear(); }
    void crearNotObject() { m_NotPauseList.clear(); }
    bool checkNotPause(eng::GameObject* obj, const std::string& className) const;
    void startPause();
    void endPause();

    const std::vector<PauseObjectList>& Roots() const { return m_PauseObjectList; }

  private:
    void Freeze(PauseObjectList& entry);
    void Restore(PauseObjectList& entry);

    std::vector<PauseObjectList> m_PauseObjectList;
    std::vector<PauseNotObjectList> m_NotPauseList;
    bool m_pause = false;
};

}  // namespace tarn
