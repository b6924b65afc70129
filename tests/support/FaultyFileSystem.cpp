#include "tests/support/FaultyFileSystem.h"

#include <cerrno>

#include <unistd.h>

#include "engine/io/StorageWriter.h"

namespace tarn::test {

FaultyFileSystem::FaultyFileSystem() {
    eng::StorageWriter::WaitAll();
    m_Previous = eng::StorageFileSystem::Install(this);
}

FaultyFileSystem::~FaultyFileSystem() {
    eng::StorageWriter::WaitAll();
    eng::StorageFileSystem::Install(m_Previous);
}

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

void FaultyFileSystem::CrashAt(int n) {
    std::lock_guard lock(m_Mutex);
    m_CrashAt = n;
}

void FaultyFileSystem::Clear() {
    std::lock_guard lock(m_Mutex);
    m_FailAt = 0;
    m_FailOn = false;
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

int FaultyFileSystem::Check(Call call) {
    std::lock_guard lock(m_Mutex);
    ++m_Calls;
    const int nth = ++m_CallsOf[size_t(call)];
    if (m_CrashAt > 0 && m_Calls >= m_CrashAt) {
        m_Triggered = true;
        return -EIO;
    }
    if (m_FailAt > 0 && call == m_Call && (nth == m_FailAt || (m_FailOn && nth > m_FailAt))) {
        m_Triggered = true;
        return -m_Error;
    }
    return 0;
}

int FaultyFileSystem::Open(const std::string& path, int flags, int mode) {
    if (int e = Check(Call::Open)) return e;
    return StorageFileSystem::Open(path, flags, mode);
}

int64_t FaultyFileSystem::Size(int fd) {
    if (int e = Check(Call::Stat)) return e;
    return StorageFileSystem::Size(fd);
}

ssize_t FaultyFileSystem::Read(int fd, void* buffer, size_t size) {
    if (int e = Check(Call::Read)) return e;
    return StorageFileSystem::Read(fd, buffer, size);
}

ssize_t FaultyFileSystem::Write(int fd, const void* data, size_t size) {
    if (int e = Check(Call::Write)) return e;
    return StorageFileSystem::Write(fd, data, size);
}

int FaultyFileSystem::Sync(int fd, bool folder) {
    if (int e = Check(Call::Sync)) return e;
    return StorageFileSystem::Sync(fd, folder);
}

int FaultyFileSystem::Close(int fd) {
    // The descriptor is freed even when the close "fails", as on Linux; nothing may leak.
    if (int e = Check(Call::Close)) {
        ::close(fd);
        return e;
    }
    return StorageFileSystem::Close(fd);
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to, bool replace) {
    if (int e = Check(Call::Rename)) return e;
    return StorageFileSystem::Rename(from, to, replace);
}

int FaultyFileSystem::Remove(const std::string& path) {
    if (int e = Check(Call::Remove)) return e;
    return StorageFileSystem::Remove(path);
}

}  // namespace tarn::test
