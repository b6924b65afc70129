// The player's data folder and the file operations the game needs. Nothing here throws: every
// failure comes back with the system's reason. Writes never tear a file: a single file goes through
// "<name>.tmp" and a rename; a set of files goes through a commit that lands all of them or none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

    // What reading a whole file found. Only Missing means the file is not there; Failed is a file
    // that is there but could not be read (no permission, an I/O error, a folder, no memory), or
    // something that is not a regular file at all (a named pipe, a device, a link to one), which is
    // refused unopened so that it can never block or stall the game.
    struct ReadResult {
        enum class Status { Ok, Missing, Failed, TooLarge };
        Status status = Status::Failed;
        int error = 0;     // errno of Failed (and of Missing: ENOENT; EISDIR for a folder)
        int kind = 0;      // for a Failed read of something other than a regular file: its S_IFMT bits
        int64_t size = 0;  // the file's size, for TooLarge
        std::vector<uint8_t> bytes;

        bool ok() const { return status == Status::Ok; }
        bool NotRegular() const { return kind != 0; }
        // The system's reason ("Permission denied"), or the size that was too large.
        std::string Reason() const;
    };
    // Larger files are refused unread: no asset or script of the game comes near it.
    static constexpr size_t DefaultReadLimit = size_t(256) << 20;

    // Paths below are absolute or relative to the working directory, as given.
    static bool Exists(const std::string& path);
    static ReadResult ReadFile(const std::string& path, size_t limit = DefaultReadLimit);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Writes through "<path>.tmp", flushes it, renames it over the file and flushes the folder; on
    // failure the old file is untouched and the log names the file and the reason.
    static bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteAllText(const std::string& path, const std::string& text);
    static bool Delete(const std::string& path);
    // Moves a file over any earlier file of that name.
    static bool Rename(const std::string& from, const std::string& to);
    // Moves a damaged file aside under the first free name of "<path>.corrupt", "<path>.corrupt.1",
    // "<path>.corrupt.2", ..., never over an earlier kept copy. False (with the reason) when it
    // could not be moved; the file is then where it was.
    static bool KeepAside(const std::string& path, std::string& keptAs, std::string& error);
    // "a named pipe", "a folder", "a device", ... for S_IFMT bits of something that is not a file.
    static std::string KindName(int kind);

    // --- commits: several files of one folder replaced all together or not at all ---------------
    //
    // Each file is written and flushed as "<name>.new" beside its old one; then the commit record
    // (the names with each new file's size and checksum) is written and flushed, and the folder
    // flushed; then each "<name>.new" is renamed over its file, the folder flushed again and the
    // record removed. A launch after a kill finishes the renames when the record is whole and every
    // new file it lists is there and sound, and drops the ".new" files otherwise. A record that
    // cannot be used (damaged, unreadable, not a regular file) is moved aside, never left to stop
    // the saves that follow.
    struct File {
        std::string name;  // a plain file name inside the folder
        std::vector<uint8_t> bytes;
    };
    static constexpr std::string_view NewSuffix = ".new";
    static constexpr std::string_view CommitRecordName = "save.commit";

    // `folder` is a folder path ("" for the working directory, a trailing "/" allowed). False, with
    // the file and the system's reason in `error`, when the files could not all be replaced: the
    // old files are then all still in place, or the record is left for the next launch to finish.
    static bool Commit(const std::string& folder, const std::vector<File>& files, std::string& error);
    // What a commit did to each of its files, for a report that tells the truth: `written` were
    // replaced on disk, `unwritten` were not (their old files stand). With every file written the
    // commit can still fail afterwards: the folder's flush (the files may not outlast a power cut)
    // or the record's removal (the next launch removes it); `after` then says which.
    struct CommitReport {
        bool ok = false;
        std::vector<std::string> written;
        std::vector<std::string> unwritten;
        std::string error;  // empty when ok
        std::string after;  // what failed once every file was written; empty otherwise
    };
    static CommitReport CommitReporting(const std::string& folder, const std::vector<File>& files);
    // Finishes or undoes a commit that was cut short in `folder`; `names` are the files its commits
    // may hold (their stray ".new" files are removed). `note` tells what was done, or why it failed.
    static bool Recover(const std::string& folder, const std::vector<std::string>& names, std::string& note);
};

}  // namespace eng
