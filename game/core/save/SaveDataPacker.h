// Packs a save record into its MessagePack map and back. Each record lists its fields once, in
// declaration order, through `template <class Self, class V> static void Fields(Self&, V&)`; the
// same list drives packing, unpacking and the clearing of fields a file leaves out.
//
// Forms: field names are raw-string keys; ints take the shortest signed form; an enumeration is the
// map {"value__": n}; a date is the map {"dateData": ticks-and-kind}; an absent text is nil.
// Reading keeps what it can. Only a body that is no map of the record's fields fails the whole
// record: a malformed or cut-short map, a key that is not a text, names no field or is given twice.
// A field whose value is odd keeps the rest of the record: a value of another form, a text that is
// not UTF-8, an enumeration or a ranged number (SaveRange) outside its values, and a nil array or
// text take the field's first-run value; an array of another size keeps its first entries and is
// padded with first-run values or cut to its declared size. Each of these is a log line naming the
// file and the field. A field the map does not hold reads as zero, false or null (the record is not
// constructed from the file).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/MsgPack.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveRange.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

// The values an enumeration field may hold in a file.
template <class E>
struct SaveEnumRange;
template <>
struct SaveEnumRange<CourseType> {
    static constexpr int Min = 0, Max = 5;
};
template <>
struct SaveEnumRange<PlayerRankNum> {
    static constexpr int Min = 0, Max = 5;
};
template <>
struct SaveEnumRange<BoatType> {
    static constexpr int Min = 0, Max = 5;
};
template <>
struct SaveEnumRange<BingoType> {
    static constexpr int Min = 0, Max = int(BingoType::Snakehead_Big);
};

class SaveDataPacker {
  public:
    template <class R>
    static std::vector<uint8_t> Pack(const R& record) {
        std::vector<uint8_t> out;
        out.reserve(512);
        eng::MsgPackWriter w(out);
        Counter counter;
        R::Fields(record, counter);
        w.MapHeader(counter.count);
        Packer packer{w};
        R::Fields(record, packer);
        return out;
    }

    // Reads the map at the start of the buffer into `record`; bytes after the map are ignored. On
    // failure `error` says what is wrong and `record` holds no meaning. `source` names the file in
    // the log lines of odd values.
    template <class R>
    static bool Unpack(const uint8_t* data, size_t size, R& record, std::string& error,
                       std::string_view source = "a save record") {
        eng::MsgPackReader r(data, size);
        std::vector<Entry> entries;
        if (!IndexMap(r, entries, error)) return false;
        // The first-run record gives the values that odd fields fall back to.
        const R firstRun{};
        FirstRunFields firstRunFields;
        R::Fields(firstRun, firstRunFields);
        Unpacker unpacker{data, entries, firstRunFields.fields, source};
        R::Fields(record, unpacker);
        return CheckAllUsed(entries, record, error);
    }

