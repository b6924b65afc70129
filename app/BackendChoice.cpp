/*
 * Turns a backend address and a data folder into one ready record store, either a server client or
 * an embedded SQLite store. An address from the caller wins; otherwise the settings file is asked,
 * and the result goes through the same checks whichever way it came. Both stores get the same
 * schema and keep their files in the data folder.
 */
#include "app/BackendChoice.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpBackend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/online/BackendSchema.h"

namespace tarn {

namespace {
// The settings file's address; a file that cannot be read is a log line and the embedded store.
std::string SettingsUrl(const std::string& dataFolder) {
    const std::filesystem::path file = std::filesystem::path(dataFolder) / "backend.json";
    std::error_code ec;
    // A missing file is the normal case and stays silent; only a file that is there but unusable
    // is logged.
    if (!std::filesystem::exists(file, ec)) return {};
    std::ifstream in(file);
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // With exceptions off, a failed parse yields a discarded value, which is no object either, so
    // broken text, an empty file and a top-level array all end here.
    if (!json.is_object()) {
        eng::Log::Error(file.string() + " is not a JSON object; the embedded store is used");
        return {};
    }
    const auto it = json.find("url");
    if (it == json.end()) return {};
    if (!it->is_string()) {
        eng::Log::Error(file.string() + ": \"url\" is not a text; the embedded store is used");
        return {};
    }
    return it->get<std::string>();
}
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

std::shared_ptr<eng::net::Backend> ChooseBackend(const std::string& url, const std::string& dataFolder,
                                                 std::string& error, std::function<int64_t()> clock) {
    // The file is not opened when an address is given, so "embedded" on the command line overrides
    // a server named there.
    const std::string chosen = url.empty() ? SettingsUrl(dataFolder) : url;
    std::error_code ec;
    if (StartsWith(chosen, "http://") && eng::net::HttpBackend::IsServerUrl(chosen)) {
        std::filesystem::create_directories(dataFolder, ec);
        eng::net::HttpBackend::Options options;
        options.url = chosen;
        options.tokenFile = (std::filesystem::path(dataFolder) / "server-token.json").string();
        return std::make_shared<eng::net::HttpBackend>(BackendSchema::Schema(), std::move(options));
    }
    // Only an empty choice or "embedded" passes; an https address or a mistyped word stops the run
    // instead of quietly opening the local store.
    if (!chosen.empty() && chosen != "embedded") {
        // The address itself is a setting: it is not repeated in the message.
        error = "--backend takes http://HOST:PORT (or \"embedded\")";
        return nullptr;
    }
    // The folder comes first, because the installation id and the database are both kept in it.
    std::filesystem::create_directories(dataFolder, ec);
    eng::net::SqliteBackend::Options options;
    options.path = (std::filesystem::path(dataFolder) / "backend.db").string();
    options.installation = eng::net::LoadOrCreateInstallationId(dataFolder);
    options.seed = [] { return BackendSchema::SeedRecords(); };
    options.clock = std::move(clock);
    return std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), std::move(options));
}

}  // namespace tarn
