// The player's data folder and the file operations the save store needs. Writes are atomic:
// the bytes go to "<name>.tmp", are flushed and then renamed over the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Storage {
  public:
    // The data folder (created on demand). Empty until set: paths are then relative to the
    // working directory.
    static void SetDataFolder(const std::string& folder);
    static const std::string& DataFolder();
    // The default folder of a desktop user: $XDG_DATA_HOME/tarn, else ~/.local/share/tarn.
    static std::string DefaultDataFolder();

    // Paths below are absolute or relative to the working directory, as given.
    static bool Exists(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Writes through "<path>.tmp" and a rename; on failure the old file is untouched.
    static bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteAllText(const std::string& path, const std::string& text);
    static bool Delete(const std::string& path);
    // Moves a file aside (over any earlier file of that name); used to keep damaged saves.
    static bool Rename(const std::string& from, const std::string& to);

    // While a batch is open, WriteAllBytes only writes "<name>.tmp"; Commit flushes them all to disk
    // at once and then renames each over its file. Every file stays atomic, and saving many files
    // costs one flush instead of one per file.
    class WriteBatch {
      public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
        // False when the flush or a rename failed (each failure is logged). Runs once.
        bool Commit();

      private:
        friend class Storage;
        std::vector<std::pair<std::string, std::string>> m_Pending;  // tmp, final
        WriteBatch* m_Outer = nullptr;
        bool m_Done = false;
    };
};

}  // namespace eng