    // --- one value of each field type ---
    static void PackValue(eng::MsgPackWriter& w, bool v) { w.Bool(v); }
    static void PackValue(eng::MsgPackWriter& w, int32_t v) { w.Int(v); }
    static void PackValue(eng::MsgPackWriter& w, int64_t v) { w.Int(v); }
    static void PackValue(eng::MsgPackWriter& w, double v) { w.Double(v); }
    static void PackValue(eng::MsgPackWriter& w, const std::string& v) { w.Raw(v); }
    static void PackValue(eng::MsgPackWriter& w, const std::optional<std::string>& v) {
        if (v) {
            w.Raw(*v);
        } else {
            w.Nil();
        }
    }
    static void PackValue(eng::MsgPackWriter& w, const DateTime& v) {
        w.MapHeader(1);
        w.Raw("dateData");
        w.UInt(v.DateData());
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static void PackValue(eng::MsgPackWriter& w, E v) {
        w.MapHeader(1);
        w.Raw("value__");
        w.Int(int64_t(v));
    }
    template <class T, size_t N>
    static void PackValue(eng::MsgPackWriter& w, const std::array<T, N>& a) {
        w.ArrayHeader(uint32_t(N));
        for (const auto& x : a) PackValue(w, x);
    }

    static bool UnpackValue(eng::MsgPackReader& r, bool& v, std::string& e) {
        return Form(r, r.ReadBool(v), e);
    }
    static bool UnpackValue(eng::MsgPackReader& r, int32_t& v, std::string& e) {
        return Form(r, r.ReadInt32(v), e);
    }
    static bool UnpackValue(eng::MsgPackReader& r, int64_t& v, std::string& e) {
        return Form(r, r.ReadInt64(v), e);
    }
    static bool UnpackValue(eng::MsgPackReader& r, double& v, std::string& e) {
        return Form(r, r.ReadDouble(v), e);
    }
    // Texts must be UTF-8 (shortest forms, no surrogates): a name or id of other bytes is odd. A nil
    // text that the game reads as a plain text (the player's name) becomes the empty text.
    static bool IsUtf8Text(std::string_view s);
    static bool UnpackValue(eng::MsgPackReader& r, std::string& v, std::string& e);
    static bool UnpackValue(eng::MsgPackReader& r, std::optional<std::string>& v, std::string& e);
    static bool UnpackValue(eng::MsgPackReader& r, DateTime& v, std::string& e);
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static bool UnpackValue(eng::MsgPackReader& r, E& v, std::string& e) {
        int32_t n = 0;
        if (!UnpackOneEntryMap(r, "value__", e) || !Form(r, r.ReadInt32(n), e)) return false;
        if (n < SaveEnumRange<E>::Min || n > SaveEnumRange<E>::Max) {
            e = "enumeration value " + std::to_string(n) + " is out of range";
            return false;
        }
        v = E(n);
        return true;
    }
    template <class T, size_t N>
    static bool UnpackValue(eng::MsgPackReader& r, std::array<T, N>& a, std::string& e) {
        if (r.NextIsNil()) {
            r.ReadNil();
            for (auto& x : a) ZeroValue(x);
            return true;
        }
        uint32_t count = 0;
        if (!Form(r, r.ReadArrayHeader(count), e)) return false;
        if (count != N) {
            e = "an array of " + std::to_string(count) + " where " + std::to_string(N) + " belong";
            return false;
        }
        for (auto& x : a) {
            if (!UnpackValue(r, x, e)) return false;
        }
        return true;
    }

    template <class T>
    static void ZeroValue(T& v) {
        if constexpr (std::is_same_v<T, DateTime>) {
            v = DateTime();
        } else if constexpr (std::is_same_v<T, std::string>) {
            v.clear();
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            v.reset();
        } else {
            v = T{};
        }
    }
    template <class T, size_t N>
    static void ZeroValue(std::array<T, N>& a) {
        for (auto& x : a) ZeroValue(x);
    }

  private:
    struct Entry {
        std::string_view key;
        size_t begin = 0;
        size_t end = 0;
        bool used = false;
    };

    struct Counter {
        uint32_t count = 0;
        template <class T>
        void operator()(std::string_view, const T&) {
            ++count;
        }
        template <class T>
        void operator()(std::string_view, const T&, SaveRange) {
            ++count;
        }
    };

    struct Packer {
        eng::MsgPackWriter& w;
        template <class T>
        void operator()(std::string_view name, const T& value) {
            w.Raw(name);
            PackValue(w, value);
        }
        template <class T>
        void operator()(std::string_view name, const T& value, SaveRange) {
            (*this)(name, value);
        }
    };

    // The address of each field of the first-run record, in field order; the unpacker visits the
    // same list, so entry i has the type of field i.
    struct FirstRunFields {
        std::vector<const void*> fields;
        template <class T>
        void operator()(std::string_view, const T& value) {
            fields.push_back(&value);
        }
        template <class T>
        void operator()(std::string_view, const T& value, SaveRange) {
            fields.push_back(&value);
        }
    };

    struct Unpacker {
        const uint8_t* data;
        std::vector<Entry>& entries;
        const std::vector<const void*>& firstRun;
        std::string_view source;
        size_t hint = 0;
        size_t index = 0;
        template <class T>
        void operator()(std::string_view name, T& value) {
            Read(name, value, nullptr);
        }
        template <class T>
        void operator()(std::string_view name, T& value, SaveRange range) {
            Read(name, value, &range);
        }
        template <class T>
        void Read(std::string_view name, T& value, const SaveRange* range) {
            const T& first = *static_cast<const T*>(firstRun[index++]);
            Entry* entry = Find(entries, name, hint);
            if (!entry) {
                ZeroValue(value);
                return;
            }
            entry->used = true;
            std::string odd;
            ReadKept(data + entry->begin, entry->end - entry->begin, value, first, range, odd);
            if (!odd.empty()) NoteOdd(source, name, odd);
        }
    };

    // One value that the map's index has already found whole; an odd one takes `first` and says
    // why in `odd`.
    template <class T>
    static void ReadKept(const uint8_t* bytes, size_t size, T& value, const T& first, const SaveRange* range,
                         std::string& odd) {
        eng::MsgPackReader r(bytes, size);
        std::string e;
        T read{};
        if (!UnpackValue(r, read, e)) {
            value = first;
            odd = e + "; the first-run value is used";
            return;
        }
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (range && (int64_t(read) < range->min || int64_t(read) > range->max)) {
                value = first;
                odd = std::to_string(read) + " is outside " + std::to_string(range->min) + ".." +
                      std::to_string(range->max) + "; the first-run value is used";
                return;
            }
        }
        value = read;
    }
    template <class T, size_t N>
    static void ReadKept(const uint8_t* bytes, size_t size, std::array<T, N>& a,
                         const std::array<T, N>& first, const SaveRange* range, std::string& odd) {
        eng::MsgPackReader r(bytes, size);
        uint32_t count = 0;
        if (r.NextIsNil() || !r.ReadArrayHeader(count)) {
            a = first;
            odd = r.NextIsNil() ? "nil; the first-run values are used"
                                : "not an array; the first-run values are used";
            return;
        }
        if (count != N) {
            odd = "an array of " + std::to_string(count) + " where " + std::to_string(N) + " belong; " +
                  (count < N ? "padded with first-run values" : "the extra entries are dropped");
        }
        size_t oddEntries = 0;
        for (size_t i = 0; i < N; ++i) {
            if (i >= count) {
                a[i] = first[i];
                continue;
            }
            const size_t begin = r.Position();
            r.Skip();
            std::string entryOdd;
            ReadKept(bytes + begin, r.Position() - begin, a[i], first[i], range, entryOdd);
            if (!entryOdd.empty() && oddEntries++ == 0) {
                if (!odd.empty()) odd += "; ";
                odd += "entry " + std::to_string(i) + ": " + entryOdd;
            }
        }
        if (oddEntries > 1) odd += " (and " + std::to_string(oddEntries - 1) + " more odd entries)";
    }
    static void NoteOdd(std::string_view source, std::string_view field, const std::string& odd);

