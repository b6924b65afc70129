#include "engine/io/Storage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include <fcntl.h>

#include "engine/core/Log.h"
#include "engine/io/StorageFileSystem.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}

std::string Reason(int error) {
    return std::strerror(error);
}

std::string Join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

// Creates (or empties) the file and writes all of it; 0 or the errno of the first failure. The
// descriptor stays open (when one was made) for the flush.
int OpenAndWrite(StorageFileSystem& sys, const std::string& path, const uint8_t* data, size_t size, int& fd) {
    fd = sys.Open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return -fd;
    while (size > 0) {
        const ssize_t n = sys.Write(fd, data, size);
        if (n < 0) return int(-n);
        if (n == 0) return EIO;
        data += n;
        size -= size_t(n);
    }
    return 0;
}

// 0 or the errno of the first failure; the file is closed either way.
int WriteAndSync(StorageFileSystem& sys, const std::string& path, const uint8_t* data, size_t size) {
    int fd = -1;
    int error = OpenAndWrite(sys, path, data, size, fd);
    if (fd < 0) return error;
    if (error == 0) {
        if (int r = sys.Sync(fd, false); r < 0) error = -r;
    }
    if (int r = sys.Close(fd); r < 0 && error == 0) error = -r;
    return error;
}

int SyncFolder(StorageFileSystem& sys, const std::string& folder) {
    const int fd = sys.Open(folder.empty() ? std::string(".") : folder, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return -fd;
    int error = 0;
    if (int r = sys.Sync(fd, true); r < 0) error = -r;
    sys.Close(fd);
    return error;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// --- the commit record ---------------------------------------------------------------------------
// "tarn-commit 1", the count, one name per line, then a checksum of everything before it, so a
// record cut short by a kill reads as no record at all.

constexpr std::string_view kRecordHeader = "tarn-commit 1\n";

uint64_t Fnv1a(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (char c : text) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) out[size_t(i)] = digits[v & 0xf];
    return out;
}

bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\n') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string RecordText(const std::vector<Storage::File>& files) {
    std::string body(kRecordHeader);
    body += std::to_string(files.size()) + "\n";
    for (const auto& f : files) body += f.name + "\n";
    return body + Hex(Fnv1a(body)) + "\n";
}

// The names of a whole record; nullopt for one cut short or not of this form.
std::optional<std::vector<std::string>> ParseRecord(const std::vector<uint8_t>& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    if (text.size() < 18 || text.back() != '\n') return std::nullopt;
    const size_t sumAt = text.rfind('\n', text.size() - 2);
    if (sumAt == std::string::npos) return std::nullopt;
    const std::string body = text.substr(0, sumAt + 1);
    if (text.substr(sumAt + 1) != Hex(Fnv1a(body)) + "\n") return std::nullopt;
    if (body.compare(0, kRecordHeader.size(), kRecordHeader) != 0) return std::nullopt;
    std::vector<std::string> lines;
    size_t at = kRecordHeader.size();
    while (at < body.size()) {
        const size_t end = body.find('\n', at);
        lines.push_back(body.substr(at, end - at));
        at = end + 1;
    }
    if (lines.empty()) return std::nullopt;
    char* end = nullptr;
    const unsigned long count = std::strtoul(lines[0].c_str(), &end, 10);
    if (lines[0].empty() || *end != '\0' || count != lines.size() - 1) return std::nullopt;
    lines.erase(lines.begin());
    for (const auto& name : lines) {
        if (!PlainName(name)) return std::nullopt;
    }
    return lines;
}

// Removes the ".new" copies of the given files; missing ones are fine.
void DropNewFiles(StorageFileSystem& sys, const std::string& folder, const std::vector<Storage::File>& files,
                  size_t count) {
    for (size_t i = 0; i < count && i < files.size(); ++i) {
        sys.Remove(Join(folder, files[i].name + std::string(Storage::NewSuffix)));
    }
}
}  // namespace

// --- the data folder ------------------------------------------------------------------------------

void Storage::SetDataFolder(const std::string& folder) {
    Folder() = folder;
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) Log::Error("cannot create the data folder " + folder + ": " + ec.message());
    }
}

const std::string& Storage::DataFolder() {
    return Folder();
}

std::string Storage::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tarn";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tarn";
    return "tarn-data";
}

// --- reading --------------------------------------------------------------------------------------

std::string Storage::ReadResult::Reason() const {
    switch (status) {
        case Status::Ok:
            return "read";
        case Status::TooLarge:
            return std::to_string(size) + " bytes, more than it can hold";
        case Status::Missing:
        case Status::Failed:
            break;
    }
    return eng::Reason(error);
}

bool Storage::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

