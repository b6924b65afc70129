/*
 * Builds the settings in layers, each overwriting the one before: defaults, JSON file,
 * environment, command line. With port 9000 in the file, 9100 in the environment and --port 0, the
 * result is 0. File entries, variables and the options that name a setting all pass through Apply
 * as text, so one set of names and ranges holds for them all. The first bad value ends the
 * loading, even if a later layer would have replaced it.
 */
#include "server/ServerSettings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"

namespace tarn::server {

namespace {

// Accepts the text only if all of it is one number within low and high, both included. "80a" stops
// before the end, "+80" and " 80" do not start a number, and a value too large for long long sets
// ec. On failure `out` is left alone.
bool ParseCount(const std::string& text, long long low, long long high, long long& out) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < low || v > high) return false;
    out = v;
    return true;
}

// One setting by name, from whichever source has it; false with the reason when the value is bad.
bool Apply(ServerSettings& s, const std::string& name, const std::string& value, std::string& error) {
    long long n = 0;
    // Leaves the parsed number in n for the branch that called it. The error gives the name and
    // the range but not the value.
    auto number = [&](long long low, long long high) {
        if (ParseCount(value, low, high, n)) return true;
        error = eng::Format("{0} must be a whole number from {1} to {2}", name, low, high);
        return false;
    };
    if (name == "host") {
        if (value.empty()) {
            error = "host is empty";
            return false;
        }
        s.host = value;
    } else if (name == "port") {
        // 0 is allowed and asks for any free port.
        if (!number(0, 65535)) return false;
        s.port = int(n);
    } else if (name == "storage") {
        if (value != "sqlite" && value != "postgresql") {
            error = "storage must be \"sqlite\" or \"postgresql\"";
            return false;
        }
        s.storage = value;
    } else if (name == "database") {
        s.database = value;
    } else if (name == "assets") {
        s.assets = value;
    } else if (name == "maxBody") {
        // From 1 KiB to 64 MiB, which is 67108864 bytes.
        if (!number(1024, 64LL * 1024 * 1024)) return false;
        s.maxBodyBytes = size_t(n);
    } else if (name == "threads") {
        if (!number(1, 256)) return false;
        s.threads = int(n);
    } else if (name == "connections") {
        // The SQLite storage lowers this further, to at most 32 readers.
        if (!number(1, 256)) return false;
        s.connections = int(n);
    } else if (name == "timeout") {
        // Neither the environment table nor the command line names this setting, so it can be set
        // only in the file.
        if (!number(1, 600)) return false;
        s.timeoutSeconds = int(n);
    } else {
        error = eng::Format("\"{0}\" is not a setting of tarn-server", name.substr(0, 64));
        return false;
    }
    return true;
}

bool ApplyFile(ServerSettings& s, const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "the settings file " + path + " cannot be read";
        return false;
    }
    // Malformed text gives a discarded value rather than an exception. That is no object either,
    // so it gets the same message as a file holding, say, an array.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        error = "the settings file " + path + " is not a JSON object";
        return false;
    }
    // Whole numbers are turned back into text so that 8480 and "8480" meet the same check in
    // Apply. Fractions, booleans, null and nested values are refused.
    for (const auto& [key, value] : j.items()) {
        std::string text;
        if (value.is_string())
            text = value.get<std::string>();
        else if (value.is_number_integer())
            text = std::to_string(value.get<long long>());
        else {
            error = eng::Format("{0}: \"{1}\" must be a text or a whole number", path, key.substr(0, 64));
            return false;
        }
        if (!Apply(s, key, text, error)) {
            error = path + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<ServerSettings> LoadServerSettings(int argc, char** argv, std::string& error) {
    ServerSettings s;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string config;
    if (const char* env = std::getenv("TARN_SERVER_CONFIG")) config = env;
    // The file has to be known before the other options are applied, hence this separate pass. It
    // overrides the environment variable, and the last --config wins. A --config with nothing
    // after it is passed over here and reported by the main loop below.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--config") config = args[i + 1];
    if (!config.empty() && !ApplyFile(s, config, error)) return std::nullopt;

    const std::pair<const char*, const char*> kEnvironment[] = {
        {"TARN_SERVER_HOST", "host"},       {"TARN_SERVER_PORT", "port"},
        {"TARN_SERVER_STORAGE", "storage"}, {"TARN_SERVER_DATABASE", "database"},
        {"TARN_SERVER_ASSETS", "assets"},   {"TARN_SERVER_MAX_BODY", "maxBody"},
        {"TARN_SERVER_THREADS", "threads"}, {"TARN_SERVER_CONNECTIONS", "connections"}};
    // A variable that is set but empty still counts as given: an empty port or host is an error,
    // not a fallback to the layer below.
    for (const auto& [variable, name] : kEnvironment)
        if (const char* value = std::getenv(variable))
            if (!Apply(s, name, value, error)) {
                error = std::string(variable) + ": " + error;
                return std::nullopt;
            }

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // `a` still refers to the option itself afterwards.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--config") {
            // The file was applied above; its name is only stepped over here.
            if (!value(v)) return std::nullopt;
        } else if (a == "--seed") {
            s.seedOnly = true;
        } else if (a == "--port-file") {
            if (!value(s.portFile)) return std::nullopt;
        } else if (a == "--host" || a == "--port" || a == "--storage" || a == "--database" ||
                   a == "--assets") {
            // Dropping the two dashes gives the name Apply knows: "--port" becomes "port".
            if (!value(v) || !Apply(s, a.substr(2), v, error)) return std::nullopt;
        } else {
            error = "unknown option " + a.substr(0, 64) +
                    " (tarn-server [--config FILE] [--host H] [--port N] [--storage sqlite|postgresql] "
                    "[--database PATH] [--assets DIR] [--port-file FILE] [--seed])";
            return std::nullopt;
        }
    }
    return s;
}

}  // namespace tarn::server
