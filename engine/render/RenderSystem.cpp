/*
 * Runs one drawing pass per frame and hands out the current renderer. Its data sits in a per-run
 * State that S() fetches from the engine; building that State with an engine registers Frame() in
 * the render phase. Frame() steps the particles, opens the frame on the renderer, sends each
 * active camera through DrawCamera() and closes the frame. The camera hooks run arbitrary
 * behaviour code, so cameras are held by Ref and checked again after it.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Each run starts with the null renderer until the platform installs its own.
struct State {
    std::unique_ptr<IRenderer> renderer = std::make_unique<NullRenderer>();
    std::vector<Renderer*> visible;  // reused each camera
    std::vector<Camera*> cameras;    // reused each frame
    std::vector<Ref<Camera>> cameraRefs;
    State() = default;
    explicit State(Engine& engine) {
        engine.AddHook(Engine::Phase::Render, [] { RenderSystem::Frame(); });
    }
};
State& S() {
    return Engine::CurrentRunState<State>();
}
}  // namespace

// Fetching the state is the whole effect: its constructor adds the hook, and later calls find the
// state already built.
void RenderSystem::EnsureHooked() {
    S();
}

IRenderer& RenderSystem::renderer() {
    return *S().renderer;
}

std::unique_ptr<IRenderer> RenderSystem::SetRenderer(std::unique_ptr<IRenderer> renderer) {
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    // After the swap the parameter holds the previous renderer, which passes to the caller, who
    // may keep it or let it be destroyed.
    std::swap(S().renderer, renderer);
    return renderer;
}

Image RenderSystem::ReadScreen() {
    Image image = renderer().ReadPixels();
    if (!image.valid()) image = Image(Screen::width(), Screen::height());  // nothing drawn yet: black
    return image;
}

bool RenderSystem::CaptureScreenshot(const std::string& path) {
    if (!renderer().drawsPictures()) {
        Log::Error("screenshot: nothing draws the frames of this run (no OpenGL context), so " + path +
                   " is not written");
        return false;
    }
    return PngWriter::Write(path, ReadScreen());
}

void RenderSystem::Frame() {
    State& s = S();
    ParticleSystem::StepAll(Time::deltaTime());
    s.renderer->BeginFrame(Screen::width(), Screen::height());
    // Cameras taken by Ref: a hook may destroy a camera that has not drawn yet.
    Camera::CollectCameras(s.cameras);
    s.cameraRefs.assign(s.cameras.begin(), s.cameras.end());
    for (const Ref<Camera>& c : s.cameraRefs) {
        if (Camera* cam = c.Get(); cam && cam->isActiveAndEnabled()) DrawCamera(*cam);
    }
    s.renderer->EndFrame();
}

void RenderSystem::DrawCamera(Camera& camera) {
    Ref<Camera> keep(&camera);
    GameObject* go = camera.gameObject();
    // Walks by index and reads size() again on each turn, so a component that a hook adds to this
    // object does not break the loop.
    auto callEach = [go](void (Behaviour::*hook)()) {
        const auto& components = go->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(components[i]);
            if (b && b->isActiveAndEnabled()) (b->*hook)();
        }
    };
    Camera::s_Current = &camera;
    callEach(&Behaviour::OnPreRender);
    // OnPreRender may have destroyed or disabled the camera, so both are tested again before
    // drawing. A camera that was only disabled still gets OnPostRender below; a destroyed one does
    // not.
    if (keep && keep->isActiveAndEnabled()) {
        auto& visible = S().visible;
        visible.clear();
        for (Renderer* r : Renderer::All())
            if (r->isVisible() && camera.SeesLayer(r->gameObject()->layer())) visible.push_back(r);
        // The sort must be stable: renderers of equal order stay in creation order. A, B, C with
        // orders 1, 0, 1 draw as B, A, C.
        std::stable_sort(visible.begin(), visible.end(), [](const Renderer* a, const Renderer* b) {
            return a->sortingOrder() < b->sortingOrder();
        });
        S().renderer->DrawCamera(camera, visible);
    }
    if (keep) callEach(&Behaviour::OnPostRender);
    Camera::s_Current = nullptr;
}

}  // namespace eng
