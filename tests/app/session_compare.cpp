// tarn_session_compare DIR_A DIR_B: whether two data folders hold the same session: the save
// records as a launch reads them, and every record of the embedded store, class by class, with only
// the store's own ids and the installation's token left to differ. Prints each difference and exits
// with 1 when there is one, 2 when a folder cannot be read.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/SessionRecords.h"

namespace {

struct SessionFolder {
    std::vector<std::vector<uint8_t>> saves;
    std::vector<tarn::test::StoredRecord> store;
};

bool ReadSessionFolder(const std::string& dir, SessionFolder& out) {
    {
        eng::EngineConfig config;
        config.dataFolder = dir;
        eng::Engine engine(config);
        out.saves = tarn::test::PackedSaveRecordsOnDisk();
    }
    std::string error;
    if (!tarn::test::DumpStoreFile(dir + "/backend.db", out.store, error)) {
        std::fprintf(stderr, "tarn_session_compare: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tarn_session_compare DIR_A DIR_B\n", stderr);
        return 2;
    }
    SessionFolder a, b;
    if (!ReadSessionFolder(argv[1], a) || !ReadSessionFolder(argv[2], b)) return 2;
    std::map<std::string, std::string> idsOfB;
    std::vector<std::string> differences = tarn::test::SessionStoreDifferences(a.store, b.store, idsOfB);
    static const char* const kSaveNames[] = {"system", "player",       "mission", "tournament",
                                             "event",  "corseRelease", "common",  "fish"};
    for (size_t i = 0; i < a.saves.size() && i < b.saves.size(); ++i)
        if (tarn::test::WithIdsOfA(b.saves[i], idsOfB) != a.saves[i])
            differences.push_back(std::string("the save record ") + kSaveNames[i] + " differs");
    for (const std::string& d : differences) std::printf("%s\n", d.c_str());
    std::printf("%zu store records and %zu save records compared, %zu differences\n", a.store.size(),
                a.saves.size(), differences.size());
    return differences.empty() ? 0 : 1;
}
