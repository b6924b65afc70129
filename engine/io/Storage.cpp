#include "engine/io/Storage.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/io/StorageFileSystem.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}

// Errors of our own beside errno: something other than a regular file where one belongs, with its
// S_IFMT bits in the low part (a folder keeps EISDIR, which says it well enough).
constexpr int kNotRegular = 1 << 24;

std::string Reason(int error) {
    if (error & kNotRegular) return "not a regular file but " + Storage::KindName(error & ~kNotRegular);
    return std::strerror(error);
}

int NotRegularError(int kind) {
    return kind == S_IFDIR ? EISDIR : (kNotRegular | kind);
}

std::string Join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

// Creates (or empties) the file and writes all of it; 0 or the errno of the first failure. The
// descriptor stays open (when one was made) for the flush. Only a regular file is ever written: a
// pipe would block the open, a link or a device would carry the bytes somewhere else.
int OpenAndWrite(StorageFileSystem& sys, const std::string& path, const uint8_t* data, size_t size, int& fd) {
    fd = -1;
    if (const int kind = sys.Type(path, false); kind < 0 && kind != -ENOENT) {
        return -kind;
    } else if (kind >= 0 && kind != S_IFREG) {
        return NotRegularError(kind);
    }
    fd = sys.Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return -fd;
    if (const int64_t was = sys.Size(fd); was < 0) return int(-was);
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

// 0 when `path` may be replaced by a rename: a regular file (through a link) or nothing at all. A
// folder, a pipe or a device under a save's name is left exactly as it is.
int Replaceable(StorageFileSystem& sys, const std::string& path) {
    const int kind = sys.Type(path, true);
    if (kind == -ENOENT || kind == S_IFREG) return 0;
    return kind < 0 ? -kind : NotRegularError(kind);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// --- the commit record ---------------------------------------------------------------------------
// "tarn-commit 2", the count, one line per file ("<size> <checksum> <name>"), then a checksum of
// everything before it. A record cut short by a kill reads as cut short; the sizes and checksums
// tell a sound new file from a damaged one. Records of the first form (names alone) still finish.

constexpr std::string_view kRecordHeader1 = "tarn-commit 1\n";
constexpr std::string_view kRecordHeader = "tarn-commit 2\n";

uint64_t Fnv1a(const uint8_t* data, size_t size) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t Fnv1a(std::string_view text) {
    return Fnv1a(reinterpret_cast<const uint8_t*>(text.data()), text.size());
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
    for (const auto& f : files) {
        body += std::to_string(f.bytes.size()) + " " + Hex(Fnv1a(f.bytes.data(), f.bytes.size())) + " " +
                f.name + "\n";
    }
    return body + Hex(Fnv1a(body)) + "\n";
}

struct Listed {
    std::string name;
    bool checked = false;  // the first form lists names alone
    uint64_t size = 0;
    uint64_t sum = 0;
};

struct Record {
    enum class State { Whole, CutShort, Damaged } state = State::Damaged;
    std::vector<Listed> files;
};

bool ParseHex(std::string_view text, uint64_t& out) {
    if (text.size() != 16) return false;
    out = 0;
    for (char c : text) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        out = out << 4 | uint64_t(d);
    }
    return true;
}

bool ParseCount(std::string_view text, uint64_t& out) {
    if (text.empty() || text.size() > 12) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + uint64_t(c - '0');
    }
    return true;
}

