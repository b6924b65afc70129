/*
 * Keeps the registered scene builders, the scene records made during a run and the loads still
 * waiting, all in one shared state. LoadScene and LoadSceneAsync check the name and record a
 * request; Update later carries requests out through Activate, which tears down the old scene
 * before it builds the new one. LoadSceneImmediate goes straight to Activate. A request from
 * LoadScene runs ahead of the background queue.
 */
#include "engine/core/SceneManager.h"

#include <deque>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {
struct Registered {
    std::string name;
    SceneManager::Builder builder;
};
struct State {
    std::vector<Registered> registered;
    // Same order as registered, so an index here is the scene's build index.
    std::vector<std::string> names;
    std::vector<std::unique_ptr<Scene>> scenes;  // kept for the run so old pointers stay valid
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    std::deque<std::shared_ptr<AsyncOperation>> loads;
    std::string pendingImmediate;
    int nextHandle = 1;
};
State& S() {
    static State s;
    return s;
}
// The pointer goes into the registered vector, so it holds only until the next new name is
// registered.
const Registered* FindScene(const std::string& name) {
    for (const auto& r : S().registered)
        if (r.name == name) return &r;
    return nullptr;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return World::RootsOf(this);
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    State& s = S();
    // Registering a name again replaces its builder and keeps its build index, so names holds no
    // duplicates.
    for (auto& r : s.registered) {
        if (r.name == name) {
            r.builder = std::move(builder);
            return;
        }
    }
    s.registered.push_back({name, std::move(builder)});
    s.names.push_back(name);
}

bool SceneManager::HasScene(const std::string& name) {
    return FindScene(name) != nullptr;
}
const std::vector<std::string>& SceneManager::SceneNames() {
    return S().names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // One slot, not a queue: asking for A and then B in the same frame loads only B.
    S().pendingImmediate = name;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(S().names.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(S().names[size_t(buildIndex)]);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->m_Scene = name;
    // The queue and the caller share the operation, so clearing allowSceneActivation on the
    // returned one holds this load back.
    S().loads.push_back(op);
    return op;
}

void SceneManager::LoadSceneImmediate(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    Activate(name);
}

// Before the first load this makes an unnamed scene with build index -1, so callers need no null
// check.
Scene& SceneManager::GetActiveScene() {
    State& s = S();
    if (!s.active) {
        auto scene = std::make_unique<Scene>();
        scene->m_Handle = s.nextHandle++;
        scene->m_Loaded = true;
        s.active = scene.get();
        s.scenes.push_back(std::move(scene));
    }
    return *s.active;
}

Scene& SceneManager::PersistentScene() {
    State& s = S();
    if (!s.persistent) {
        auto scene = std::make_unique<Scene>();
        scene->m_Name = "DontDestroyOnLoad";
        scene->m_Handle = s.nextHandle++;
        scene->m_Loaded = true;
        s.persistent = scene.get();
        s.scenes.push_back(std::move(scene));
    }
    return *s.persistent;
}

void SceneManager::Update() {
    State& s = S();
    if (!s.pendingImmediate.empty()) {
        std::string name;
        // The slot is emptied before Activate, so a LoadScene made by the builder stays for the
        // next Update instead of being wiped.
        name.swap(s.pendingImmediate);
        Activate(name);
    }
    // Loads run one at a time, in the order asked. Reading a scene takes the frame it was asked in;
    // it then waits at 0.9 for permission to activate.
    while (!s.loads.empty()) {
        auto op = s.loads.front();
        op->m_Progress = 0.9f;
        ++op->m_FramesLoading;
        // A load held here also blocks those behind it: with A waiting and B allowed, B stays at 0
        // until A is let go.
        if (!op->allowSceneActivation) break;
        s.loads.pop_front();
        Activate(op->m_Scene);
        op->m_Progress = 1.0f;
        op->m_Done = true;
        // Told last, so that World finds the load already marked done.
        World::OnAsyncDone(*op);
    }
}

void SceneManager::Activate(const std::string& name) {
    const Registered* reg = FindScene(name);
    if (!reg) return;
    State& s = S();
    Scene* old = &GetActiveScene();
    World::DestroyScene(old);
    // The record itself stays in scenes; it is only marked as unloaded.
    old->m_Loaded = false;

    auto scene = std::make_unique<Scene>();
    scene->m_Name = name;
    scene->m_Handle = s.nextHandle++;
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) scene->m_BuildIndex = int(i);
    scene->m_Loaded = true;
    // Made active before the builder runs, so GetActiveScene inside the builder returns the new
    // scene.
    s.active = scene.get();
    s.scenes.push_back(std::move(scene));
    Builder builder = reg->builder;  // the builder may register scenes
    {
        BuildScope build;
        builder(*s.active);
    }
    Log::Info("Scene loaded: " + name);
    World::SendSceneLoaded(*s.active);
}

void SceneManager::Reset() {
    State& s = S();
    // Each run registers its own scenes: a test's scenes must not leak into the next one.
    s.registered.clear();
    s.names.clear();
    s.loads.clear();
    s.pendingImmediate.clear();
    // Both pointers lead into scenes, so they are dropped with it. nextHandle runs on, so handles
    // are not reused by the next run.
    s.active = nullptr;
    s.persistent = nullptr;
    // The engine cleared the world first: no object is left to point at the old scene records.
    s.scenes.clear();
}

}  // namespace eng
