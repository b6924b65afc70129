// The frame loop. One Engine exists at a time; creating it resets the world, destroying it
// destroys every object. The order of a frame is fixed:
//   time → input → Start → fixed steps (FixedUpdate, physics, contacts, fixed waits) → Update →
//   delayed calls and coroutines → animators → tweens → LateUpdate → deferred messages → render and
//   OnGUI → end-of-frame waits → destruction and scene activation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
    // Changes with every Engine made: state kept for one run can tell that a new run began.
    static uint64_t RunId() { return s_RunId; }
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

  private:
    void RunHooks(Phase phase);

    EngineConfig m_Config;
    struct HookEntry {
        int id;
        Phase phase;
        Hook hook;
    };
    std::vector<std::shared_ptr<HookEntry>> m_Hooks;  // shared: a hook may add or remove hooks
    int m_NextHookId = 1;
    static inline Engine* s_Current = nullptr;
    static inline uint64_t s_RunId = 0;
};

}  // namespace eng
