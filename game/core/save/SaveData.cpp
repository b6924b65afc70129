/*
 * Loads and saves the game's nine records, eight of them packed and encrypted and the fish file
 * raw. Load settles an interrupted commit, reads all the files, tells a wrong key from damage, and
 * then lets each loader take its record or start a fresh one. Files that must not be overwritten
 * are marked in m_Held, which the save methods check. Saved bytes pass through Queue, which
 * gathers them while m_Batch is set, and Hand, which submits them to the writer thread as one
 * commit. The waiting methods ask about the ticket of the last commit.
 */
#include "game/core/save/SaveData.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>
#include <new>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/DeviceClock.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageWriter.h"
#include "game/core/Common.h"
#include "game/core/save/SaveCrypto.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/core/save/SaveSettings.h"
#include "game/core/types/DebugLogHook.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {

// The order gives each file its index in m_Held and in Reading::files. IndexOf walks FileCount
// entries, so that constant and this list must agree.
constexpr std::string_view kFileNames[] = {
    SaveData::SystemDataName,       SaveData::PlayerDataName,     SaveData::FishDataName,
    SaveData::MissionDataName,      SaveData::TournamentDataName, SaveData::EventDataName,
    SaveData::CorseReleaseDataName, SaveData::NiftyCloudDataName, SaveData::CommonSaveDataName};

void PutLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

int32_t GetLE32(const uint8_t* p) {
    // Each byte is widened before the shift so the top one cannot run into the sign of an int. A
    // length with its top bit set comes out negative, and SplitEncrypted refuses it.
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = uint8_t(s[i]);
        // The first byte tells the sequence length; 0 stands for a byte that cannot start one. The
        // loop below then wants a continuation byte in each remaining place.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            if ((uint8_t(s[i + k]) & 0xc0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

// The encrypted layout: IV length (always 16), IV text, cipher length, cipher. Both lengths are
// checked against the file before anything is read behind them.
bool SplitEncrypted(const std::vector<uint8_t>& file, std::string& iv, std::vector<uint8_t>& cipher,
                    std::string& reason) {
    if (file.size() < 4) {
        reason = eng::Format("only {0} bytes", file.size());
        return false;
    }
    const int32_t ivLength = GetLE32(file.data());
    if (ivLength != SaveData::EncryptPasswordCount) {
        reason = eng::Format("an IV length of {0}", ivLength);
        return false;
    }
    // Two 4-byte lengths and a 16-byte IV put the cipher at byte 24. A file at least that long
    // also holds the whole second length.
    const size_t cipherAt = 8 + size_t(ivLength);
    if (file.size() < cipherAt) {
        reason = "cut short inside the IV";
        return false;
    }
    const int32_t cipherLength = GetLE32(file.data() + 4 + ivLength);
    // Padding makes even an empty record one block long, so zero is as wrong as a broken block.
    if (cipherLength <= 0 || cipherLength % int32_t(SaveCrypto::BlockBytes) != 0) {
        reason = eng::Format("a cipher length of {0}", cipherLength);
        return false;
    }
    // Comparing with what is left avoids adding an unchecked length to an offset. Bytes beyond the
    // cipher are allowed and ignored.
    if (file.size() - cipherAt < size_t(cipherLength)) {
        reason = eng::Format("a cipher of {0} bytes with {1} left", cipherLength, file.size() - cipherAt);
        return false;
    }
    iv.assign(reinterpret_cast<const char*>(file.data() + 4), size_t(ivLength));
    if (!IsUtf8(iv)) {
        reason = "an IV that is not a text";
        return false;
    }
    cipher.assign(file.begin() + std::ptrdiff_t(cipherAt),
                  file.begin() + std::ptrdiff_t(cipherAt) + cipherLength);
    return true;
}

bool OpenEncrypted(const std::vector<uint8_t>& file, std::vector<uint8_t>& plain, std::string& reason) {
    std::string iv;
    std::vector<uint8_t> cipher;
    if (!SplitEncrypted(file, iv, cipher, reason)) return false;
    if (!SaveData::DecryptAes(cipher, iv, plain)) {
        reason = "it does not decrypt with the save key";
        return false;
    }
    return true;
}

// Whether an encrypted file opens as the record R: decrypted with the key and unpacked.
template <class R>
bool OpensAs(const std::vector<uint8_t>& file) {
    // A trial only: the unpacked record and the reason are thrown away, and ReadRecord opens the
    // file again for real.
    std::vector<uint8_t> plain;
    std::string reason;
    if (!OpenEncrypted(file, plain, reason)) return false;
    R record;
    return SaveDataPacker::Unpack(plain.data(), plain.size(), record, reason);
}

// Pairs each encrypted file with its record type. A new encrypted file needs its line here, or
// FindWrongKey counts it as one that does not open. The fish file is raw and has no line.
bool Opens(std::string_view name, const std::vector<uint8_t>& file) {
    if (name == SaveData::SystemDataName) return OpensAs<SaveData::SystemData>(file);
    if (name == SaveData::PlayerDataName) return OpensAs<SaveData::PlayerData>(file);
    if (name == SaveData::MissionDataName) return OpensAs<SaveData::MissionData>(file);
    if (name == SaveData::TournamentDataName) return OpensAs<SaveData::TournamentData>(file);
    if (name == SaveData::EventDataName) return OpensAs<SaveData::EventData>(file);
    if (name == SaveData::CorseReleaseDataName) return OpensAs<SaveData::CourseRelease>(file);
    if (name == SaveData::NiftyCloudDataName) return OpensAs<SaveData::NiftyCloudData>(file);
    if (name == SaveData::CommonSaveDataName) return OpensAs<SaveData::CommonSaveData>(file);
    return false;
}

size_t ReadLimit(std::string_view name) {
    // One byte over the fish file's size is enough to tell that it is not exactly that size.
    return name == SaveData::FishDataName ? SaveData::FishData::FileSize + 1
                                          : SaveData::MaxEncryptedFileBytes;
}

const char* const kLeftAlone = "it is left as it is, and this run starts it afresh without saving over it";

}  // namespace

