/*
 * Starts the server in a fixed order: settings, signal mask, storage, service, port, then serving
 * until a signal arrives. The main thread blocks in Serve while a second thread waits for SIGINT
 * or SIGTERM and calls Stop. The storage, service and HTTP server are locals that refer to one
 * another, so they are declared in the order in which each needs the one before.
 */
#include "server/ServerMain.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/online/BackendSchema.h"
#include "server/HttpServer.h"
#include "server/RecordService.h"
#include "server/StorageFactory.h"

namespace tarn::server {

namespace {
int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The bound port, written whole (a reader never sees half of it).
bool WritePortFile(const std::string& path, int port) {
    // The temporary file lies beside the target, so the rename stays in one directory and replaces
    // the old file in one step.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << port << "\n";
        // Flushing here brings a write error to light before the rename, and the block's end
        // closes the file.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}
}  // namespace

int ServerMain(int argc, char** argv, std::function<int64_t()> clock) {
    // An empty function means no clock was scripted. The chosen clock dates the opening of the
    // storage and is then handed to the service.
    if (!clock) clock = SystemNow;
    std::string error;
    const std::optional<ServerSettings> settings = LoadServerSettings(argc, argv, error);
    if (!settings) {
        std::fprintf(stderr, "tarn-server: %s\n", error.c_str());
        return 2;
    }
    // SIGINT and SIGTERM are taken by a thread of their own (below), so a stop is a clean one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before this function starts a thread, since new threads inherit the mask. sigwait
    // needs the signals blocked; left open in some thread, one could end the process by its
    // default action.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Without this, writing to a connection the client has closed could kill the process instead
    // of returning an error.
    signal(SIGPIPE, SIG_IGN);

    // Set before the storage opens, because a new store is seeded from the tables in this folder.
    eng::Resources::SetRoot(settings->assets);
    std::unique_ptr<Storage> storage = OpenStorage(*settings, BackendSchema::Schema(), clock(), error);
    if (!storage) {
        std::fprintf(stderr, "tarn-server: %s\n", error.c_str());
        return 2;
    }
    if (!storage->IsOpen()) {
        eng::Log::Error("tarn-server: the " + storage->Name() + " storage cannot be opened");
        return 1;
    }
    if (settings->seedOnly) {
        eng::Log::Info("tarn-server: the " + storage->Name() + " store is ready");
        return 0;
    }
    RecordService service(*storage, BackendSchema::Schema(), clock, settings->maxBodyBytes);
    HttpServer server(service, *settings);
    const int port = server.Bind();
    if (port <= 0) {
        eng::Log::Error(eng::Format("tarn-server: {0}:{1} cannot be bound", settings->host, settings->port));
        return 1;
    }
    // Written only after Bind, since a configured port of 0 becomes known there.
    if (!settings->portFile.empty() && !WritePortFile(settings->portFile, port)) {
        eng::Log::Error("tarn-server: the port file " + settings->portFile + " cannot be written");
        return 1;
    }
    eng::Log::Info(
        eng::Format("tarn-server: serving the {0} store on {1}:{2}", storage->Name(), settings->host, port));
    std::thread stopper([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        eng::Log::Info("tarn-server: stopping");
        server.Stop();
    });
    server.Serve();
    // Serve also ends when the socket fails; the stopper is woken so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // The thread refers to locals of this function, and destroying a std::thread that is still
    // joinable would terminate the program.
    stopper.join();
    return 0;
}

}  // namespace tarn::server
