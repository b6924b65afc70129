#include "engine/io/StorageFileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {
// Leaked on purpose: the writer thread may still reach it while statics are torn down at exit.
StorageFileSystem* SystemOne() {
    static StorageFileSystem* fs = new StorageFileSystem;
    return fs;
}
std::atomic<StorageFileSystem*>& Installed() {
    static std::atomic<StorageFileSystem*> fs{nullptr};
    return fs;
}
int Result(int r) {
    return r < 0 ? -errno : r;
}
}  // namespace

int StorageFileSystem::Open(const std::string& path, int flags, int mode) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return Result(fd);
}

int64_t StorageFileSystem::Size(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -errno;
    if (S_ISDIR(st.st_mode)) return -EISDIR;
    if (!S_ISREG(st.st_mode)) return -EINVAL;
    return int64_t(st.st_size);
}

int StorageFileSystem::Type(const std::string& path, bool follow) {
    struct stat st {};
    const int r = follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (r != 0) return -errno;
    return int(st.st_mode & S_IFMT);
}

ssize_t StorageFileSystem::Read(int fd, void* buffer, size_t size) {
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -errno : n;
}

ssize_t StorageFileSystem::Write(int fd, const void* data, size_t size) {
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -errno : n;
}

int StorageFileSystem::Sync(int fd, bool folder) {
    return Result(folder ? ::fsync(fd) : ::fdatasync(fd));
}

int StorageFileSystem::Close(int fd) {
    // Linux frees the descriptor even when close reports an error, so it is never retried.
    return Result(::close(fd));
}

int StorageFileSystem::Rename(const std::string& from, const std::string& to, bool replace) {
    if (replace) return Result(::rename(from.c_str(), to.c_str()));
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -errno;
    // A file system without the no-replace rename: a second name, then the first one dropped.
    if (::link(from.c_str(), to.c_str()) != 0) return -errno;
    return Result(::unlink(from.c_str()));
}

int StorageFileSystem::Remove(const std::string& path) {
    return Result(::unlink(path.c_str()));
}

StorageFileSystem& StorageFileSystem::Current() {
    StorageFileSystem* fs = Installed().load(std::memory_order_acquire);
    return fs ? *fs : *SystemOne();
}

StorageFileSystem* StorageFileSystem::Install(StorageFileSystem* fs) {
    return Installed().exchange(fs, std::memory_order_acq_rel);
}

}  // namespace eng
