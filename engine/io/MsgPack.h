// A small MessagePack codec limited to the format's forms from before its 2013 revision: texts are
// raw byte strings (a0..bf, da, db) and there is no str8, bin or ext. Integers are written in the
// shortest signed form (so 128 is d1 00 80, never cc 80), which general libraries do not do.
// The reader checks every length against the bytes it has and accepts only the forms it is asked
// for, so a damaged buffer is reported rather than read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class MsgPackWriter {
  public:
    explicit MsgPackWriter(std::vector<uint8_t>& out) : m_Out(out) {}

    void Nil();
    void Bool(bool value);
    // Shortest signed form: fixnums, d0, d1, d2; d3 only outside the 32-bit range.
    void Int(int64_t value);
    // Unsigned forms: fixnum, cc, cd, ce, cf.
    void UInt(uint64_t value);
    void Double(double value);
    // A raw string of the bytes as given (UTF-8 for texts).
    void Raw(std::string_view bytes);
    void ArrayHeader(uint32_t count);
    void MapHeader(uint32_t count);

  private:
    void Byte(uint8_t b) { m_Out.push_back(b); }
    void BigEndian(uint64_t value, int bytes);
    std::vector<uint8_t>& m_Out;
};

class MsgPackReader {
  public:
    MsgPackReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    // Each read consumes one value of the forms named and returns true; on any other form, or when
    // the buffer ends first, it returns false, records why (Error) and leaves the position alone.
    bool ReadNil();
    bool ReadBool(bool& value);
    // Signed forms only: fixnums, d0, d1, d2.
    bool ReadInt32(int32_t& value);
    // Signed forms: fixnums, d0, d1, d2, d3.
    bool ReadInt64(int64_t& value);
    // Positive fixnum, cc, cd, ce, cf.
    bool ReadUInt64(uint64_t& value);
    // cb only.
    bool ReadDouble(double& value);
    // a0..bf, da, db. The view points into the reader's buffer.
    bool ReadRaw(std::string_view& bytes);
    // 90..9f, dc, dd.
    bool ReadArrayHeader(uint32_t& count);
    // 80..8f, de, df.
    bool ReadMapHeader(uint32_t& count);
    // Steps over one whole value of any pre-2013 form, nested ones included.
    bool Skip();

    bool NextIsNil() const { return m_Pos < m_Size && m_Data[m_Pos] == 0xc0; }
    size_t Position() const { return m_Pos; }
    size_t Remaining() const { return m_Size - m_Pos; }
    const uint8_t* Data() const { return m_Data; }
    const std::string& Error() const { return m_Error; }

  private:
    bool Fail(const char* expected);
    bool Need(size_t bytes, const char* what);
    uint64_t BigEndianAt(size_t at, int bytes) const;
    bool ReadSigned(int64_t& value, bool allowD3, const char* what);
    bool ReadLength(uint8_t fixBase, uint8_t fixMask, uint8_t form16, uint8_t form32, uint32_t& count,
                    const char* what);
    bool SkipValue(int depth);

    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
    std::string m_Error;
};

}  // namespace eng