// What Load read of the nine files before any of them is judged.
struct SaveData::Reading {
    // An entry is emptied once ReadRecord or LoadFishData has taken its bytes.
    std::array<std::optional<eng::Storage::ReadResult>, FileCount> files;
    bool holdAll = false;  // an interrupted save could not be finished: touch nothing
};

// Constructor and destructor are defined here because Reading is complete only in this place, and
// the pointer that owns it needs the full type to delete it.
SaveData::SaveData() = default;
SaveData::~SaveData() = default;

std::string SaveData::PathOf(std::string_view fileName) {
    // The name is appended directly; no separator is added.
    return Common::GetDocumentPath() + std::string(fileName);
}

size_t SaveData::IndexOf(std::string_view name) {
    for (size_t i = 0; i < FileCount; ++i) {
        if (kFileNames[i] == name) return i;
    }
    // An unlisted name would share index 0 with the system file, so pass only names from
    // kFileNames.
    return 0;
}

// Fills slot only when it returns Loaded. Missing means there is no file, Damaged that the file
// was kept aside and its name may be used again, and Held that the file must stay untouched, which
// m_Held records for the saves. The order of the tests matters: whatever could make a good file
// look broken is ruled out before the contents are judged.
template <class R>
SaveData::ReadOutcome SaveData::ReadRecord(std::string_view name, std::unique_ptr<R>& slot) {
    const size_t index = IndexOf(name);
    // A hold lasts until the next load of the same file, which judges it anew.
    m_Held[index] = false;
    if (m_Reading && m_Reading->holdAll) {
        m_Held[index] = true;
        return ReadOutcome::Held;
    }
    eng::Storage::ReadResult file;
    // During Load the bytes are already in memory and are used once. Outside Load, m_Reading is
    // null and the file is read from disk.
    if (m_Reading && m_Reading->files[index]) {
        file = std::move(*m_Reading->files[index]);
        m_Reading->files[index].reset();
    } else {
        file = eng::Storage::ReadFile(PathOf(name), ReadLimit(name));
    }
    using Status = eng::Storage::ReadResult::Status;
    // An absent file is not held, even without a key. The caller makes a new record, and
    // WriteRecord decides whether it can be saved.
    if (file.status == Status::Missing) return ReadOutcome::Missing;
    if (file.status == Status::Failed) {
        eng::Log::Error(eng::Format("{0} cannot be read ({1}): {2}", name, file.Reason(), kLeftAlone));
        m_Held[index] = true;
        return ReadOutcome::Held;
    }
    if (!SaveSettings::HasKey()) {
        // Without the key nothing can be told about the file, so it is left exactly as it is.
        eng::Log::Error(eng::Format("{0} is left unread: the save key setting is unavailable", name));
        m_Held[index] = true;
        return ReadOutcome::Held;
    }
    // Tested before decrypting: under the wrong key each file would look damaged and be put aside.
    if (m_KeyMismatch) {
        m_Held[index] = true;  // said once for all files
        return ReadOutcome::Held;
    }
    std::string reason;
    try {
        if (file.status == Status::TooLarge) {
            reason = eng::Format("{0} bytes, more than any record takes", file.size);
        } else if (std::vector<uint8_t> plain; OpenEncrypted(file.bytes, plain, reason)) {
            // Unpacking goes into a new record, so a failure halfway leaves the one in slot as it
            // was.
            auto record = std::make_unique<R>();
            if (SaveDataPacker::Unpack(plain.data(), plain.size(), *record, reason, name)) {
                slot = std::move(record);
                return ReadOutcome::Loaded;
            }
        }
    } catch (const std::bad_alloc&) {
        // The machine's fault, not the file's: it stays as it is.
        eng::Log::Error(eng::Format("{0} cannot be read (out of memory): {1}", name, kLeftAlone));
        m_Held[index] = true;
        return ReadOutcome::Held;
    }
    // KeepAside has already set the hold when it fails.
    if (!KeepAside(name, reason)) return ReadOutcome::Held;
    // Emptied so that the loader builds a new record instead of reusing one from an earlier load.
    slot.reset();
    return ReadOutcome::Damaged;
}

