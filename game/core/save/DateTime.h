// A calendar date and time as the save records keep it: a count of 100-nanosecond ticks since
// 0001-01-01 00:00 with a kind (unspecified, universal or local) in the top two bits, exactly the
// 64-bit value stored under "dateData" in the files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarn {

class DateTime {
  public:
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;
    static constexpr int64_t TicksPerDay = 864000000000;
    // 9999-12-31 23:59:59.9999999, the last moment the value can hold.
    static constexpr int64_t MaxTicks = 3155378975999999999;

    constexpr DateTime() = default;

    // The stored value; nullopt when its tick part lies beyond MaxTicks.
    static std::optional<DateTime> FromDateData(uint64_t dateData);
    // Nullopt for a date that does not exist (month 13, 31 April, year 0 ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             Kind kind = Kind::Unspecified);
    // "yyyy/MM/dd HH:mm:ss", kind unspecified.
    static std::optional<DateTime> Parse(std::string_view text);

    uint64_t DateData() const { return m_DateData; }
    int64_t Ticks() const { return int64_t(m_DateData & kTicksMask); }
    Kind GetKind() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(Ticks() / (TicksPerSecond * 3600) % 24); }
    int Minute() const { return int(Ticks() / (TicksPerSecond * 60) % 60); }
    int Second() const { return int(Ticks() / TicksPerSecond % 60); }
    int Millisecond() const { return int(Ticks() / TicksPerMillisecond % 1000); }

    // Equal when the stored values are equal (kind included), so a record reads back as written.
    bool operator==(const DateTime&) const = default;

  private:
    static constexpr uint64_t kTicksMask = 0x3fffffffffffffffull;
    void Civil(int& year, int& month, int& day) const;
    uint64_t m_DateData = 0;
};

}  // namespace tarn
