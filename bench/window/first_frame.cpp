// Start-up in a window: `tarn --verbose --frames 2` started on a fresh data folder, timed from the
// spawn to its line that the first frame was shown (wallMs), with the process's own figure from that
// line (inProcessMs, from its statics) and when its window was open (windowMs). The real time of
// each run is the whole process, to its exit.
// Run it under a display: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/first_frame
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchData.h"

extern char** environ;

namespace {

struct FirstFrame {
    bool seen = false;
    double wallMs = 0;
    long long inProcessMs = 0, windowMs = 0;
};

// Runs tarn once; its log lines come on its standard error.
FirstFrame RunTarnOnce() {
    tarn::bench::BenchDataFolder data;
    int pipeFds[2];
    FirstFrame result;
    if (pipe(pipeFds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> args = {TARN_APP_EXE, "--verbose", "--frames",   "2",
                                     "--size",     "1280x720",  "--data-dir", data.path()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TARN_APP_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    FILE* in = fdopen(pipeFds[0], "r");
    char line[1024];
    const std::string mark = "the first frame was shown ";
    while (in && std::fgets(line, sizeof line, in)) {
        const std::string text = line;
        const size_t at = text.find(mark);
        if (at == std::string::npos || result.seen) continue;
        result.seen = true;
        result.wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        result.inProcessMs = std::atoll(text.c_str() + at + mark.size());
        const size_t open = text.find("open at ");
        if (open != std::string::npos) result.windowMs = std::atoll(text.c_str() + open + 8);
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

void BM_FirstFrameWindow(benchmark::State& state) {
    double wall = 0, inProcess = 0, window = 0;
    int runs = 0;
    for (auto _ : state) {
        const FirstFrame f = RunTarnOnce();
        if (!f.seen) {
            state.SkipWithError("tarn showed no frame (run under xvfb-run, with tarn built)");
            return;
        }
        wall += f.wallMs;
        inProcess += double(f.inProcessMs);
        window += double(f.windowMs);
        ++runs;
    }
    state.counters["wallMs"] = wall / runs;
    state.counters["inProcessMs"] = inProcess / runs;
    state.counters["windowMs"] = window / runs;
}
BENCHMARK(BM_FirstFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
