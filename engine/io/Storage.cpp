#include "engine/io/Storage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}

bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}
}  // namespace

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

bool Storage::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> Storage::ReadAllBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> Storage::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

namespace {
Storage::WriteBatch*& CurrentBatch() {
    static Storage::WriteBatch* batch = nullptr;
    return batch;
}
}  // namespace

Storage::WriteBatch::WriteBatch() : m_Outer(CurrentBatch()) {
    CurrentBatch() = this;
}

Storage::WriteBatch::~WriteBatch() {
    Commit();
}

bool Storage::WriteBatch::Commit() {
    if (m_Done) return true;
    m_Done = true;
    CurrentBatch() = m_Outer;
    if (m_Pending.empty()) return true;
    bool ok = true;
    // One flush of the file system that holds the files, then the renames.
    int fd = ::open(m_Pending.front().first.c_str(), O_RDONLY);
    if (fd < 0 || ::syncfs(fd) != 0) {
        for (const auto& [tmp, path] : m_Pending) {
            int f = ::open(tmp.c_str(), O_RDONLY);
            if (f < 0 || ::fsync(f) != 0) ok = false;
            if (f >= 0) ::close(f);
        }
    }
    if (fd >= 0) ::close(fd);
    if (!ok) {
        for (const auto& [tmp, path] : m_Pending) {
            std::remove(tmp.c_str());
            Log::Error("cannot write " + path);
        }
        return false;
    }
    for (const auto& [tmp, path] : m_Pending) {
        if (std::rename(tmp.c_str(), path.c_str()) != 0) {
            std::remove(tmp.c_str());
            Log::Error("cannot write " + path);
            ok = false;
        }
    }
    return ok;
}

bool Storage::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + path);
        return false;
    }
    if (WriteBatch* batch = CurrentBatch()) {
        const bool written = WriteFully(fd, bytes.data(), bytes.size());
        if (::close(fd) != 0 || !written) {
            std::remove(tmp.c_str());
            Log::Error("cannot write " + path);
            return false;
        }
        batch->m_Pending.emplace_back(tmp, path);
        return true;
    }
    bool ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        Log::Error("cannot write " + path);
        return false;
    }
    return true;
}

bool Storage::WriteAllText(const std::string& path, const std::string& text) {
    return WriteAllBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Storage::Delete(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Storage::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Log::Error("cannot move " + from + " to " + to + ": " + ec.message());
    return !ec;
}

}  // namespace eng