// Returns true when the damaged file was kept under another name, which frees its own name for a
// new record. On false the file is held, because overwriting it would lose its only copy.
bool SaveData::KeepAside(std::string_view name, const std::string& reason) {
    const std::string path = PathOf(name);
    std::string keptAs, error;
    if (eng::Storage::KeepAside(path, keptAs, error)) {
        // keptAs begins with the full path, so the part after path.size() is the added ending; the
        // log then shows the bare file name with that ending.
        eng::Log::Error(eng::Format("{0} could not be read ({1}); kept as {2} and started afresh", name,
                                    reason, std::string(name) + keptAs.substr(path.size())));
        return true;
    }
    eng::Log::Error(eng::Format("{0} could not be read ({1}) and could not be kept aside ({2}): {3}", name,
                                reason, error, kLeftAlone));
    m_Held[IndexOf(name)] = true;
    return false;
}

void SaveData::FindWrongKey() {
    // Files whose layout is sound but that do not open: all of them means the key differs from the
    // one that wrote them, not that every file broke at once. One such file alone is damage.
    int sound = 0, opened = 0;
    for (size_t i = 0; i < FileCount; ++i) {
        const auto& file = m_Reading->files[i];
        // The fish file does not depend on the key, and a file that was not read tells nothing
        // about it.
        if (kFileNames[i] == FishDataName || !file || !file->ok()) continue;
        std::string iv, reason;
        std::vector<uint8_t> cipher;
        if (!SplitEncrypted(file->bytes, iv, cipher, reason)) continue;
        ++sound;
        if (Opens(kFileNames[i], file->bytes)) ++opened;
    }
    // With three sound files, none opening means a wrong key. If one opens, the key is right and
    // ReadRecord treats the other two as damaged.
    if (sound >= 2 && opened == 0) {
        m_KeyMismatch = true;
        eng::Log::Error(eng::Format(
            "none of the {0} save files opens with the save key setting: the key is not the one that wrote "
            "them, so every file is left as it is and nothing is saved during this run",
            sound));
    }
}