// A record is cut short when its bytes end before its last line does: what a kill during its
// writing leaves. Anything else that is not whole is damage.
Record ParseRecord(const std::vector<uint8_t>& bytes) {
    Record r;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto cutShort = [&] {
        r.state = Record::State::CutShort;
        r.files.clear();
        return r;
    };
    auto damaged = [&] {
        r.state = Record::State::Damaged;
        r.files.clear();
        return r;
    };
    bool checked = true;
    if (text.size() < kRecordHeader.size()) {
        if (kRecordHeader.substr(0, text.size()) == text || kRecordHeader1.substr(0, text.size()) == text)
            return cutShort();
        return damaged();
    }
    if (text.substr(0, kRecordHeader1.size()) == kRecordHeader1) {
        checked = false;
    } else if (text.substr(0, kRecordHeader.size()) != kRecordHeader) {
        return damaged();
    }
    size_t at = kRecordHeader.size();
    // The next whole line, or nullopt when the bytes end inside it.
    auto line = [&]() -> std::optional<std::string_view> {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view l = text.substr(at, end - at);
        at = end + 1;
        return l;
    };
    const auto countLine = line();
    if (!countLine) return cutShort();
    uint64_t count = 0;
    if (!ParseCount(*countLine, count) || count == 0 || count > 4096) return damaged();
    for (uint64_t i = 0; i < count; ++i) {
        const auto l = line();
        if (!l) return cutShort();
        Listed f;
        f.checked = checked;
        if (checked) {
            const size_t a = l->find(' ');
            const size_t b = a == std::string_view::npos ? a : l->find(' ', a + 1);
            if (b == std::string_view::npos || !ParseCount(l->substr(0, a), f.size) ||
                !ParseHex(l->substr(a + 1, b - a - 1), f.sum))
                return damaged();
            f.name = std::string(l->substr(b + 1));
        } else {
            f.name = std::string(*l);
        }
        if (!PlainName(f.name)) return damaged();
        r.files.push_back(std::move(f));
    }
    const size_t bodyEnd = at;
    const auto sumLine = line();
    if (!sumLine) return cutShort();
    uint64_t sum = 0;
    if (!ParseHex(*sumLine, sum) || at != text.size() || sum != Fnv1a(text.substr(0, bodyEnd)))
        return damaged();
    r.state = Record::State::Whole;
    return r;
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
    if (kind != 0 && kind != S_IFDIR) return "not a regular file but " + Storage::KindName(kind);
    return eng::Reason(error);
}

std::string Storage::KindName(int kind) {
    switch (kind) {
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a named pipe";
        case S_IFCHR:
        case S_IFBLK:
            return "a device";
        case S_IFSOCK:
            return "a socket";
        case S_IFLNK:
            return "a symbolic link";
        default:
            return "something of an unknown kind";
    }
}

bool Storage::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

Storage::ReadResult Storage::ReadFile(const std::string& path, size_t limit) {
    ReadResult r;
    StorageFileSystem& sys = StorageFileSystem::Current();
    // A look before the open: opening a pipe waits for a writer, opening a device can do anything.
    if (const int kind = sys.Type(path, true); kind < 0) {
        r.status = kind == -ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        r.error = -kind;
        return r;
    } else if (kind != S_IFREG) {
        r.kind = kind;
        r.error = kind == S_IFDIR ? EISDIR : 0;
        return r;
    }
    // Non-blocking too, should a pipe take the file's place between the look and the open.
    const int fd = sys.Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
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
        // A folder, a pipe or a device under the name is left as it is, never replaced.
        int error = Replaceable(sys, path);
        if (error == 0) error = WriteAndSync(sys, tmp, bytes.data(), bytes.size());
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
    CommitReport report = CommitReporting(folder, files);
    if (!report.ok) error = report.error;
    return report.ok;
}

namespace {
std::string FolderName(const std::string& folder) {
    return folder.empty() ? std::string(".") : folder;
}

// Whether the file at `path` holds exactly the bytes a record listed.
bool Holds(const std::string& path, const Listed& f) {
    Storage::ReadResult r = Storage::ReadFile(path, size_t(std::min<uint64_t>(f.size, 64u << 20)) + 1);
    return r.ok() && r.bytes.size() == f.size && Fnv1a(r.bytes.data(), r.bytes.size()) == f.sum;
}
}  // namespace

