/*
 * Turns values into MessagePack bytes appended to a caller's vector, and reads such bytes back
 * through a cursor over a buffer. The writer picks a form byte by the value's size, then emits any
 * length or payload with the high byte first. The reader looks at the form byte under m_Pos,
 * checks that the whole header or scalar is there, and only then decodes and moves on. Fail and
 * Need set the error text without moving the cursor, so a caller can try another read at the same
 * place. Container headers carry just a count: the caller writes or reads the elements itself, in
 * order.
 */
#include "engine/io/MsgPack.h"

#include <cstring>

#include "engine/core/Format.h"

namespace eng {

namespace {
// Deep enough for any record the game writes (a map of maps of arrays); a deeper buffer is damaged.
constexpr int kMaxDepth = 32;

std::string Hex(uint8_t b) {
    const char* digits = "0123456789abcdef";
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}
}  // namespace

// --- writer ---------------------------------------------------------------------------------------

void MsgPackWriter::BigEndian(uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) Byte(uint8_t(value >> (8 * i)));
}

void MsgPackWriter::Nil() {
    Byte(0xc0);
}

void MsgPackWriter::Bool(bool value) {
    Byte(value ? 0xc3 : 0xc2);
}

// The tests run from narrowest to widest, so the first match is the shortest form. For example, -1
// is the single byte ff, -33 is d0 df and -129 is d1 ff 7f.
void MsgPackWriter::Int(int64_t value) {
    if (value >= 0 && value <= 127) {
        Byte(uint8_t(value));
    } else if (value >= -32 && value < 0) {
        // Keeps the low five bits of the two's complement: -32 gives e0 and -1 gives ff, the range
        // ReadSigned turns back with int8_t.
        Byte(uint8_t(0xe0 | (value & 0x1f)));
    } else if (value >= -128 && value <= 127) {
        Byte(0xd0);
        BigEndian(uint64_t(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        Byte(0xd1);
        BigEndian(uint64_t(value), 2);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        Byte(0xd2);
        BigEndian(uint64_t(value), 4);
    } else {
        Byte(0xd3);
        BigEndian(uint64_t(value), 8);
    }
}

// Above 127 these forms differ from those of Int, and the readers don't mix them: 200 is written
// here as cc c8, which ReadUInt64 takes and ReadInt64 refuses.
void MsgPackWriter::UInt(uint64_t value) {
    if (value <= 127) {
        Byte(uint8_t(value));
    } else if (value <= 0xff) {
        Byte(0xcc);
        BigEndian(value, 1);
    } else if (value <= 0xffff) {
        Byte(0xcd);
        BigEndian(value, 2);
    } else if (value <= 0xffffffffu) {
        Byte(0xce);
        BigEndian(value, 4);
    } else {
        Byte(0xcf);
        BigEndian(value, 8);
    }
}

void MsgPackWriter::Double(double value) {
    uint64_t bits;
    // Copies the bit pattern, as a cast would convert the number instead. 1.0 becomes cb 3f f0
    // followed by six zero bytes.
    std::memcpy(&bits, &value, sizeof bits);
    Byte(0xcb);
    BigEndian(bits, 8);
}

void MsgPackWriter::Raw(std::string_view bytes) {
    const size_t n = bytes.size();
    if (n < 32) {
        Byte(uint8_t(0xa0 | n));
    } else if (n < 65536) {
        // Lengths from 32 up go straight to the two-byte form, so 32 bytes of text start with da
        // 00 20.
        Byte(0xda);
        BigEndian(n, 2);
    } else {
        Byte(0xdb);
        BigEndian(n, 4);
    }
    // The view must not point into m_Out itself, since the insert may move that storage.
    m_Out.insert(m_Out.end(), bytes.begin(), bytes.end());
}

// Writes the count alone. Exactly that many values must follow, and nothing here checks it.
void MsgPackWriter::ArrayHeader(uint32_t count) {
    if (count < 16) {
        Byte(uint8_t(0x90 | count));
    } else if (count < 65536) {
        Byte(0xdc);
        BigEndian(count, 2);
    } else {
        Byte(0xdd);
        BigEndian(count, 4);
    }
}

// The count is of pairs, so twice as many values must follow, each key before its value.
void MsgPackWriter::MapHeader(uint32_t count) {
    if (count < 16) {
        Byte(uint8_t(0x80 | count));
    } else if (count < 65536) {
        Byte(0xde);
        BigEndian(count, 2);
    } else {
        Byte(0xdf);
        BigEndian(count, 4);
    }
}

// --- reader ---------------------------------------------------------------------------------------

bool MsgPackReader::Fail(const char* expected) {
    if (m_Pos >= m_Size) {
        m_Error = Format("cut short at byte {0}: expected {1}", m_Pos, expected);
    } else {
        m_Error = Format("expected {0} at byte {1}, found form {2}", expected, m_Pos, Hex(m_Data[m_Pos]));
    }
    return false;
}

bool MsgPackReader::Need(size_t bytes, const char* what) {
    // Compares with what is left rather than adding to m_Pos, so a huge length cannot wrap round.
    // This relies on m_Pos never passing m_Size, hence a check before each advance.
    if (m_Size - m_Pos >= bytes) return true;
    m_Error = Format("cut short at byte {0}: {1} needs {2} more bytes, {3} left", m_Pos, what, bytes,
                     m_Size - m_Pos);
    return false;
}

// Does no bounds check: callers first call Need for the form byte and the payload together.
uint64_t MsgPackReader::BigEndianAt(size_t at, int bytes) const {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | m_Data[at + size_t(i)];
    return v;
}

bool MsgPackReader::ReadNil() {
    if (!NextIsNil()) return Fail("nil");
    ++m_Pos;
    return true;
}

bool MsgPackReader::ReadBool(bool& value) {
    if (m_Pos >= m_Size || (m_Data[m_Pos] != 0xc2 && m_Data[m_Pos] != 0xc3)) return Fail("a boolean");
    value = m_Data[m_Pos++] == 0xc3;
    return true;
}

bool MsgPackReader::ReadSigned(int64_t& value, bool allowD3, const char* what) {
    if (m_Pos >= m_Size) return Fail(what);
    const uint8_t form = m_Data[m_Pos];
    if (form <= 0x7f || form >= 0xe0) {
        // The cast restores the sign: 05 stays 5, while e0 becomes -32 and ff becomes -1.
        value = int8_t(form);
        ++m_Pos;
        return true;
    }
    int bytes = 0;
    switch (form) {
        case 0xd0:
            bytes = 1;
            break;
        case 0xd1:
            bytes = 2;
            break;
        case 0xd2:
            bytes = 4;
            break;
        case 0xd3:
            // A refused d3 leaves bytes at 0 and so fails like an unknown form, even if the number
            // it holds is small.
            bytes = allowD3 ? 8 : 0;
            break;
        default:
            break;
    }
    if (bytes == 0) return Fail(what);
    if (!Need(size_t(1 + bytes), what)) return false;
    const uint64_t raw = BigEndianAt(m_Pos + 1, bytes);
    // Narrowing to the payload's own width brings the sign back: d1 ff 7f gives raw 65407, and
    // int16_t makes it -129.
    switch (bytes) {
        case 1:
            value = int8_t(raw);
            break;
        case 2:
            value = int16_t(raw);
            break;
        case 4:
            value = int32_t(raw);
            break;
        default:
            value = int64_t(raw);
            break;
    }
    m_Pos += size_t(1 + bytes);
    return true;
}

bool MsgPackReader::ReadInt32(int32_t& value) {
    int64_t v = 0;
    if (!ReadSigned(v, false, "a 32-bit integer")) return false;
    // Loses nothing, as d2 is the widest form let through here.
    value = int32_t(v);
    return true;
}

bool MsgPackReader::ReadInt64(int64_t& value) {
    return ReadSigned(value, true, "a 64-bit integer");
}

bool MsgPackReader::ReadUInt64(uint64_t& value) {
    const char* what = "an unsigned integer";
    if (m_Pos >= m_Size) return Fail(what);
    const uint8_t form = m_Data[m_Pos];
    if (form <= 0x7f) {
        value = form;
        ++m_Pos;
        return true;
    }
    int bytes = 0;
    switch (form) {
        case 0xcc:
            bytes = 1;
            break;
        case 0xcd:
            bytes = 2;
            break;
        case 0xce:
            bytes = 4;
            break;
        case 0xcf:
            bytes = 8;
            break;
        default:
            return Fail(what);
    }
    if (!Need(size_t(1 + bytes), what)) return false;
    value = BigEndianAt(m_Pos + 1, bytes);
    m_Pos += size_t(1 + bytes);
    return true;
}

bool MsgPackReader::ReadDouble(double& value) {
    if (m_Pos >= m_Size || m_Data[m_Pos] != 0xcb) return Fail("a double");
    if (!Need(9, "a double")) return false;
    const uint64_t bits = BigEndianAt(m_Pos + 1, 8);
    std::memcpy(&value, &bits, sizeof value);
    m_Pos += 9;
    return true;
}

// Shared by texts, arrays and maps. It moves past the header only, so callers that then find the
// body too short must put m_Pos back themselves.
bool MsgPackReader::ReadLength(uint8_t fixBase, uint8_t fixMask, uint8_t form16, uint8_t form32,
                               uint32_t& count, const char* what) {
    if (m_Pos >= m_Size) return Fail(what);
    const uint8_t form = m_Data[m_Pos];
    // The bits outside the mask name the kind and those inside are the count: for texts, a5 masks
    // to a0 and gives 5.
    if ((form & ~fixMask) == fixBase) {
        count = form & fixMask;
        ++m_Pos;
        return true;
    }
    const int bytes = form == form16 ? 2 : form == form32 ? 4 : 0;
    if (bytes == 0) return Fail(what);
    if (!Need(size_t(1 + bytes), what)) return false;
    count = uint32_t(BigEndianAt(m_Pos + 1, bytes));
    m_Pos += size_t(1 + bytes);
    return true;
}

bool MsgPackReader::ReadRaw(std::string_view& bytes) {
    const size_t start = m_Pos;
    uint32_t n = 0;
    if (!ReadLength(0xa0, 0x1f, 0xda, 0xdb, n, "a text")) return false;
    if (!Need(n, "a text")) {
        m_Pos = start;
        return false;
    }
    bytes = std::string_view(reinterpret_cast<const char*>(m_Data + m_Pos), n);
    m_Pos += n;
    return true;
}

// On success the cursor stands at the first element. On failure count may already hold the number
// claimed by the header, so use it only after true.
bool MsgPackReader::ReadArrayHeader(uint32_t& count) {
    const size_t start = m_Pos;
    if (!ReadLength(0x90, 0x0f, 0xdc, 0xdd, count, "an array")) return false;
    // Every element takes at least one byte, so a count beyond the buffer is damage.
    if (!Need(count, "an array")) {
        m_Pos = start;
        return false;
    }
    return true;
}

bool MsgPackReader::ReadMapHeader(uint32_t& count) {
    const size_t start = m_Pos;
    if (!ReadLength(0x80, 0x0f, 0xde, 0xdf, count, "a map")) return false;
    // A key and a value take at least a byte each. Widening before doubling keeps a large count
    // from wrapping in 32 bits.
    if (!Need(size_t(count) * 2, "a map")) {
        m_Pos = start;
        return false;
    }
    return true;
}

bool MsgPackReader::Skip() {
    const size_t start = m_Pos;
    if (SkipValue(0)) return true;
    // SkipValue may have passed several nested elements before failing, so the start is restored
    // here; the error text still names the inner position.
    m_Pos = start;
    return false;
}

bool MsgPackReader::SkipValue(int depth) {
    // The outermost value has depth 0, so a value at depth 32 passes and one at 33 fails. The
    // limit bounds the recursion, which a run of nested one-element arrays would otherwise drive
    // as deep as the buffer is long.
    if (depth > kMaxDepth) {
        m_Error = Format("values nested deeper than {0} at byte {1}", kMaxDepth, m_Pos);
        return false;
    }
    if (m_Pos >= m_Size) return Fail("a value");
    const uint8_t form = m_Data[m_Pos];
    // The sizes passed in include the form byte: 3 for cd is the form and two bytes of payload.
    auto fixed = [&](size_t bytes) {
        if (!Need(bytes, "a value")) return false;
        m_Pos += bytes;
        return true;
    };
    if (form <= 0x7f || form >= 0xe0 || form == 0xc0 || form == 0xc2 || form == 0xc3) return fixed(1);
    switch (form) {
        case 0xcc:
        case 0xd0:
            return fixed(2);
        case 0xcd:
        case 0xd1:
            return fixed(3);
        case 0xce:
        case 0xd2:
        case 0xca:
            return fixed(5);
        case 0xcf:
        case 0xd3:
        case 0xcb:
            return fixed(9);
        default:
            break;
    }
    if ((form & 0xe0) == 0xa0 || form == 0xda || form == 0xdb) {
        std::string_view ignored;
        return ReadRaw(ignored);
    }
    uint32_t count = 0;
    if ((form & 0xf0) == 0x90 || form == 0xdc || form == 0xdd) {
        if (!ReadArrayHeader(count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            if (!SkipValue(depth + 1)) return false;
        }
        return true;
    }
    if ((form & 0xf0) == 0x80 || form == 0xde || form == 0xdf) {
        if (!ReadMapHeader(count)) return false;
        // A map is walked as a flat run of keys and values, so a key may be of any form that can
        // be skipped.
        for (uint32_t i = 0; i < 2 * count; ++i) {
            if (!SkipValue(depth + 1)) return false;
        }
        return true;
    }
    // Reached by c1, c4 to c9 and d4 to d9. Their length is not worked out, so the walk cannot go
    // on past them.
    return Fail("a value of a known form");
}

}  // namespace eng