// Packs and encrypts a record, lays it out as SplitEncrypted reads it, and passes it to Queue.
// True means the bytes were accepted for writing, not that they are on disk; WaitForSave tells
// that.
template <class R>
bool SaveData::WriteRecord(std::string_view name, const R* record) {
    if (!record) {
        eng::Log::Error(eng::Format("{0} not saved: its record has not been loaded", name));
        return false;
    }
    if (m_KeyMismatch || m_Held[IndexOf(name)]) return false;  // said once, at load
    if (!SaveSettings::HasKey()) {
        eng::Log::Error(eng::Format("{0} not saved: the save key setting is unavailable", name));
        return false;
    }
    try {
        const std::vector<uint8_t> plain = SaveDataPacker::Pack(*record);
        std::string iv;
        std::vector<uint8_t> cipher;
        // EncryptAes draws a new IV each time, so saving an unchanged record still produces
        // different bytes.
        if (!SaveData::EncryptAes(plain, iv, cipher)) {
            eng::Log::Error(eng::Format("{0} not saved: it could not be encrypted", name));
            return false;
        }
        std::vector<uint8_t> file;
        // The 8 bytes are the two length fields.
        file.reserve(8 + iv.size() + cipher.size());
        PutLE32(file, uint32_t(iv.size()));
        file.insert(file.end(), iv.begin(), iv.end());
        PutLE32(file, uint32_t(cipher.size()));
        file.insert(file.end(), cipher.begin(), cipher.end());
        return Queue(name, std::move(file));
    } catch (const std::bad_alloc&) {
        eng::Log::Error(eng::Format("{0} not saved: out of memory", name));
        return false;
    }
}

// Adds a file to the open set, or commits it alone when no set is open. The set belongs to Load,
// Save or a Batch object, whichever pointed m_Batch at it.
bool SaveData::Queue(std::string_view name, std::vector<uint8_t> bytes) {
    if (m_Batch) {
        // A later save of the same file in one batch replaces the earlier bytes.
        for (auto& [queued, old] : *m_Batch) {
            if (queued == name) {
                old = std::move(bytes);
                return true;
            }
        }
        m_Batch->emplace_back(std::string(name), std::move(bytes));
        return true;
    }
    std::vector<std::pair<std::string, std::vector<uint8_t>>> one;
    one.emplace_back(std::string(name), std::move(bytes));
    Hand(one);
    // A lone file is a complete commit, so what an earlier save left out no longer counts.
    m_LastIncomplete = false;
    m_LastSkipped.clear();
    return true;
}

// Hands a gathered set to the writer thread as one commit.
void SaveData::Hand(std::vector<std::pair<std::string, std::vector<uint8_t>>>& batch) {
    std::vector<eng::Storage::File> files;
    files.reserve(batch.size());
    m_LastHanded.clear();
    for (auto& [name, bytes] : batch) {
        // The name is copied before the next statement moves it away; WaitForSaveOutcome needs it
        // later.
        m_LastHanded.push_back(name);
        files.push_back({std::move(name), std::move(bytes)});
    }
    batch.clear();
    // Only the latest ticket is kept, so the waiting methods speak for the last commit alone.
    m_LastTicket = eng::StorageWriter::Submit(Common::GetDocumentPath(), std::move(files));
}

SaveData::Batch::Batch(SaveData& store) : m_Store(store) {
    // Only the outermost batch opens a set; nested ones add to it. With two nested batches the
    // depth goes 1, 2, 1, 0, and the files are handed over at 0.
    if (m_Store.m_BatchDepth++ > 0) return;
    m_Store.m_Gathered.clear();
    m_Store.m_GatheredSkipped.clear();
    m_Store.m_GatheredIncomplete = false;
    m_Store.m_Batch = &m_Store.m_Gathered;
}

SaveData::Batch::~Batch() {
    if (--m_Store.m_BatchDepth > 0) return;
    // Closed before handing over, so a later save does not slip into a set that is already
    // finished.
    m_Store.m_Batch = nullptr;
    if (m_Store.m_Gathered.empty()) return;
    m_Store.m_LastIncomplete = m_Store.m_GatheredIncomplete;
    m_Store.m_LastSkipped = std::move(m_Store.m_GatheredSkipped);
    // An exception leaving a destructor would end the program, so running out of memory is logged
    // and marks the save as incomplete.
    try {
        m_Store.Hand(m_Store.m_Gathered);
    } catch (const std::bad_alloc&) {
        eng::Log::Error("the save was not handed over: out of memory");
        m_Store.m_LastIncomplete = true;
    }
}