Storage::ReadResult Storage::ReadFile(const std::string& path, size_t limit) {
    ReadResult r;
    StorageFileSystem& sys = StorageFileSystem::Current();
    const int fd = sys.Open(path, O_RDONLY, 0);
    if (fd < 0) {
        r.status = fd == -ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        r.error = -fd;
        return r;
    }
    try {
        const int64_t size = sys.Size(fd);
        if (size < 0) {
            r.error = int(-size);
        } else if (uint64_t(size) > limit) {
            r.status = ReadResult::Status::TooLarge;
            r.size = size;
        } else {
            // One byte more than the size, so a file that grew since is seen to be larger.
            size_t capacity = std::min(size_t(size), limit) + 1;
            r.bytes.resize(capacity);
            size_t total = 0;
            for (;;) {
                if (total == r.bytes.size()) {
                    if (total > limit) break;
                    r.bytes.resize(std::min(total * 2, limit + 1));
                }
                const ssize_t n = sys.Read(fd, r.bytes.data() + total, r.bytes.size() - total);
                if (n < 0) {
                    r.error = int(-n);
                    break;
                }
                if (n == 0) break;
                total += size_t(n);
            }
            if (r.error == 0 && total > limit) {
                r.status = ReadResult::Status::TooLarge;
                r.size = int64_t(total);
                r.bytes.clear();
            } else if (r.error == 0) {
                r.bytes.resize(total);
                r.status = ReadResult::Status::Ok;
            } else {
                r.bytes.clear();
            }
        }
    } catch (const std::bad_alloc&) {
        r = ReadResult{};
        r.error = ENOMEM;
    } catch (const std::length_error&) {
        r = ReadResult{};
        r.error = ENOMEM;
    }
    sys.Close(fd);
    return r;
}

