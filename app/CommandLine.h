// The tarn command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarn {

struct CommandLine {
    bool headless = false;
    std::string dataDir;
    std::string assets;
    std::string lang;
    int seed = 0;
    bool seedGiven = false;
    int width = 1280, height = 720;
    bool sizeGiven = false;
    int frames = -1;
    int fps = 30;
    bool fpsGiven = false;
    // Development builds: the file the run's input is recorded to as a script.
    std::string record;
    std::string script;
    std::string screenshot;
    std::string startScene;
    // Prints the developers' debug lines too, which a normal run keeps off the terminal.
    bool verbose = false;
    // The soak's watch: a line of the live controls each second, and an error line for a screen that
    // has had no way on for a minute.
    bool watchControls = false;
    // The record store: empty for the embedded one in the data folder.
    std::string backend;
    bool help = false;

    // Parses argv; on a bad option returns nullopt with the reason in error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // Every option with its default, then the scenes --start-scene can name.
    static std::string Help(const std::vector<std::string>& scenes, const std::string& dataDir,
                            const std::string& assets);
};

}  // namespace tarn