Storage::CommitReport Storage::CommitReporting(const std::string& folder, const std::vector<File>& files) {
    CommitReport report;
    if (files.empty()) {
        report.ok = true;
        return report;
    }
    for (const auto& f : files) {
        if (!PlainName(f.name)) {
            report.error = "cannot write \"" + f.name + "\": not a plain file name";
            for (const auto& g : files) report.unwritten.push_back(g.name);
            return report;
        }
    }
    try {
        for (const auto& f : files) report.unwritten.push_back(f.name);
        auto wrote = [&](size_t i) {
            report.written.push_back(files[i].name);
            report.unwritten.erase(
                std::find(report.unwritten.begin(), report.unwritten.end(), files[i].name));
        };
        auto fail = [&](std::string error) {
            report.error = std::move(error);
            return report;
        };
        // A commit cut short earlier in this folder is finished first, so two commits never mix.
        std::vector<std::string> names;
        names.reserve(files.size());
        for (const auto& f : files) names.push_back(f.name);
        if (std::string note; !Recover(folder, names, note)) return fail(note);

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
            return fail("cannot write " + path + ": " + eng::Reason(failed));
        }
        // Every old file must be one a rename can replace before the first rename is made.
        for (const auto& f : files) {
            const std::string path = Join(folder, f.name);
            if (int e = Replaceable(sys, path); e != 0) {
                DropNewFiles(sys, folder, files, files.size());
                return fail("cannot replace " + path + ": " + eng::Reason(e) + "; it is left as it is");
            }
        }
        if (files.size() == 1) {
            // One file needs no record: its rename is the commit.
            const std::string path = Join(folder, files[0].name);
            if (int r = sys.Rename(path + std::string(NewSuffix), path, true); r < 0) {
                DropNewFiles(sys, folder, files, 1);
                return fail("cannot replace " + path + ": " + eng::Reason(-r));
            }
            wrote(0);
            if (int e = SyncFolder(sys, folder); e != 0) {
                report.after = "the folder " + FolderName(folder) + " could not be flushed (" +
                               eng::Reason(e) + "), so the file may not outlast a power cut";
                return fail("cannot flush the folder of " + path + ": " + eng::Reason(e));
            }
            report.ok = true;
            return report;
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
            return fail("cannot write " + record + ": " + eng::Reason(e));
        }
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string path = Join(folder, files[i].name);
            if (int r = sys.Rename(path + std::string(NewSuffix), path, true); r < 0) {
                // The record stays: the next commit or launch finishes these renames.
                return fail("cannot replace " + path + ": " + eng::Reason(-r) +
                            "; the save is finished at the next launch");
            }
            wrote(i);
        }
        if (int fe = SyncFolder(sys, folder); fe != 0) {
            report.after = "the folder " + FolderName(folder) + " could not be flushed (" + eng::Reason(fe) +
                           "), so the files may not outlast a power cut";
            return fail("cannot flush the folder " + FolderName(folder) + ": " + eng::Reason(fe));
        }
        if (int r = sys.Remove(record); r < 0 && r != -ENOENT) {
            report.after = "the commit record " + record + " could not be removed (" + eng::Reason(-r) +
                           "); the next launch removes it";
            return fail("cannot remove " + record + ": " + eng::Reason(-r));
        }
        report.ok = true;
        return report;
    } catch (const std::bad_alloc&) {
        report.ok = false;
        report.error = "cannot write the save: out of memory";
        return report;
    }
}

