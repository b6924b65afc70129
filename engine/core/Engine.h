// The frame loop. One Engine exists at a time; creating it resets the world, destroying it
// destroys every object and then the state of its run (its services' and the game's caches), so
// the next engine starts clean. The order of a frame is fixed:
//   time → input → Start → fixed steps (FixedUpdate, physics, contacts, fixed waits) → Update →
//   delayed calls and coroutines → animators → tweens → LateUpdate → deferred messages → render and
//   OnGUI → end-of-frame waits → destruction and scene activation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

struct EngineConfig {
    bool headless = true;
    int fps = 30;  // headless frame time is 1/fps s
    int width = 1280;
    int height = 720;
    int32_t seed = 0;
    std::string assetRoot;   // empty: the build's asset folder
    std::string dataFolder;  // empty: none set (tests that do not save)
};

class Engine {
  public:
    enum class Phase { Input, Physics, Animation, Tween, Render, EndOfFrame, Count };
    using Hook = std::function<void()>;

    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return s_Current; }
    const EngineConfig& Config() const { return m_Config; }

    // Runs one frame of the given real length (headless: the fixed frame time).
    void Step();
    void Step(float realDelta);
    void RunFrames(int frames);
    // Steps until pred holds or maxSeconds of real (unscaled) time have passed; true if it held.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds);
    float FrameTime() const { return 1.0f / float(m_Config.fps > 0 ? m_Config.fps : 30); }

    // Services plug into the frame at their phase; Physics hooks run once per fixed step.
    int AddHook(Phase phase, Hook hook);
    void RemoveHook(int id);

    // The host says the application went to the background (true) or came back.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // State of this run (a service's, a game cache), made on first use and destroyed with the
    // engine, the last made first, once every object is gone. A T that takes an Engine& gets this
    // one, to add its hooks.
    template <typename T>
    T& RunState();
    // This run's T, or null when none was made.
    template <typename T>
    T* FindRunState() const;
    // The running engine's T; with no engine running, one T kept outside every run, for services
    // asked before the first engine or after the last.
    template <typename T>
    static T& CurrentRunState();

  private:
    void RunHooks(Phase phase);

    struct RunStateBox {
        virtual ~RunStateBox() = default;
    };
    template <typename T>
    struct RunStateOf final : RunStateBox {
        template <typename... Args>
        explicit RunStateOf(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    // Each type of run state gets a small number, so finding it is one index.
    static size_t NextRunStateType();
    template <typename T>
    static size_t RunStateType() {
        static const size_t type = NextRunStateType();
        return type;
    }
    void AdoptRunState(size_t type, void* value, std::unique_ptr<RunStateBox> box);
    void DestroyRunStates();
    // Destroys every object, then the states of the run and its hooks.
    void EndRun();

    EngineConfig m_Config;
    struct HookEntry {
        int id;
        Phase phase;
        Hook hook;
    };
    std::vector<std::shared_ptr<HookEntry>> m_Hooks;  // shared: a hook may add or remove hooks
    int m_NextHookId = 1;
    std::vector<void*> m_RunStateByType;  // by RunStateType, null where none was made
    std::vector<std::pair<size_t, std::unique_ptr<RunStateBox>>> m_RunStates;  // in creation order
    static inline Engine* s_Current = nullptr;
};

template <typename T>
T* Engine::FindRunState() const {
    const size_t type = RunStateType<T>();
    return type < m_RunStateByType.size() ? static_cast<T*>(m_RunStateByType[type]) : nullptr;
}

template <typename T>
T& Engine::RunState() {
    if (T* known = FindRunState<T>()) return *known;
    std::unique_ptr<RunStateOf<T>> box;
    if constexpr (std::is_constructible_v<T, Engine&>)
        box = std::make_unique<RunStateOf<T>>(*this);
    else
        box = std::make_unique<RunStateOf<T>>();
    T& value = box->value;
    AdoptRunState(RunStateType<T>(), &value, std::move(box));
    return value;
}

template <typename T>
T& Engine::CurrentRunState() {
    if (Engine* engine = Current()) return engine->RunState<T>();
    static T outside;
    return outside;
}

}  // namespace eng
