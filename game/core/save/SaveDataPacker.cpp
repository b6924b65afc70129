/*
 * Holds the non-template half of unpacking: text and date decoding, the index of a record's map
 * and the log helpers. IndexMap first walks the whole map and notes where each value begins and
 * ends. The template code then asks Find for each field's entry and decodes that slice alone, so
 * one odd value cannot shift the reading of the next.
 */
#include "game/core/save/SaveDataPacker.h"

#include "engine/core/Log.h"

namespace tarn {

// Decodes each sequence by its lead byte, six bits per following byte. E3 82 A4 starts with 3,
// then 3 * 64 + 2 = 194, then 194 * 64 + 36 = 0x30A4, and is accepted. Empty text passes.
bool SaveDataPacker::IsUtf8Text(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = uint8_t(s[i]);
        size_t n = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            n = 1;
            code = c;
        } else if ((c >> 5) == 0x6) {
            n = 2;
            code = c & 0x1f;
        } else if ((c >> 4) == 0xe) {
            n = 3;
            code = c & 0x0f;
        } else if ((c >> 3) == 0x1e) {
            n = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // Must precede the loop below, which reads up to s[i + n - 1].
        if (i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            const auto cc = uint8_t(s[i + k]);
            if ((cc & 0xc0) != 0x80) return false;
            code = (code << 6) | (cc & 0x3f);
        }
        // The shortest form only, no surrogate halves, nothing beyond the last code point.
        static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 AF decode to 0x2F, below the 0x80 that two bytes must reach, so they fail
        // here.
        if (code < kLeast[n] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
        i += n;
    }
    return true;
}

bool SaveDataPacker::ReadText(eng::MsgPackReader& r, std::string_view& bytes, std::string& e) {
    if (!Form(r, r.ReadRaw(bytes), e)) return false;
    if (!IsUtf8Text(bytes)) {
        e = "a text that is not UTF-8";
        return false;
    }
    return true;
}

bool SaveDataPacker::UnpackValue(eng::MsgPackReader& r, std::string& v, std::string& e) {
    if (r.NextIsNil()) {
        r.ReadNil();
        v.clear();
        return true;
    }
    std::string_view bytes;
    if (!ReadText(r, bytes, e)) return false;
    v.assign(bytes);
    return true;
}

bool SaveDataPacker::UnpackValue(eng::MsgPackReader& r, std::optional<std::string>& v, std::string& e) {
    if (r.NextIsNil()) {
        r.ReadNil();
        v.reset();
        return true;
    }
    std::string_view bytes;
    if (!ReadText(r, bytes, e)) return false;
    v.emplace(bytes);
    return true;
}

// The date is assigned after both checks, so a failure leaves v as it was.
bool SaveDataPacker::UnpackValue(eng::MsgPackReader& r, DateTime& v, std::string& e) {
    uint64_t data = 0;
    if (!UnpackOneEntryMap(r, "dateData", e) || !Form(r, r.ReadUInt64(data), e)) return false;
    auto date = DateTime::FromDateData(data);
    if (!date) {
        e = "a date beyond the last representable day";
        return false;
    }
    v = *date;
    return true;
}

// On success the reader stands at the map's single value, which the caller must read next.
bool SaveDataPacker::UnpackOneEntryMap(eng::MsgPackReader& r, std::string_view key, std::string& e) {
    uint32_t count = 0;
    if (!Form(r, r.ReadMapHeader(count), e)) return false;
    std::string_view name;
    if (count != 1 || !r.ReadRaw(name) || name != key) {
        e = "expected the map {\"" + std::string(key) + "\": value}";
        return false;
    }
    return true;
}

bool SaveDataPacker::IndexMap(eng::MsgPackReader& r, std::vector<Entry>& entries, std::string& error) {
    uint32_t count = 0;
    if (!r.ReadMapHeader(count)) {
        error = "the record is not a map: " + r.Error();
        return false;
    }
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry;
        if (!r.ReadRaw(entry.key)) {
            error = "a map key: " + r.Error();
            return false;
        }
        // The offsets count from the start of the buffer given to Unpack, which adds them to its
        // data pointer.
        entry.begin = r.Position();
        if (!r.Skip()) {
            error = "the value of \"" + Printable(entry.key) + "\": " + r.Error();
            return false;
        }
        entry.end = r.Position();
        entries.push_back(entry);
    }
    return true;
}

// Leaves marking the entry as used to the caller. A repeated key's second entry therefore stays
// unused, and CheckAllUsed reports it.
SaveDataPacker::Entry* SaveDataPacker::Find(std::vector<Entry>& entries, std::string_view name,
                                            size_t& hint) {
    // A file written by the game holds its keys in field order, so the next entry nearly always is
    // the one asked for.
    if (hint < entries.size() && !entries[hint].used && entries[hint].key == name) return &entries[hint++];
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].used && entries[i].key == name) {
            // Moves the hint past the match, so after one field out of order the quick test above
            // can succeed again.
            hint = i + 1;
            return &entries[i];
        }
    }
    return nullptr;
}

void SaveDataPacker::NoteOdd(std::string_view source, std::string_view field, const std::string& odd) {
    eng::Log::Warning(std::string(source) + ": field " + std::string(field) + ": " + odd);
}

std::string SaveDataPacker::Printable(std::string_view key) {
    // Keys come from a file; only plain characters of a bounded length reach the log.
    std::string out;
    // Works byte by byte, so a three-byte character shows as three question marks.
    for (char c : key.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (key.size() > 40) out += "...";
    return out;
}

}  // namespace tarn