    struct NameFinder {
        std::string_view key;
        bool found = false;
        template <class T>
        void operator()(std::string_view name, const T&) {
            found = found || name == key;
        }
        template <class T>
        void operator()(std::string_view name, const T&, SaveRange) {
            found = found || name == key;
        }
    };

    // Records wrong forms in `e` with the reader's reason.
    static bool Form(const eng::MsgPackReader& r, bool ok, std::string& e) {
        if (!ok) e = r.Error();
        return ok;
    }
    static bool UnpackOneEntryMap(eng::MsgPackReader& r, std::string_view key, std::string& e);
    static bool ReadText(eng::MsgPackReader& r, std::string_view& bytes, std::string& e);
    static bool IndexMap(eng::MsgPackReader& r, std::vector<Entry>& entries, std::string& error);
    static Entry* Find(std::vector<Entry>& entries, std::string_view name, size_t& hint);
    static std::string Printable(std::string_view key);

    template <class R>
    static bool CheckAllUsed(const std::vector<Entry>& entries, const R& record, std::string& error) {
        for (const Entry& entry : entries) {
            if (entry.used) continue;
            NameFinder finder{entry.key};
            R::Fields(record, finder);
            error = finder.found ? "the key \"" + Printable(entry.key) + "\" appears twice"
                                 : "the key \"" + Printable(entry.key) + "\" names no field";
            return false;
        }
        return true;
    }
};

}  // namespace tarn