std::string SaveData::SaveOutcome::Describe() const {
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
        return out;
    };
    if (ok) return "the final save was written (" + list(written) + ")";
    // No file is missing and yet the save is not ok: the explanation comes from after, or from
    // error when after is empty.
    if (unwritten.empty() && held.empty() && !written.empty()) {
        return eng::Format("the final save wrote all {0} files ({1}), but {2}", written.size(), list(written),
                           after.empty() ? error : after);
    }
    // Held files are listed with the unwritten ones, but each group gets its own reason below.
    std::vector<std::string> missed = unwritten;
    missed.insert(missed.end(), held.begin(), held.end());
    std::string why;
    if (!unwritten.empty() && !error.empty()) why += " (" + error + ")";
    if (!held.empty()) why += " (" + list(held) + " left as found at launch; the log above says why)";
    if (written.empty())
        return "the final save was not written: none of " + list(missed) + " reached the disk" + why;
    return "the final save was only partly written: " + list(written) + " written; " + list(missed) +
           " not written" + why;
}

// --- the whole store ------------------------------------------------------------------------------

void SaveData::Load() {
    // A save still on its way lands first, and one cut short by a kill is finished or undone.
    eng::StorageWriter::WaitAll();
    // Holds and the key verdict belong to a single load; both are worked out again from the files
    // found now.
    m_Held.fill(false);
    m_KeyMismatch = false;
    m_Reading = std::make_unique<Reading>();
    std::vector<std::string> names(std::begin(kFileNames), std::end(kFileNames));
    // Recovery comes before the reads because it may still change the files. If it fails, holdAll
    // makes each loader start a fresh record and hold its file.
    if (std::string note; !eng::Storage::Recover(Common::GetDocumentPath(), names, note)) {
        eng::Log::Error(note + ": the save files are left as they are, and nothing is saved during this run");
        m_Reading->holdAll = true;
    } else if (!note.empty()) {
        eng::Log::Warning(note);
    }
    if (!m_Reading->holdAll) {
        for (size_t i = 0; i < FileCount; ++i) {
            // All files are read before any is judged, since a wrong key shows only when they are
            // compared.
            m_Reading->files[i] = eng::Storage::ReadFile(PathOf(kFileNames[i]), ReadLimit(kFileNames[i]));
        }
        // Without a key no file could open, which would pass for a wrong key.
        if (SaveSettings::HasKey()) FindWrongKey();
    }

    // The first-run records of missing files go to disk together, before the game starts.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> batch;
    // From here the loaders' own save calls land in this local set instead of going out one by
    // one.
    m_Batch = &batch;
    // The player record must be loaded before the course releases, which depend on its level.
    LoadSystemData();
    LoadPlayerData();
    LoadFishData();
    LoadMissionData();
    LoadTournamentData();
    LoadEventData();
    LoadCorseReleaseData();
    LoadNiftyCloudData();
    LoadCommonData();
    // The pointer must not outlive the local set, or the next save would write into a dead vector.
    m_Batch = nullptr;
    // Later calls to a loader find no stored bytes and read the disk again.
    m_Reading.reset();
    if (!batch.empty()) {
        Hand(batch);
        m_LastIncomplete = false;
        m_LastSkipped.clear();
        eng::StorageWriter::Wait(m_LastTicket);
    }
}

// Queues all nine records as one commit, or adds them to the set that is already open. Returns
// true when none was refused; whether they reached the disk is for the waiting methods to say.
bool SaveData::Save() {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> batch;
    auto* outer = m_Batch;
    if (!outer) m_Batch = &batch;
    std::vector<std::string> skipped;
    auto step = [&](std::string_view name, bool saved) {
        if (!saved) skipped.emplace_back(name);
        return saved;
    };
    bool ok = step(SystemDataName, SaveSystemData());
    // The save stands to the left of && so that it runs even after an earlier one failed. One held
    // file therefore does not keep the others from being saved.
    ok = step(PlayerDataName, SavePlayerData()) && ok;
    ok = step(FishDataName, SaveFishData()) && ok;
    ok = step(MissionDataName, SaveMissionData()) && ok;
    ok = step(TournamentDataName, SaveTournamentData()) && ok;
    ok = step(EventDataName, SaveEventData()) && ok;
    ok = step(CorseReleaseDataName, SaveCorseReleaseData()) && ok;
    ok = step(NiftyCloudDataName, SaveNiftyCloudData()) && ok;
    ok = step(CommonSaveDataName, SaveCommonData()) && ok;
    if (outer) {
        // Part of a larger commit: a batch remembers what its saves could not hand over.
        if (m_BatchDepth > 0) {
            // The flag only gathers: a complete save later in the batch does not clear an earlier
            // incomplete one.
            m_GatheredIncomplete = m_GatheredIncomplete || !ok;
            for (auto& name : skipped) {
                // Several saves in one batch can skip the same file, which is listed once.
                if (std::find(m_GatheredSkipped.begin(), m_GatheredSkipped.end(), name) ==
                    m_GatheredSkipped.end())
                    m_GatheredSkipped.push_back(std::move(name));
            }
        }
        return ok;
    }
    // Closed before the local set goes out of scope.
    m_Batch = nullptr;
    if (!batch.empty()) Hand(batch);
    m_LastIncomplete = !ok;
    m_LastSkipped = std::move(skipped);
    return ok;
}

