// The tarn-server program as an operator runs it: --seed makes and seeds a store with the routine the
// embedded store uses, and a bad option, a database that cannot be had or a port in use end it with
// a clear line and the exit codes of its usage.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/net/Query.h"
#include "game/online/BackendSchema.h"
#include "server/SqliteStorage.h"
#include "tests/server/ServerHarness.h"
#include "tests/support/TempDir.h"

namespace {

struct ProgramRun {
    int code = -1;
    std::string output;
};

// Runs tarn-server with `args` (paths the test made, quoted) to its end.
ProgramRun RunServer(const std::string& args) {
    ProgramRun run;
    const std::string command = std::string("'") + TARN_SERVER_EXE + "' " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), p)) run.output += buffer.data();
    const int status = pclose(p);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ServerProgram, SeedMakesTheStoreWithTheEmbeddedStoresRecords) {
    tarn::test::TempDir dir;
    const ProgramRun run = RunServer("--seed --database '" + dir.File("s.db") + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    tarn::server::StorageOptions o;
    o.address = dir.File("s.db");
    tarn::server::SqliteStorage storage(tarn::BackendSchema::Schema(), o, 0);
    ASSERT_TRUE(storage.IsOpen());
    struct Case {
        const char* className;
        int64_t count;
    };
    // Both platforms' settings records, and ten computer entrants in each of the ten tournaments.
    const Case kCases[] = {{"TimeManager_Google", 1},
                           {"TimeManager_Amazon", 1},
                           {"TournamentData0", 10},
                           {"TournamentData9", 10},
                           {"ProfileData", 0}};
    for (const Case& c : kCases) {
        eng::net::Request count;
        count.kind = eng::net::CallKind::Count;
        count.query = eng::net::Query(c.className);
        const eng::net::Answer a = storage.Execute(count, "someone", 0);
        ASSERT_TRUE(a.ok()) << c.className;
        EXPECT_EQ(a.count, c.count) << c.className;
    }
    // A second --seed finds the store made and adds nothing.
    ASSERT_EQ(RunServer("--seed --database '" + dir.File("s.db") + "'").code, 0);
}

TEST(ServerProgram, WhatCannotBeHadEndsItWithAClearLine) {
    tarn::test::TempDir dir;
    tarn::test::ServerProcess running(dir.Path());
    ASSERT_TRUE(running.Start()) << running.Output();
    struct Case {
        std::string args;
        int code;
        const char* fragment;
    };
    const Case kCases[] = {
        {"--frobnicate", 2, "unknown option --frobnicate"},
        {"--database '" + dir.File("no/such/folder/s.db") + "'", 1, "cannot be opened"},
        {"--port " + std::to_string(running.Port()) + " --database '" + dir.File("other.db") + "'", 1,
         "cannot be bound"},
    };
    for (const Case& c : kCases) {
        const ProgramRun run = RunServer(c.args);
        EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.args << "\n" << run.output;
    }
}

}  // namespace
