// The engine's store of live objects and the passes over them: callbacks in creation order,
// coroutines, delayed calls, destruction at the end of the frame. One world exists per process; the
// Engine resets it when it is created and destroyed.
// Coroutines are kept in queues by what they wait for (next frame, end of frame, fixed step, timed
// waits by due time, polled conditions; an awaited coroutine or load wakes its waiter), so a pass
// touches only those whose wait may be over; each behaviour lists its own coroutines and delayed
// calls, so destroying it stops them without a search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace eng {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Transform;
struct MethodEntry;

class World {
  public:
    // Counts changes that can move or reshape what physics sees: transforms, activation, layers,
    // components added, enabled or destroyed.
    static uint64_t ChangeStamp() { return s_ChangeStamp; }
    static void MarkChanged() { ++s_ChangeStamp; }
    // The same for one object and its children: their transforms, hierarchy, activation, layer or
    // colliders. Physics queries re-read only the objects marked since they last looked.
    static void MarkChanged(Transform* transform);
    static void MarkChanged(GameObject* object);
    // The transforms marked since the last call (objects freed since are left out); clears the marks.
    static void TakeChanged(std::vector<Transform*>& out);
    // Counts changes that can let a search find a component it missed before: components added,
    // objects activated or moved between scenes. A search that found nothing stays right until it moves.
    static uint64_t FindStamp() { return s_FindStamp; }
    static void MarkFindable() { ++s_FindStamp; }

    // Objects -------------------------------------------------------------------------------
    static GameObject* NewGameObject(const std::string& name);
    static void OnAttached(Component* component, uint32_t callbackMask);
    static void Destroy(Object* object, bool immediate);
    static void DestroyDelayed(Object* object, float delay);
    // Visits active, live game objects of the loaded scenes in creation order until f returns false.
    static void ForEachActiveObject(const std::function<bool(GameObject*)>& f);
    static void ForEachBehaviour(const std::function<void(Behaviour*)>& f);
    static size_t ObjectCount();
    // The object as a game object or a behaviour, or null: the kind the world gave it when it was
    // made or attached, cheaper than a cast in passes over many objects.
    static GameObject* AsGameObject(Object* object);
    static Behaviour* AsBehaviour(Object* object);
    static void MoveToScene(GameObject* root, Scene* scene);
    // Live root objects of a scene (inactive ones too), in creation order.
    static std::vector<GameObject*> RootsOf(const Scene* scene);
    // Destroys every object of a scene now (scene unload).
    static void DestroyScene(const Scene* scene);

    // Activation changes of a subtree (after the flags were set).
    static void OnActiveChanged(GameObject* root, bool nowActive);
    static void OnEnabledChanged(Behaviour* behaviour);

    // While a build scope is open, Awake and OnEnable of new components wait until the outermost
    // scope closes, so a scene or template is complete before its first callback.
    static void BeginBuild();
    static void EndBuild();
    static bool Building();

    // Passes, in frame order.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunOnGUI();
    static void RunCoroutines();  // with due delayed calls
    static void RunFixedWaits();
    static void RunEndOfFrame();
    static void RunDeferredMessages();
    static void FlushDestroyed();
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();
    static void SendSceneLoaded(Scene& scene);

    // Destroys everything, the persistent objects included (engine shutdown or a test's reset).
    static void Clear();

    // Coroutines ---------------------------------------------------------------------------
    static uint64_t StartCoroutine(Behaviour* owner, Coroutine coroutine, const std::string& method = {});
    // Under the owner of the coroutine now running; used by awaiting a Coroutine.
    static uint64_t StartChildCoroutine(Coroutine::Handle handle, uint64_t* outParentWaits);
    static void StopCoroutine(Behaviour* owner, uint64_t id);
    static void StopCoroutines(Behaviour* owner, const std::string* method);
    // How many coroutines of the behaviour are running (it walks them all: for tests and tools).
    static size_t RunningCoroutines(const Behaviour* owner);
    // A background load finished: the coroutines awaiting it resume in the next coroutine pass.
    static void OnAsyncDone(AsyncOperation& op);

    // Delayed calls ------------------------------------------------------------------------
    static void Invoke(Behaviour* owner, const std::string& method, float delay, float repeat);
    static void CancelInvoke(Behaviour* owner, const std::string* method);
    static bool IsInvoking(const Behaviour* owner, const std::string* method);

    // A call by name made after LateUpdate of this frame.
    static void PostMessage(GameObject* target, const std::string& method, const std::string& arg = {});

  private:
    static inline uint64_t s_ChangeStamp = 1;
    static inline uint64_t s_FindStamp = 1;
    static void Wake(Behaviour* b);
    static void Retire(Component* c);
    static void RetireQueued();
    static void MarkDestroyed(Object* o);
    enum Kind : uint8_t { kComponent = 0, kGameObject = 1, kBehaviour = 2 };
};

// Opens a build scope for its lifetime.
class BuildScope {
  public:
    BuildScope() { World::BeginBuild(); }
    ~BuildScope() { World::EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace eng
