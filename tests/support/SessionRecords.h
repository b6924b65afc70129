// What a session leaves in a data folder, in a form two sessions can be compared by: the save
// records packed as their files hold them, and every record of the embedded store read straight from
// its file, every class. Two replays of one session must leave the same; only what each store or
// installation draws for itself may differ (see SessionStoreDifferences).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarn {
class SaveData;
}

namespace tarn::test {

// The world now, as one number that any difference at all changes: every transform (fish, boats,
// lure, line, cameras, screens) in creation order with its shown state, and the shared generator.
uint64_t WorldDigest();

// The save records in memory, packed as their files hold them (system, player, mission, tournament,
// event, course release, common, fish).
std::vector<std::vector<uint8_t>> PackedSaveRecords(const SaveData& save);
// The same records as a new launch reads them from the running engine's data folder.
std::vector<std::vector<uint8_t>> PackedSaveRecordsOnDisk();

struct StoredRecord {
    std::string className, objectId, owner;
    int64_t created = 0, updated = 0;
    std::map<std::string, std::string> fields;  // key -> "type:number:data" as the file holds it
};

// Every record of the store file at `path`, in no particular order; false with the reason in error.
bool DumpStoreFile(const std::string& path, std::vector<StoredRecord>& records, std::string& error);

// The differences between two stores of one session, each line naming its record. The object ids
// are the store's own random draws and the owner is the installation's random token, so neither
// can be the same in two data folders: records are paired class by class in order of their times and
// contents, and each id of `b` is read as the id of its pair in `a` (a field or a save record that
// holds an id must hold its pair's). `idsOfB` receives that translation.
std::vector<std::string> SessionStoreDifferences(const std::vector<StoredRecord>& a,
                                                 const std::vector<StoredRecord>& b,
                                                 std::map<std::string, std::string>& idsOfB);
// `text` with every id of `b` written as its pair's.
std::string WithIdsOfA(std::string text, const std::map<std::string, std::string>& idsOfB);
// `bytes` with every id of `b` written as its pair's (ids are of one length, so packed texts keep
// their size).
std::vector<uint8_t> WithIdsOfA(std::vector<uint8_t> bytes, const std::map<std::string, std::string>& idsOfB);

}  // namespace tarn::test