bool SaveData::WaitForSave() {
    const bool landed = eng::StorageWriter::Wait(m_LastTicket);
    // False also when the commit landed but a record had been left out of it.
    return landed && !m_LastIncomplete;
}

SaveData::SaveOutcome SaveData::WaitForSaveOutcome() {
    SaveOutcome outcome;
    const eng::Storage::CommitReport report = eng::StorageWriter::WaitReport(m_LastTicket);
    if (report.ok) {
        // A successful report stands for the whole commit, so the names come from the list Hand
        // kept.
        outcome.written = m_LastHanded;
    } else {
        outcome.written = report.written;
        outcome.unwritten = report.unwritten;
        outcome.error = report.error;
        outcome.after = report.after;
        // A merged commit may hold files of an earlier save too; the report names them all.
        if (outcome.written.empty() && outcome.unwritten.empty()) outcome.unwritten = m_LastHanded;
    }
    for (const auto& name : m_LastSkipped) {
        // A skipped file that the report already lists as unwritten is not listed again as held.
        if (std::find(outcome.unwritten.begin(), outcome.unwritten.end(), name) == outcome.unwritten.end())
            outcome.held.push_back(name);
    }
    outcome.ok = report.ok && !m_LastIncomplete;
    return outcome;
}

void SaveData::DeleteData() {
    // A commit still on its way could otherwise bring files back after the deletion.
    eng::StorageWriter::WaitAll();
    if (m_KeyMismatch) {
        eng::Log::Error("the save files are not deleted: they do not open with the save key setting");
        return;
    }
    // A save cut short earlier is settled first, so that none of its files comes back later.
    std::vector<std::string> names(std::begin(kFileNames), std::end(kFileNames));
    if (std::string note; !eng::Storage::Recover(Common::GetDocumentPath(), names, note))
        eng::Log::Error(note);
    for (std::string_view name :
         {SystemDataName, PlayerDataName, FishDataName, MissionDataName, TournamentDataName, EventDataName,
          NiftyCloudDataName, CorseReleaseDataName, CommonSaveDataName}) {
        const std::string path = PathOf(name);
        // Only the files go; the records in memory stay as they are.
        if (eng::Storage::Exists(path)) eng::Storage::Delete(path);
    }
}

void SaveData::MakeInitialSystemData() {
    systemData = std::make_unique<SystemData>();
    systemData->NextDisplayOwnCompanyAdIndex(0);
}

// --- loading, with each file's first-run step ------------------------------------------------------

void SaveData::LoadSystemData() {
    if (ReadRecord(SystemDataName, systemData) == ReadOutcome::Loaded) return;
    MakeInitialSystemData();
    // Runs for missing, damaged and held files alike. WriteRecord itself refuses when the file is
    // held, so the loaders need no test of their own.
    SaveSystemData();
    DebugLogHook::Write("new system data created.");
}

void SaveData::LoadPlayerData() {
    if (ReadRecord(PlayerDataName, playerData) == ReadOutcome::Loaded) return;
    // Only damage empties the slot. After a missing or held file a record already in memory is
    // kept, and the first-run values are set on it. Other loaders below follow the same pattern.
    if (!playerData) playerData = std::make_unique<PlayerData>();
    PlayerData& p = *playerData;
    // Lures 0, 2, 4 and so on start at level 1, the odd ones at 0.
    for (int lure = 0; lure < PlayerData::MaxLureLv; ++lure) p.setLureLv(lure, lure % 2 == 0 ? 1 : 0);
    p.setBoatPurchased(int(BoatType::Boat00));
    for (int i = 0; i < 4; ++i) {
        p.setFacePurchased(i);
        p.setClothesPurchased(i);
    }
    p.setEquipFace(eng::Random::Range(0, Tarn3Define::FaceTypeNum));
    p.setEquipClothes(eng::Random::Range(0, Tarn3Define::ClothesTypeNum));
    p.CourseType(CourseType::CircleLake);
    SavePlayerData();
    DebugLogHook::Write("new player data created.");
}

