// A file system for the fault tests: passes every call to the system's, but fails the Nth call of a
// kind (counting from 1) with a chosen error, or, from the Nth call of any kind on, fails every call
// as a process killed at that step would leave the disk. Safe to call from the writer thread.
#pragma once

#include <array>
#include <map>
#include <mutex>
#include <string>

#include "engine/io/StorageFileSystem.h"

namespace tarn::test {

class FaultyFileSystem : public eng::StorageFileSystem {
  public:
    static constexpr int CallKinds = 8;

    // Installs itself for as long as it lives. Without real syncs a flush is counted (and can fail)
    // but not made: the many runs of a fault test need no durability, only the order of calls.
    explicit FaultyFileSystem(bool realSyncs = true);
    ~FaultyFileSystem() override;

    // Fails call number `n` of kind `call` with `error`; the calls after it go through.
    void FailAt(Call call, int n, int error);
    // Fails every call of kind `call` with `error` from call number `n` on.
    void FailFrom(Call call, int n, int error);
    // Fails every call of kind `call` on a path that contains `part` (calls on a descriptor count
    // with the path it was opened with; a rename with either of its paths).
    void FailOnPath(Call call, const std::string& part, int error);
    // Every call from number `n` (of all kinds) on fails with EIO and changes nothing.
    void CrashAt(int n);
    void Clear();

    int Calls() const;             // calls seen so far, of every kind
    int CallsOf(Call call) const;  // calls seen of one kind
    bool Triggered() const;        // a fault or the crash has happened

    int Open(const std::string& path, int flags, int mode) override;
    int64_t Size(int fd) override;
    int Type(const std::string& path, bool follow) override;
    ssize_t Read(int fd, void* buffer, size_t size) override;
    ssize_t Write(int fd, const void* data, size_t size) override;
    int Sync(int fd, bool folder) override;
    int Close(int fd) override;
    int Rename(const std::string& from, const std::string& to, bool replace) override;
    int Remove(const std::string& path) override;

  private:
    // 0 to make the call, or the -errno to return instead.
    int Check(Call call, const std::string& path);
    std::string PathOf(int fd) const;

    mutable std::mutex m_Mutex;
    eng::StorageFileSystem* m_Previous = nullptr;
    bool m_RealSyncs = true;
    Call m_Call = Call::Open;
    int m_FailAt = 0;
    bool m_FailOn = false;  // every call of the kind from m_FailAt on
    int m_Error = 0;
    int m_CrashAt = 0;
    int m_Calls = 0;
    std::array<int, CallKinds> m_CallsOf{};
    bool m_Triggered = false;
    std::string m_PathPart;
    std::map<int, std::string> m_Open;  // descriptor -> path
};

}  // namespace tarn::test
