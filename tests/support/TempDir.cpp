/*
 * Gives each instance its own folder, named by process id and a counter, and deletes it on
 * destruction.
 */
#include "tests/support/TempDir.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

namespace tarn::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() / "tarn-tests";
    std::filesystem::create_directories(base);
    m_Path = (base / ("t" + std::to_string(::getpid()) + "_" + std::to_string(counter++))).string();
    // Process ids recur, so a killed run may have left this folder behind.
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

TempDir::~TempDir() {
    // Without `ec`, a failed removal would throw from the destructor and terminate.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

}  // namespace tarn::test