void SaveData::LoadFishData() {
    // The fish file is raw: the key plays no part, so it loads even when the others cannot.
    const size_t index = IndexOf(FishDataName);
    m_Held[index] = false;
    eng::Storage::ReadResult file;
    if (m_Reading && m_Reading->holdAll) {
        m_Held[index] = true;
        // Reported as missing although it is held, so that the code below starts an empty record
        // without putting the file aside.
        file.status = eng::Storage::ReadResult::Status::Missing;
    } else if (m_Reading && m_Reading->files[index]) {
        file = std::move(*m_Reading->files[index]);
        m_Reading->files[index].reset();
    } else {
        file = eng::Storage::ReadFile(PathOf(FishDataName), ReadLimit(FishDataName));
    }
    using Status = eng::Storage::ReadResult::Status;
    // The exact size is the only test a raw file gets here; any other length counts as damage.
    if (file.ok() && file.bytes.size() == FishData::FileSize) {
        if (!fishData) fishData = std::make_unique<FishData>();
        fishData->Load(file.bytes);
        return;
    }
    if (file.status == Status::Failed) {
        eng::Log::Error(
            eng::Format("{0} cannot be read ({1}): {2}", FishDataName, file.Reason(), kLeftAlone));
        m_Held[index] = true;
    } else if (file.status != Status::Missing) {
        // A file that was read gives its byte count; one over the read limit was not read whole,
        // so its reported size is used.
        const size_t size = file.ok() ? file.bytes.size() : size_t(file.size);
        // The result can be ignored: if the file could not be kept aside it is now held, and
        // SaveFishData leaves it alone.
        KeepAside(FishDataName, eng::Format("{0} bytes where {1} belong", size, FishData::FileSize));
    }
    fishData = std::make_unique<FishData>();
    SaveFishData();
}

void SaveData::LoadMissionData() {
    if (ReadRecord(MissionDataName, missionData) == ReadOutcome::Loaded) return;
    if (!missionData) missionData = std::make_unique<MissionData>();
    SaveMissionData();
}

void SaveData::LoadTournamentData() {
    if (ReadRecord(TournamentDataName, tournamentData) == ReadOutcome::Loaded) return;
    if (!tournamentData) tournamentData = std::make_unique<TournamentData>();
    SaveTournamentData();
}

void SaveData::LoadEventData() {
    if (ReadRecord(EventDataName, eventData) == ReadOutcome::Loaded) return;
    if (!eventData) eventData = std::make_unique<EventData>();
    SaveEventData();
}

void SaveData::LoadCorseReleaseData() {
    if (ReadRecord(CorseReleaseDataName, courseRelease) == ReadOutcome::Loaded) return;
    if (!courseRelease) courseRelease = std::make_unique<CourseRelease>();
    courseRelease->AddCourseReleaseFlag(CourseType::CircleLake);
    // Courses the player's level (as just loaded) has already earned.
    const int lv = playerData ? playerData->LV() : 1;
    // The steps add up: level 7 opens ThunderLake, NorthWetland and LakeAcer, and level 10 opens
    // all five.
    if (lv > 2) courseRelease->AddCourseReleaseFlag(CourseType::ThunderLake);
    if (lv > 4) courseRelease->AddCourseReleaseFlag(CourseType::NorthWetland);
    if (lv > 6) courseRelease->AddCourseReleaseFlag(CourseType::LakeAcer);
    if (lv > 8) courseRelease->AddCourseReleaseFlag(CourseType::SouthWetland);
    if (lv > 9) courseRelease->AddCourseReleaseFlag(CourseType::RedRiver);
    SaveCorseReleaseData();
}

