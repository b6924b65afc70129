// Saving and loading the nine save files. The game saves after every catch and on every pause, so
// a full save must stay far below one 33 ms frame. Measured in a fresh folder under the system's
// temporary directory; the file writes include the flush that makes them atomic.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"

namespace {

struct Folder {
    Folder() {
        path = (std::filesystem::temp_directory_path() / ("tarn-bench-save-" + std::to_string(::getpid())))
                   .string();
        std::filesystem::remove_all(path);
        eng::Storage::SetDataFolder(path);
        eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
    }
    ~Folder() {
        eng::Storage::SetDataFolder("");
        std::filesystem::remove_all(path);
    }
    std::string path;
};

void BM_SaveAllNineFiles(benchmark::State& state) {
    Folder folder;
    tarn::SaveData store;
    store.Load();
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
}
BENCHMARK(BM_SaveAllNineFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadAllNineFiles(benchmark::State& state) {
    Folder folder;
    {
        tarn::SaveData first;
        first.Load();
        first.Save();
    }
    for (auto _ : state) {
        tarn::SaveData store;
        store.Load();
        benchmark::DoNotOptimize(store.playerData.get());
    }
}
BENCHMARK(BM_LoadAllNineFiles)->Unit(benchmark::kMicrosecond);

// The part of a save that is the game's own work: packing and encrypting the largest record.
void BM_PackAndEncryptPlayerRecord(benchmark::State& state) {
    tarn::SaveData::PlayerData player;
    for (auto _ : state) {
        std::vector<uint8_t> plain = tarn::SaveDataPacker::Pack(player);
        std::string iv;
        std::vector<uint8_t> cipher;
        tarn::SaveData::EncryptAes(plain, iv, cipher);
        benchmark::DoNotOptimize(cipher.data());
    }
}
BENCHMARK(BM_PackAndEncryptPlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
