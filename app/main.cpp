// tarn: runs the game. Headless runs use a fixed frame time, so the same seed and script give the
// same run.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/DeviceInfo.h"
#include "engine/host/Host.h"
#include "engine/input/InputScript.h"
#include "engine/io/Storage.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<tarn::CommandLine> cl = tarn::CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "tarn: %s\n%s", error.c_str(), tarn::CommandLine::Usage());
        return 2;
    }
    if (cl->help) {
        std::fputs(tarn::CommandLine::Usage(), stdout);
        return 0;
    }

    std::optional<eng::InputScript> script;
    if (!cl->script.empty()) {
        script = eng::InputScript::Load(cl->script, error);
        if (!script) {
            std::fprintf(stderr, "tarn: %s: %s\n", cl->script.c_str(), error.c_str());
            return 2;
        }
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

    tarn::RegisterGameScenes();
    const std::string start = cl->startScene.empty() ? "Boot" : cl->startScene;
    if (!eng::SceneManager::HasScene(start)) {
        std::fprintf(stderr, "tarn: there is no scene \"%s\"\n", start.c_str());
        return 2;
    }
    if (!cl->headless) {
        // The window front end is not part of this build yet: run in real time without one.
        eng::Log::Warning("no window front end in this build; running without a window");
    }
    if (script) script->Attach(engine);
    eng::SceneManager::LoadSceneImmediate(start);

    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / cl->fps);
    auto next = Clock::now();
    for (int n = 0; cl->frames < 0 || n < cl->frames; ++n) {
        engine.Step();
        if (eng::Application::QuitRequested()) break;
        if (!cl->headless) {
            next += std::chrono::duration_cast<Clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
    }
    // A clean exit saves as the game does when it is sent to the background.
    engine.SendApplicationPause(true);
    return 0;
}
