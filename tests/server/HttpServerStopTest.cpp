// A stop that comes right after the server's thread starts, before it listens, still stops it: the
// store contract makes and drops a server per case this way, and a lost stop hung the run.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/net/Schema.h"
#include "server/HttpServer.h"
#include "server/RecordService.h"
#include "server/SqliteStorage.h"
#include "tests/support/TempDir.h"

namespace {

TEST(HttpServerStop, AStopBeforeTheServerListensIsNotLost) {
    tarn::test::TempDir dir;
    tarn::server::StorageOptions o;
    o.address = dir.File("stop.db");
    tarn::server::SqliteStorage storage(eng::net::Schema{}, o, 0);
    tarn::server::RecordService service(
        storage, eng::net::Schema{}, [] { return int64_t(0); }, 1024);
    tarn::server::ServerSettings settings;
    settings.port = 0;
    settings.threads = 1;
    for (int i = 0; i < 200; ++i) {
        tarn::server::HttpServer http(service, settings);
        ASSERT_GT(http.Bind(), 0);
        std::thread serving([&] { http.Serve(); });
        if (i % 2) std::this_thread::yield();  // both orders: the stop before and after Serve begins
        http.Stop();
        serving.join();
    }
}

}  // namespace