namespace {
// Finishes the commit of a whole record when every file it lists is there and sound, undoes it
// when no rename had begun, and otherwise finishes what it soundly can and keeps the rest aside.
bool Settle(StorageFileSystem& sys, const std::string& folder, const std::vector<Listed>& listed,
            std::string& note) {
    std::vector<const Listed*> pending, missing;
    bool begun = false;
    for (const auto& f : listed) {
        const std::string path = Join(folder, f.name);
        const std::string fresh = path + std::string(Storage::NewSuffix);
        const int kind = sys.Type(fresh, false);
        if (kind < 0 && kind != -ENOENT) {
            note = "cannot look at " + fresh + ": " + Reason(-kind);
            return false;
        }
        if (kind == S_IFREG && (!f.checked || Holds(fresh, f))) {
            pending.push_back(&f);
        } else if (kind == -ENOENT && (!f.checked || Holds(path, f))) {
            begun = true;  // renamed before the cut
        } else {
            missing.push_back(&f);
        }
    }
    if (!missing.empty() && !begun) {
        for (const auto& f : listed) sys.Remove(Join(folder, f.name + std::string(Storage::NewSuffix)));
        note = "an interrupted save was undone, since the new copy of " + missing.front()->name +
               " is missing or damaged: the old files stand";
        return true;
    }
    std::string kept;
    for (const Listed* f : missing) {
        const std::string fresh = Join(folder, f->name + std::string(Storage::NewSuffix));
        std::string as, error;
        if (sys.Type(fresh, false) != -ENOENT && Storage::KeepAside(fresh, as, error)) kept += ", " + as;
    }
    for (const Listed* f : pending) {
        const std::string path = Join(folder, f->name);
        if (int e = Replaceable(sys, path); e != 0) {
            note = "cannot finish the interrupted save of " + path + ": " + Reason(e);
            return false;
        }
        if (int e = sys.Rename(path + std::string(Storage::NewSuffix), path, true); e < 0 && e != -ENOENT) {
            note = "cannot finish the interrupted save of " + path + ": " + Reason(-e);
            return false;
        }
    }
    if (int e = SyncFolder(sys, folder); e != 0) {
        note = "cannot flush the folder after finishing an interrupted save: " + Reason(e);
        return false;
    }
    if (missing.empty()) {
        note = "an interrupted save of " + std::to_string(listed.size()) + " files was finished";
    } else {
        note = "an interrupted save could only be partly finished: the new copy of " + missing.front()->name +
               " was missing or damaged after the others had been written" +
               (kept.empty() ? std::string() : " (kept as " + kept.substr(2) + ")");
    }
    return true;
}
}  // namespace

bool Storage::Recover(const std::string& folder, const std::vector<std::string>& names, std::string& note) {
    StorageFileSystem& sys = StorageFileSystem::Current();
    note.clear();
    try {
        const std::string record = Join(folder, CommitRecordName);
        // Not followed: only a regular file of our own making is a record.
        const int kind = sys.Type(record, false);
        if (kind < 0 && kind != -ENOENT) {
            note = "cannot look at " + record + ": " + eng::Reason(-kind);
            return false;
        }
        std::string unusable;  // why a record that is there cannot be used
        if (kind == S_IFREG) {
            ReadResult r = ReadFile(record, 64 * 1024);
            if (r.status == ReadResult::Status::Missing) {
                // Gone since the look: nothing to settle.
            } else if (!r.ok()) {
                unusable = "could not be read (" + r.Reason() + ")";
            } else if (Record parsed = ParseRecord(r.bytes); parsed.state == Record::State::Whole) {
                if (!Settle(sys, folder, parsed.files, note)) return false;
                if (int e = sys.Remove(record); e < 0 && e != -ENOENT) {
                    note = "cannot remove " + record + ": " + eng::Reason(-e);
                    return false;
                }
            } else if (parsed.state == Record::State::CutShort) {
                // A kill while it was written: no rename had begun, so the old files are whole.
                if (int e = sys.Remove(record); e < 0 && e != -ENOENT) {
                    note = "cannot remove " + record + ": " + eng::Reason(-e);
                    return false;
                }
                note = "an interrupted save was undone (its record was cut short): the old files stand";
            } else {
                unusable = "is damaged";
            }
        } else if (kind >= 0) {
            unusable = "is not a regular file but " + KindName(kind);
        }
        bool dropped = false;
        for (const auto& name : names) {
            if (!PlainName(name)) continue;
            if (sys.Remove(Join(folder, name + std::string(NewSuffix))) == 0) dropped = true;
        }
        if (!unusable.empty()) {
            // Nothing it lists can be trusted, so nothing of it is renamed; kept for a look, and
            // out of the way of every later save.
            std::string keptAs, error;
            if (!KeepAside(record, keptAs, error)) {
                note = "the commit record " + record + " " + unusable + " and cannot be moved aside (" +
                       error + ")";
                return false;
            }
            note = "the commit record " + unusable + " and was kept as " +
                   keptAs.substr(record.size() - CommitRecordName.size()) +
                   (dropped ? "; the interrupted save was undone: the old files stand"
                            : "; no save was waiting on it");
        } else if (dropped && note.empty()) {
            note = "an interrupted save was undone: the old files stand";
        }
        return true;
    } catch (const std::bad_alloc&) {
        note = "cannot recover an interrupted save: out of memory";
        return false;
    }
}

}  // namespace eng
