// tarn-server for tests whose server days are scripted: the real program (settings, storage,
// service, socket), its clock read from a file the test writes (`--clock-file FILE`, the time in
// milliseconds since 1970 UTC). A test can kill it and start it again on the same database.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/ServerMain.h"

int main(int argc, char** argv) {
    std::string clockFile;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--clock-file") == 0 && i + 1 < argc) {
            clockFile = argv[++i];
            continue;
        }
        rest.push_back(argv[i]);
    }
    if (clockFile.empty()) {
        std::fprintf(stderr, "tarn-clocked-server: --clock-file FILE is needed\n");
        return 2;
    }
    rest.push_back(nullptr);
    // The last time read stays while the file is being replaced.
    auto last = std::make_shared<int64_t>(0);
    auto guard = std::make_shared<std::mutex>();
    auto clock = [clockFile, last, guard] {
        std::lock_guard<std::mutex> lock(*guard);
        std::ifstream in(clockFile);
        int64_t ms = 0;
        if (in >> ms && ms > 0) *last = ms;
        return *last;
    };
    return tarn::server::ServerMain(int(rest.size() - 1), rest.data(), clock);
}
