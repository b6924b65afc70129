// The few system calls the storage makes, behind one interface so that a test can make any of them
// fail (a full disk, a read error, a folder without permission) or stop dead as a kill would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <sys/types.h>

namespace eng {

class StorageFileSystem {
  public:
    // The calls a fault can be injected into; Stat is a look at a file's kind or size.
    enum class Call { Open, Stat, Read, Write, Sync, Close, Rename, Remove };

    virtual ~StorageFileSystem() = default;

    // Each returns what the system call does (a descriptor, a count or 0) or -errno.
    virtual int Open(const std::string& path, int flags, int mode);
    // The file's size, or -errno; -EISDIR when the descriptor is a folder.
    virtual int64_t Size(int fd);
    // The kind of what is at `path` (the S_IFMT bits: S_IFREG, S_IFIFO, ...), through a link when
    // `follow`, without opening it; or -errno (-ENOENT when nothing is there).
    virtual int Type(const std::string& path, bool follow);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    // fdatasync of a file's bytes; a folder (its entries) takes fsync.
    virtual int Sync(int fd, bool folder);
    virtual int Close(int fd);
    // With replace false an existing `to` is an error (EEXIST) and stays as it was.
    virtual int Rename(const std::string& from, const std::string& to, bool replace);
    virtual int Remove(const std::string& path);

    // The one in use: the system's own unless a test installed another. Install only while no
    // commit is running (StorageWriter::WaitAll first); returns the one it replaced.
    static StorageFileSystem& Current();
    static StorageFileSystem* Install(StorageFileSystem* fs);
};

}  // namespace eng
