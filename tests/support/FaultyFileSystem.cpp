/*
 * Counts storage calls and turns chosen ones into errors. Each override first asks Check, which
 * returns 0 to go on or a negative errno to hand back; Close alone reaches the system either way.
 * One fault rule and a separate crash point can be armed together. The mutex guards them, the
 * counters and the descriptor paths, and is released before the system call.
 */
#include "tests/support/FaultyFileSystem.h"

#include <cerrno>

#include "engine/io/StorageWriter.h"

namespace tarn::test {

// Waiting before the swap keeps queued writes from being split between two file systems. Nested
// instances must end in reverse order, since each restores the one it replaced.
FaultyFileSystem::FaultyFileSystem(bool realSyncs) : m_RealSyncs(realSyncs) {
    eng::StorageWriter::WaitAll();
    m_Previous = eng::StorageFileSystem::Install(this);
}

FaultyFileSystem::~FaultyFileSystem() {
    eng::StorageWriter::WaitAll();
    eng::StorageFileSystem::Install(m_Previous);
}

// Numbers count from construction or the last Clear: with two writes already seen, n = 3 hits the
// next write; with five seen, it hits none.
void FaultyFileSystem::FailAt(Call call, int n, int error) {
    std::lock_guard lock(m_Mutex);
    m_Call = call;
    m_FailAt = n;
    m_FailOn = false;
    m_Error = error;
}

void FaultyFileSystem::FailFrom(Call call, int n, int error) {
    std::lock_guard lock(m_Mutex);
    m_Call = call;
    m_FailAt = n;
    m_FailOn = true;
    m_Error = error;
}

void FaultyFileSystem::FailOnPath(Call call, const std::string& part, int error) {
    std::lock_guard lock(m_Mutex);
    m_Call = call;
    m_FailAt = 0;
    m_FailOn = false;
    m_PathPart = part;
    m_Error = error;
}

void FaultyFileSystem::CrashAt(int n) {
    std::lock_guard lock(m_Mutex);
    m_CrashAt = n;
}

// m_Open is kept, because files still open need their paths. m_Call may stay, as Check ignores it
// while m_Error is 0.
void FaultyFileSystem::Clear() {
    std::lock_guard lock(m_Mutex);
    m_FailAt = 0;
    m_FailOn = false;
    m_PathPart.clear();
    m_Error = 0;
    m_CrashAt = 0;
    m_Calls = 0;
    m_CallsOf.fill(0);
    m_Triggered = false;
}

int FaultyFileSystem::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

int FaultyFileSystem::CallsOf(Call call) const {
    std::lock_guard lock(m_Mutex);
    return m_CallsOf[size_t(call)];
}

bool FaultyFileSystem::Triggered() const {
    std::lock_guard lock(m_Mutex);
    return m_Triggered;
}

std::string FaultyFileSystem::PathOf(int fd) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Open.find(fd);
    return it == m_Open.end() ? std::string() : it->second;
}

int FaultyFileSystem::Check(Call call, const std::string& path) {
    std::lock_guard lock(m_Mutex);
    ++m_Calls;
    const int nth = ++m_CallsOf[size_t(call)];
    if (m_CrashAt > 0 && m_Calls >= m_CrashAt) {
        m_Triggered = true;
        return -EIO;
    }
    if (call != m_Call || m_Error == 0) return 0;
    // A path part, when set, decides alone. Otherwise FailFrom with n = 3 passes calls 1 and 2,
    // hits 3 by equality and later ones by m_FailOn.
    const bool hit = !m_PathPart.empty() ? path.find(m_PathPart) != std::string::npos
                                         : nth == m_FailAt || (m_FailOn && nth > m_FailAt);
    if (!hit) return 0;
    m_Triggered = true;
    return -m_Error;
}

int FaultyFileSystem::Open(const std::string& path, int flags, int mode) {
    if (int e = Check(Call::Open, path)) return e;
    const int fd = StorageFileSystem::Open(path, flags, mode);
    if (fd >= 0) {
        std::lock_guard lock(m_Mutex);
        m_Open[fd] = path;
    }
    return fd;
}

int64_t FaultyFileSystem::Size(int fd) {
    if (int e = Check(Call::Stat, PathOf(fd))) return e;
    return StorageFileSystem::Size(fd);
}

int FaultyFileSystem::Type(const std::string& path, bool follow) {
    if (int e = Check(Call::Stat, path)) return e;
    return StorageFileSystem::Type(path, follow);
}

ssize_t FaultyFileSystem::Read(int fd, void* buffer, size_t size) {
    if (int e = Check(Call::Read, PathOf(fd))) return e;
    return StorageFileSystem::Read(fd, buffer, size);
}

ssize_t FaultyFileSystem::Write(int fd, const void* data, size_t size) {
    if (int e = Check(Call::Write, PathOf(fd))) return e;
    return StorageFileSystem::Write(fd, data, size);
}

int FaultyFileSystem::Sync(int fd, bool folder) {
    if (int e = Check(Call::Sync, PathOf(fd))) return e;
    return m_RealSyncs ? StorageFileSystem::Sync(fd, folder) : 0;
}

int FaultyFileSystem::Close(int fd) {
    const int e = Check(Call::Close, PathOf(fd));
    {
        // Erased before the real close: once the number is free, another thread's Open may get it
        // and store a path that a later erase would drop.
        std::lock_guard lock(m_Mutex);
        m_Open.erase(fd);
    }
    // The descriptor is freed even when the close "fails", as on Linux; nothing may leak.
    const int r = StorageFileSystem::Close(fd);
    return e ? e : r;
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to, bool replace) {
    // The line break keeps a part from matching across the join of the two paths.
    if (int e = Check(Call::Rename, from + "\n" + to)) return e;
    return StorageFileSystem::Rename(from, to, replace);
}

int FaultyFileSystem::Remove(const std::string& path) {
    if (int e = Check(Call::Remove, path)) return e;
    return StorageFileSystem::Remove(path);
}

}  // namespace tarn::test
