// The "DataMigrationData_Google" record that carries a whole save from one device to another: the
// record the issuing device writes from its save, the restore of a found record into the receiving
// device's save, and the checks of a typed id and password. Every value of a found record was
// written by another installation, so each is checked here where it enters: a list of the wrong
// length or type keeps the local values of its key, and numbers are clamped to what a game can hold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/Record.h"

namespace tarn {

class GameManager;

class DataMigrationRecord {
  public:
    static constexpr const char* ClassName = "DataMigrationData_Google";
    static constexpr int IdLength = 8;
    static constexpr int PasswordLength = 4;
    static constexpr int64_t FishDataUnit = 10000000;  // monster count × this + best weight (hundredths)
    static constexpr int64_t BigFishWeightUnit = 100000;
    static constexpr int WeeklyNum = 7;

    // The record the issue writes: every key of the class from the save, the id and password, the
    // answer 0. An object id makes it an update of the device's own record. `day` is the server day,
    // -1 while no server time has been received.
    static eng::net::Record Build(GameManager& gm, const std::string& id, const std::string& password,
                                  const std::optional<std::string>& objectId, int day);

    // The seven weekly experience slots the record carries on server day `day` (-1: no server time),
    // from the stored value of today's slot.
    static std::array<int64_t, WeeklyNum> WeeklyExpSlots(int day, int64_t stored);

    // Writes a found record into the save records in memory (the caller saves once afterwards).
    // `day` is the server day and `currentEvent` the running event kind, for the event counters.
    static void Restore(GameManager& gm, const eng::net::Record& record, int day, int currentEvent);

    // A typed id or password as the store may be asked for it: surrounding spaces dropped, then
    // exactly `length` digits and lower-case letters; nothing otherwise.
    static std::optional<std::string> CheckedTyped(const std::string& typed, int length);
};

}  // namespace tarn