std::optional<std::vector<uint8_t>> Storage::ReadAllBytes(const std::string& path) {
    ReadResult r = ReadFile(path);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

std::optional<std::string> Storage::ReadAllText(const std::string& path) {
    ReadResult r = ReadFile(path);
    if (!r.ok()) return std::nullopt;
    try {
        return std::string(r.bytes.begin(), r.bytes.end());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// --- writing one file -----------------------------------------------------------------------------

bool Storage::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    try {
        StorageFileSystem& sys = StorageFileSystem::Current();
        const std::string tmp = path + ".tmp";
        int error = WriteAndSync(sys, tmp, bytes.data(), bytes.size());
        if (error == 0) {
            if (int r = sys.Rename(tmp, path, true); r < 0) error = -r;
        }
        if (error != 0) {
            sys.Remove(tmp);
            Log::Error("cannot write " + path + ": " + eng::Reason(error));
            return false;
        }
        // The rename only lasts through a power cut once the folder itself is on disk.
        if (int e = SyncFolder(sys, FolderOf(path)); e != 0) {
            Log::Error("cannot flush the folder of " + path + ": " + eng::Reason(e));
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        Log::Error("cannot write " + path + ": out of memory");
        return false;
    }
}

bool Storage::WriteAllText(const std::string& path, const std::string& text) {
    return WriteAllBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Storage::Delete(const std::string& path) {
    return StorageFileSystem::Current().Remove(path) == 0;
}

bool Storage::Rename(const std::string& from, const std::string& to) {
    const int r = StorageFileSystem::Current().Rename(from, to, true);
    if (r < 0) Log::Error("cannot move " + from + " to " + to + ": " + eng::Reason(-r));
    return r == 0;
}

bool Storage::KeepAside(const std::string& path, std::string& keptAs, std::string& error) {
    StorageFileSystem& sys = StorageFileSystem::Current();
    // Enough numbered names for any number of damaged saves a player could meet.
    for (int n = 0; n < 1000; ++n) {
        keptAs = path + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
        const int r = sys.Rename(path, keptAs, false);
        if (r == 0) return true;
        if (r != -EEXIST) {
            error = eng::Reason(-r);
            keptAs.clear();
            return false;
        }
    }
    error = "every name for a kept copy is taken";
    keptAs.clear();
    return false;
}

// --- commits --------------------------------------------------------------------------------------

bool Storage::Commit(const std::string& folder, const std::vector<File>& files, std::string& error) {
    if (files.empty()) return true;
    for (const auto& f : files) {
        if (!PlainName(f.name)) {
            error = "cannot write \"" + f.name + "\": not a plain file name";
            return false;
        }
    }
    try {
        // A commit cut short earlier in this folder is finished first, so two commits never mix.
        std::vector<std::string> names;
        names.reserve(files.size());
        for (const auto& f : files) names.push_back(f.name);
        if (std::string note; !Recover(folder, names, note)) {
            error = note;
            return false;
        }

        StorageFileSystem& sys = StorageFileSystem::Current();
        // All files are written before any is flushed: the first flush then carries most of the
        // others' blocks in the same journal commit, and the later ones find little left to do.
        std::vector<int> fds(files.size(), -1);
        int failed = 0;
        size_t at = 0;
        for (; at < files.size() && failed == 0; ++at) {
            const std::string path = Join(folder, files[at].name + std::string(NewSuffix));
            failed = OpenAndWrite(sys, path, files[at].bytes.data(), files[at].bytes.size(), fds[at]);
        }
        for (size_t i = 0; i < at && failed == 0; ++i) {
            if (int r = sys.Sync(fds[i], false); r < 0) {
                failed = -r;
                at = i + 1;
            }
        }
        for (size_t i = 0; i < files.size(); ++i) {
            if (fds[i] < 0) continue;
            if (int r = sys.Close(fds[i]); r < 0 && failed == 0) {
                failed = -r;
                at = i + 1;
            }
        }
        if (failed != 0) {
            DropNewFiles(sys, folder, files, files.size());
            const std::string path = Join(folder, files[at - 1].name + std::string(NewSuffix));
            error = "cannot write " + path + ": " + eng::Reason(failed);
            return false;
        }
        if (files.size() == 1) {
            // One file needs no record: its rename is the commit.
            const std::string path = Join(folder, files[0].name);
            if (int r = sys.Rename(path + std::string(NewSuffix), path, true); r < 0) {
                DropNewFiles(sys, folder, files, 1);
                error = "cannot replace " + path + ": " + eng::Reason(-r);
                return false;
            }
            if (int e = SyncFolder(sys, folder); e != 0) {
                error = "cannot flush the folder of " + path + ": " + eng::Reason(e);
                return false;
            }
            return true;
        }

        const std::string record = Join(folder, CommitRecordName);
        const std::string text = RecordText(files);
        int e = WriteAndSync(sys, record, reinterpret_cast<const uint8_t*>(text.data()), text.size());
        // The record and every ".new" name must be on disk before any rename can be.
        if (e == 0) e = SyncFolder(sys, folder);
        if (e != 0) {
            // A record that stays might be whole: then the new files must all stay too, for the next
            // launch to finish the save rather than mix it with the old files.
            if (int r = sys.Remove(record); r == 0 || r == -ENOENT)
                DropNewFiles(sys, folder, files, files.size());
            error = "cannot write " + record + ": " + eng::Reason(e);
            return false;
        }
        for (const auto& f : files) {
            const std::string path = Join(folder, f.name);
            if (int r = sys.Rename(path + std::string(NewSuffix), path, true); r < 0) {
                // The record stays: the next commit or launch finishes these renames.
                error = "cannot replace " + path + ": " + eng::Reason(-r) +
                        "; the save is finished at the next launch";
                return false;
            }
        }
        if (int fe = SyncFolder(sys, folder); fe != 0) {
            error = "cannot flush the folder " + (folder.empty() ? std::string(".") : folder) + ": " +
                    eng::Reason(fe);
            return false;
        }
        if (int r = sys.Remove(record); r < 0 && r != -ENOENT) {
            error = "cannot remove " + record + ": " + eng::Reason(-r);
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        error = "cannot write the save: out of memory";
        return false;
    }
}

bool Storage::Recover(const std::string& folder, const std::vector<std::string>& names, std::string& note) {
    StorageFileSystem& sys = StorageFileSystem::Current();
    note.clear();
    try {
        const std::string record = Join(folder, CommitRecordName);
        ReadResult r = ReadFile(record, 64 * 1024);
        if (r.status == ReadResult::Status::Failed) {
            note = "cannot read " + record + ": " + r.Reason();
            return false;
        }
        if (r.status != ReadResult::Status::Missing) {
            std::optional<std::vector<std::string>> listed;
            if (r.ok()) listed = ParseRecord(r.bytes);
            if (listed) {
                // Every new file was on disk before the record was: the renames can all be done.
                for (const auto& name : *listed) {
                    const std::string path = Join(folder, name);
                    const int e = sys.Rename(path + std::string(NewSuffix), path, true);
                    if (e < 0 && e != -ENOENT) {
                        note = "cannot finish the interrupted save of " + path + ": " + eng::Reason(-e);
                        return false;
                    }
                }
                if (int e = SyncFolder(sys, folder); e != 0) {
                    note = "cannot flush the folder after finishing an interrupted save: " + eng::Reason(e);
                    return false;
                }
                note = "an interrupted save of " + std::to_string(listed->size()) + " files was finished";
            } else {
                // A record cut short: no rename had begun, so the old files are whole.
                note = "an interrupted save was undone";
            }
            if (int e = sys.Remove(record); e < 0 && e != -ENOENT) {
                note = "cannot remove " + record + ": " + eng::Reason(-e);
                return false;
            }
        }
        for (const auto& name : names) {
            if (!PlainName(name)) continue;
            if (sys.Remove(Join(folder, name + std::string(NewSuffix))) == 0 && note.empty()) {
                note = "an interrupted save was undone";
            }
        }
        return true;
    } catch (const std::bad_alloc&) {
        note = "cannot recover an interrupted save: out of memory";
        return false;
    }
}

}  // namespace eng
