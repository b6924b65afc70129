#include "engine/core/Engine.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/ObjectNumbering.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageWriter.h"

namespace eng {

Engine::Engine(const EngineConfig& config) : m_Config(config) {
    if (Engine* replaced = s_Current) {
        Log::Error("A second Engine was created while one is running; the first one is replaced");
        // Its run ends here, while it is still the current one: its objects leave its services.
        replaced->EndRun();
    }
    // Objects made outside any run go before this run begins, from the services they joined.
    World::Clear();
    RestartObjectNumbering();
    SceneManager::Reset();
    s_Current = this;
    Time::Reset();
    Input::Reset();
    Application::ResetQuit();
    Application::set_targetFrameRate(30);
    Screen::SetSize(config.width, config.height);
    Random::InitState(config.seed);
    Resources::SetRoot(config.assetRoot.empty() ? std::string(TARN_DEFAULT_ASSET_DIR) : config.assetRoot);
    Storage::SetDataFolder(config.dataFolder);
}

Engine::~Engine() {
    if (s_Current == this) {
        EndRun();
        s_Current = nullptr;
        return;
    }
    // A replaced engine, whose run ended when the next was made. Objects made since outside any
    // run go as before; another engine's never.
    if (!s_Current) {
        World::Clear();
        SceneManager::Reset();
    }
    DestroyRunStates();
    m_Hooks.clear();
}

void Engine::EndRun() {
    World::Clear();
    SceneManager::Reset();
    // Still the current engine while its states go: a state may use another on its way out.
    DestroyRunStates();
    m_Hooks.clear();
    Resources::ClearCache();  // the run's assets go with it
    // The last save reaches the disk before the engine is gone.
    StorageWriter::Shutdown();
}

size_t Engine::NextRunStateType() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::AdoptRunState(size_t type, void* value, std::unique_ptr<RunStateBox> box) {
    if (type >= m_RunStateByType.size()) m_RunStateByType.resize(type + 1, nullptr);
    m_RunStateByType[type] = value;
    m_RunStates.emplace_back(type, std::move(box));
}

void Engine::DestroyRunStates() {
    // One at a time from the newest: a state may still use an older one while it goes, and one
    // made during the teardown goes too.
    while (!m_RunStates.empty()) {
        auto [type, box] = std::move(m_RunStates.back());
        m_RunStates.pop_back();
        m_RunStateByType[type] = nullptr;
        box.reset();
    }
}

void Engine::Step() {
    Step(FrameTime());
}

void Engine::Step(float realDelta) {
    Time::BeginFrame(realDelta);
    Input::BeginFrame();
    RunHooks(Phase::Input);
    World::RunStarts();
    for (int steps = Time::TakeFixedSteps(); steps > 0; --steps) {
        Time::BeginFixedStep();
        World::RunFixedUpdate();
        RunHooks(Phase::Physics);
        Time::EndFixedStep();
        World::RunFixedWaits();
    }
    World::RunUpdate();
    World::RunCoroutines();
    RunHooks(Phase::Animation);
    RunHooks(Phase::Tween);
    World::RunLateUpdate();
    World::RunDeferredMessages();
    RunHooks(Phase::Render);
    World::RunOnGUI();
    World::RunEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    World::FlushDestroyed();
    SceneManager::Update();
    StorageWriter::ReportFailures();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !Application::QuitRequested(); ++i) Step();
}

bool Engine::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    const double end = Time::realtimeAsDouble() + maxSeconds;
    while (!pred()) {
        if (Time::realtimeAsDouble() >= end || Application::QuitRequested()) return pred();
        Step();
    }
    return true;
}

int Engine::AddHook(Phase phase, Hook hook) {
    m_Hooks.push_back(std::make_shared<HookEntry>(HookEntry{m_NextHookId, phase, std::move(hook)}));
    return m_NextHookId++;
}

void Engine::RemoveHook(int id) {
    for (auto it = m_Hooks.begin(); it != m_Hooks.end(); ++it) {
        if ((*it)->id == id) {
            m_Hooks.erase(it);
            return;
        }
    }
}

void Engine::RunHooks(Phase phase) {
    for (size_t i = 0; i < m_Hooks.size(); ++i) {
        if (m_Hooks[i]->phase != phase) continue;
        std::shared_ptr<HookEntry> keep = m_Hooks[i];
        keep->hook();
    }
}

void Engine::SendApplicationPause(bool paused) {
    World::SendApplicationPause(paused);
    // A paused application may be killed without another word: its saves must be on disk first.
    if (paused) StorageWriter::WaitAll();
}
void Engine::SendApplicationQuit() {
    World::SendApplicationQuit();
    StorageWriter::WaitAll();
}

}  // namespace eng
