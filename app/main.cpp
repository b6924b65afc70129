// tarn: runs the game. Headless runs use a fixed frame time, so the same seed and script give the
// same run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/BackendChoice.h"
#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/DeviceClock.h"
#include "engine/host/DeviceInfo.h"
#include "engine/host/Host.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/io/Storage.h"
#include "engine/net/Backend.h"
#include "engine/net/SqliteBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataLink.h"
#include "game/scenes/ControlWatchLink.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "game/screen/ControlCensus.h"
#if TARN_WITH_SDL
#include "engine/platform/sdl/SdlPlatform.h"
#endif

namespace {
#if TARN_WITH_SDL
using Window = eng::sdl::SdlPlatform;
#else
// Built without the SDL packages (-DTARN_WITH_SDL=OFF): no window opens; --headless runs as always.
struct Window {
    struct Options {
        int width = 0;
        int height = 0;
        bool audio = true;
        bool offscreen = false;
        bool keepShownFrame = false;
    };
    bool Open(const Options&) {
        std::fputs("tarn: this build has no window front end and no OpenGL\n", stderr);
        return false;
    }
    bool closed() const { return true; }
    void Close() {}
};
#endif
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<tarn::CommandLine> cl = tarn::CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "tarn: %s\n%s", error.c_str(), tarn::CommandLine::Usage());
        return 2;
    }
    if (cl->help) {
        // The scenes are registered with an engine; a bare one is enough to name them.
        eng::Engine bare;
        tarn::RegisterGameScenes();
        std::fputs(tarn::CommandLine::Help(eng::SceneManager::SceneNames(), eng::Storage::DefaultDataFolder(),
                                           TARN_DEFAULT_ASSET_DIR)
                       .c_str(),
                   stdout);
        return 0;
    }
    if (cl->verbose) eng::Log::SetConsoleLevel(eng::LogLevel::Debug);

    std::optional<eng::InputScript> script;
    if (!cl->script.empty()) {
        script = eng::InputScript::Load(cl->script, error);
        if (!script) {
            std::fprintf(stderr, "tarn: %s: %s\n", cl->script.c_str(), error.c_str());
            return 2;
        }
        // A recorded script replays with the run's own settings unless the command line names others.
        const eng::InputScript::RunSettings& recorded = script->Settings();
        if (recorded.seed && !cl->seedGiven) cl->seed = *recorded.seed;
        if (recorded.width && !cl->sizeGiven) {
            cl->width = *recorded.width;
            cl->height = *recorded.height;
        }
        if (recorded.fps && !cl->fpsGiven) cl->fps = *recorded.fps;
        if (!recorded.startScene.empty() && cl->startScene.empty()) cl->startScene = recorded.startScene;
    }

    eng::EngineConfig config;
    config.headless = cl->headless;
    config.fps = cl->fps;
    config.width = cl->width;
    config.height = cl->height;
    config.seed = cl->seed;
    config.assetRoot = cl->assets;
    config.dataFolder = cl->dataDir.empty() ? eng::Storage::DefaultDataFolder() : cl->dataDir;
    eng::Engine engine(config);
    // --lang stands in for the device language; without it the environment's locale decides.
    eng::Host::SetDevice(std::make_unique<eng::DesktopDeviceInfo>(cl->lang));
    // The desktop's own host answers as a phone's would (a video watched, the channel's settings, a
    // native advert), headless as in a window, so a recorded script plays the same both ways.
    eng::Host::SetChannel(tarn::MakeDesktopHost());
    // A headless run keeps the machine's clock out of the embedded store as well: its server clock
    // starts where the script says (a recording's own start), else at the machine's time, and goes on
    // with the run's frames, so a recording replays on the days and hours it was made on.
    using SystemClock = std::chrono::system_clock;
    const int64_t clockStart = script && script->Settings().clock
                                   ? *script->Settings().clock
                                   : int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 SystemClock::now().time_since_epoch())
                                                 .count());
    static std::atomic<int64_t> headlessServerMs{0};
    headlessServerMs = clockStart;
    std::function<int64_t()> storeClock;
    if (cl->headless) storeClock = [] { return headlessServerMs.load(); };
    std::shared_ptr<eng::net::Backend> backend =
        tarn::ChooseBackend(cl->backend, config.dataFolder, error, std::move(storeClock));
    if (!backend) {
        std::fprintf(stderr, "tarn: %s\n", error.c_str());
        return 2;
    }
    eng::net::Net::Install(backend);
    // The clock moves at the end of each frame, once the embedded store's thread has carried the
    // frame's calls, so every call of a frame reads the time of the frame before. The device's own
    // clock starts with it.
    if (cl->headless) {
        eng::DeviceClock::SetHeadlessStart(clockStart);
        engine.AddHook(
            eng::Engine::Phase::EndOfFrame,
            [clockStart,
             embedded = std::weak_ptr(std::dynamic_pointer_cast<eng::net::SqliteBackend>(backend))] {
                if (auto store = embedded.lock()) store->Flush();
                headlessServerMs = clockStart + std::llround(eng::Time::realtimeAsDouble() * 1000.0);
            });
    }

    tarn::RegisterGameScenes();
    const std::string start = cl->startScene.empty() ? "Boot" : cl->startScene;
    if (!eng::SceneManager::HasScene(start)) {
        std::fprintf(stderr, "tarn: there is no scene \"%s\"\n", start.c_str());
        return 2;
    }
    // A headless run draws only for its screenshot, offscreen and at the headless pace: the null
    // renderer's black frame would pass for a picture.
    std::unique_ptr<Window> window;
    if (!cl->headless || !cl->screenshot.empty()) {
        window = std::make_unique<Window>();
        Window::Options options;
        options.width = cl->width;
        options.height = cl->height;
        options.audio = !cl->headless;
        options.offscreen = cl->headless;
        // The screenshot is read after the last frame was shown.
        options.keepShownFrame = !cl->screenshot.empty();
        if (!window->Open(options)) {
            if (cl->headless)
                std::fprintf(stderr,
                             "tarn: --screenshot needs the frames drawn, and no offscreen OpenGL context "
                             "could be made here; %s is not written\n",
                             cl->screenshot.c_str());
            else
                std::fprintf(stderr, "tarn: no window could be opened (use --headless to run without one)\n");
            return 1;
        }
    }
    if (script) {
        // A script's "control" taps one of the controls on screen (the soak's way to find buttons).
        eng::InputScript::SetControlFinder(tarn::ControlCensus::LiveBoxes);
        script->Attach(engine);
    }
    std::unique_ptr<eng::InputRecorder> recorder;
    if (!cl->record.empty()) {
        recorder = std::make_unique<eng::InputRecorder>(
            eng::InputRecorder::RunSettings{cl->seed, cl->width, cl->height, cl->fps, start, clockStart});
        recorder->Start();
    }
    if (cl->watchControls) tarn::WatchControls();
    eng::SceneManager::LoadSceneImmediate(start);

    if (cl->headless) {
        for (int n = 0; cl->frames < 0 || n < cl->frames; ++n) {
            engine.Step();
            // The offscreen drawing's SDL turns Ctrl-C into a close of its hidden window.
            if (eng::Application::QuitRequested() || (window && window->closed())) break;
        }
    } else {
        // Real time, paced to the frame rate; a long stall (a dragged window) counts as one slow frame.
        using Clock = std::chrono::steady_clock;
        const auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cl->fps));
        auto last = Clock::now();
        auto next = last + frame;
        for (int n = 0; cl->frames < 0 || n < cl->frames; ++n) {
            const auto now = Clock::now();
            const float real = std::chrono::duration<float>(now - last).count();
            last = now;
            engine.Step(n == 0 ? engine.FrameTime() : std::min(real, 1.0f / 3.0f));
            if (eng::Application::QuitRequested() || window->closed()) break;
            std::this_thread::sleep_until(next);
            next += frame;
            if (next < Clock::now()) next = Clock::now() + frame;
        }
    }
    // A clean exit (quit, frame limit, closed window) saves as the game does when it is sent to the
    // background, and waits for that save to reach the disk. A run whose progress did not reach it,
    // or whose screenshot was not written, ends with 1 so that a script or CI run sees it.
    int status = 0;
    if (recorder) {
        recorder->Stop();
        if (!recorder->Save(cl->record, error)) {
            std::fprintf(stderr, "tarn: %s\n", error.c_str());
            status = 1;
        }
    }
    engine.SendApplicationPause(true);
    if (tarn::SaveData* store = tarn::SaveDataLink::Store()) {
        if (const auto outcome = store->WaitForSaveOutcome(); !outcome.ok) {
            std::fprintf(stderr, "tarn: %s\n", outcome.Describe().c_str());
            status = 1;
        }
    }
    if (!cl->screenshot.empty() && !eng::RenderSystem::CaptureScreenshot(cl->screenshot)) {
        std::fprintf(stderr, "tarn: cannot write the screenshot %s\n", cl->screenshot.c_str());
        status = 1;
    }
    if (window) window->Close();
    return status;
}
