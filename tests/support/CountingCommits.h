// A file system that counts the save's commit records as they are opened for writing: one per
// commit of several files, whatever the number of files in it.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include <fcntl.h>

#include "tests/support/FaultyFileSystem.h"

namespace tarn::test {

class CountingCommits : public FaultyFileSystem {
  public:
    CountingCommits() : FaultyFileSystem(/*realSyncs=*/false) {}
    int Open(const std::string& path, int flags, int mode) override {
        const std::string_view name = "save.commit";
        if ((flags & O_WRONLY) && path.size() >= name.size() &&
            path.compare(path.size() - name.size(), name.size(), name) == 0)
            ++commits;
        return FaultyFileSystem::Open(path, flags, mode);
    }
    std::atomic<int> commits{0};
};

}  // namespace tarn::test
