// Scenes are C++ builders registered by name. Loading one replaces the active scene: its objects
// are destroyed (those kept with DontDestroyOnLoad stay), the builder runs, and every behaviour hears
// OnSceneLoaded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"

namespace eng {

class GameObject;

class Scene {
  public:
    const std::string& name() const { return m_Name; }
    int buildIndex() const { return m_BuildIndex; }
    bool isLoaded() const { return m_Loaded; }
    int handle() const { return m_Handle; }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class SceneManager;
    std::string m_Name;
    int m_BuildIndex = -1;
    int m_Handle = 0;
    bool m_Loaded = false;
};

// A background load. Its progress climbs to 0.9 and holds there while allowSceneActivation is false;
// once allowed, the scene activates at the end of a frame and isDone turns true.
class AsyncOperation {
  public:
    float progress() const { return m_Progress; }
    bool isDone() const { return m_Done; }
    bool allowSceneActivation = true;

    // co_await on a load resumes once it is done.
    struct Awaiter {
        std::shared_ptr<AsyncOperation> op;
        bool await_ready() const noexcept { return op->isDone(); }
        void await_suspend(Coroutine::Handle h) const;
        void await_resume() const noexcept {}
    };

  private:
    friend class SceneManager;
    friend class World;
    friend struct WorldLinks;
    std::string m_Scene;
    float m_Progress = 0;
    bool m_Done = false;
    int m_FramesLoading = 0;
    std::vector<uint64_t> m_Waiters;  // coroutines awaiting it, woken when it is done
};
inline AsyncOperation::Awaiter WaitFor(std::shared_ptr<AsyncOperation> op) {
    return {std::move(op)};
}

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    // Registers a scene; the build index is the order of registration.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static const std::vector<std::string>& SceneNames();

    // Loads at the end of this frame. An unknown name is an error line and changes nothing.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Starts a background load; null (with an error line) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds a scene now (outside the frame loop: start-up and tests).
    static void LoadSceneImmediate(const std::string& name);

    static Scene& GetActiveScene();
    // The scene of objects kept with DontDestroyOnLoad.
    static Scene& PersistentScene();

    // Engine side: advances background loads and activates a scene due this frame.
    static void Update();
    // A new run: no scenes registered, none loading.
    static void Reset();

  private:
    static void Activate(const std::string& name);
};

}  // namespace eng