void SaveData::LoadNiftyCloudData() {
    // A new id record stays in memory until the next full save.
    if (ReadRecord(NiftyCloudDataName, m_NiftyCloud) != ReadOutcome::Loaded) {
        m_NiftyCloud = std::make_unique<NiftyCloudData>();
    }
}

void SaveData::LoadCommonData() {
    if (ReadRecord(CommonSaveDataName, commonSaveData) == ReadOutcome::Loaded) return;
    if (!commonSaveData) commonSaveData = std::make_unique<CommonSaveData>();
    SaveCommonData();
    DebugLogHook::Write("new Common data created.");
}

// --- saving ---------------------------------------------------------------------------------------

bool SaveData::SaveSystemData() {
    // A null record is refused by WriteRecord, so saving before loading cannot put an empty file
    // over a good one. The same goes for the other encrypted records.
    return WriteRecord(SystemDataName, systemData.get());
}
bool SaveData::SavePlayerData() {
    return WriteRecord(PlayerDataName, playerData.get());
}
bool SaveData::SaveMissionData() {
    return WriteRecord(MissionDataName, missionData.get());
}
bool SaveData::SaveTournamentData() {
    return WriteRecord(TournamentDataName, tournamentData.get());
}
bool SaveData::SaveEventData() {
    return WriteRecord(EventDataName, eventData.get());
}
bool SaveData::SaveCorseReleaseData() {
    return WriteRecord(CorseReleaseDataName, courseRelease.get());
}
bool SaveData::SaveNiftyCloudData() {
    return WriteRecord(NiftyCloudDataName, m_NiftyCloud.get());
}
bool SaveData::SaveCommonData() {
    return WriteRecord(CommonSaveDataName, commonSaveData.get());
}

bool SaveData::SaveFishData() {
    // Unlike the encrypted records, a missing fish record is created here rather than refused.
    if (!fishData) fishData = std::make_unique<FishData>();
    // The raw file needs no key, but under a wrong key it stays untouched together with the
    // others.
    if (m_KeyMismatch || m_Held[IndexOf(FishDataName)]) return false;
    std::vector<uint8_t> bytes;
    fishData->Save(bytes);
    return Queue(FishDataName, std::move(bytes));
}

// --- cipher and random texts ----------------------------------------------------------------------

bool SaveData::EncryptAes(const std::vector<uint8_t>& plain, std::string& iv, std::vector<uint8_t>& cipher) {
    if (!SaveSettings::HasKey()) return false;
    // The IV is a random text of exactly one cipher block, the length SplitEncrypted insists on.
    // It is stored in the clear beside the cipher, as decryption needs it.
    iv = CreatePassword(EncryptPasswordCount);
    return SaveCrypto::EncryptAes256Cbc(plain, SaveSettings::EncryptKey(), iv, cipher);
}

bool SaveData::DecryptAes(const std::vector<uint8_t>& cipher, const std::string& iv,
                          std::vector<uint8_t>& plain) {
    // Checked here as well, because OpenEncrypted calls this without asking for the key first.
    if (!SaveSettings::HasKey()) return false;
    return SaveCrypto::DecryptAes256Cbc(cipher, SaveSettings::EncryptKey(), iv, plain);
}

std::string SaveData::CreatePassword(int count) {
    return SaveCrypto::SecureRandomText(count, PasswordChars);
}

std::string SaveData::CreatePassword_Sub(int count) {
    return SaveCrypto::SecureRandomText(count, PasswordChars_small);
}

int32_t SaveData::ClockSeed(int num, int dayOfMonth, int hour, int minute, int second, int millisecond) {
    // The clock's share stays far inside 32 bits: day 31 at 23:59:59.999 gives 160704000 + 4968000
    // + 212400 + 3540 + 999 = 165888939, which leaves ample room for a moderate num.
    return num + dayOfMonth * 5184000 + hour * 216000 + minute * 3600 + second * 60 + millisecond;
}

void SaveData::RandomSeedChange() {
    RandomSeedChange(0);
}

// Restarts the game's shared generator from the device clock. Because num is added to the seed,
// calls at the same moment with different numbers start different sequences.
void SaveData::RandomSeedChange(int num) {
    const std::tm local = eng::DeviceClock::LocalNow();
    const int64_t ms = eng::DeviceClock::NowMs() % 1000;
    eng::Random::InitState(ClockSeed(num, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(ms)));
}

}  // namespace tarn
