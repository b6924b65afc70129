/*
 * Pins the MessagePack writer and reader to exact bytes. The writer tests run one call into an
 * empty buffer and compare everything it wrote; the reader tests put a reader over handwritten
 * bytes, so a mistake shared by both sides cannot cancel itself out. Signed and unsigned integer
 * forms are kept apart on both sides, and the string forms are those from before the 2013
 * revision. A failed read returns false, and where the position is checked it has not moved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/MsgPack.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Runs the given call on a writer over an empty buffer and returns all the bytes it produced, so a
// stray extra byte fails a comparison as surely as a wrong one. Callers pass lambdas taking auto&,
// which spares them naming the writer type.
template <class F>
Bytes Written(F&& write) {
    Bytes out;
    eng::MsgPackWriter w(out);
    write(w);
    return out;
}

// Puts the bytes of a text behind an expected header. The head is taken by value, so a braced list
// can be passed and then extended in place.
Bytes Cat(Bytes head, const std::string& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// --- writer ---------------------------------------------------------------------------------------

TEST(MsgPackWriter, IntegersTakeTheShortestSignedForm) {
    struct Case {
        int64_t value;
        Bytes bytes;
    };
    // The rows sit on both sides of each change of size. One byte holds -32 to 127; -33 needs d0
    // and its two's complement byte, 256 - 33 = 223 = 0xdf. 128 is too big for a signed byte, so
    // it goes straight to the two-byte d1. Longer values are written with the high byte first:
    // -129 is ff 7f.
    const Case kCases[] = {
        {0, {0x00}},
        {127, {0x7f}},
        {128, {0xd1, 0x00, 0x80}},  // not cc 80: the unsigned forms are for dates only
        {200, {0xd1, 0x00, 0xc8}},
        {255, {0xd1, 0x00, 0xff}},
        {256, {0xd1, 0x01, 0x00}},
        {32767, {0xd1, 0x7f, 0xff}},
        {32768, {0xd2, 0x00, 0x00, 0x80, 0x00}},
        {100000, {0xd2, 0x00, 0x01, 0x86, 0xa0}},
        {-1, {0xff}},
        {-32, {0xe0}},
        {-33, {0xd0, 0xdf}},
        {-128, {0xd0, 0x80}},
        {-129, {0xd1, 0xff, 0x7f}},
        {-32768, {0xd1, 0x80, 0x00}},
        {-32769, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
        {2147483647, {0xd2, 0x7f, 0xff, 0xff, 0xff}},
        {-2147483648LL, {0xd2, 0x80, 0x00, 0x00, 0x00}},
        {2147483648LL, {0xd3, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00}},
        {-2147483649LL, {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}},
        // 10^12 = 0xe8d4a51000
        {1000000000000LL, {0xd3, 0x00, 0x00, 0x00, 0xe8, 0xd4, 0xa5, 0x10, 0x00}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Written([&](auto& w) { w.Int(c.value); }), c.bytes) << c.value;
    }
}

TEST(MsgPackWriter, UnsignedIntegersTakeTheUnsignedForms) {
    struct Case {
        uint64_t value;
        Bytes bytes;
    };
    // Values up to 127 share their single byte with the signed form; from 128 on the two part, as
    // 128 is cc 80 here but d1 00 80 from Int. Each wider form starts one past the largest value
    // of the one before: 255 is cc ff, 256 is cd 01 00.
    const Case kCases[] = {
        {0, {0x00}},
        {127, {0x7f}},
        {128, {0xcc, 0x80}},
        {255, {0xcc, 0xff}},
        {256, {0xcd, 0x01, 0x00}},
        {65535, {0xcd, 0xff, 0xff}},
        {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
        {4294967295u, {0xce, 0xff, 0xff, 0xff, 0xff}},
        {4294967296u, {0xcf, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Written([&](auto& w) { w.UInt(c.value); }), c.bytes) << c.value;
    }
}

TEST(MsgPackWriter, NilBooleansAndDoubles) {
    EXPECT_EQ(Written([](auto& w) { w.Nil(); }), Bytes{0xc0});
    EXPECT_EQ(Written([](auto& w) { w.Bool(false); }), Bytes{0xc2});
    EXPECT_EQ(Written([](auto& w) { w.Bool(true); }), Bytes{0xc3});
    // 1.0 = 0x3ff0000000000000; -2.5 = -1.25 × 2^1 = 0xc004000000000000.
    EXPECT_EQ(Written([](auto& w) { w.Double(1.0); }), (Bytes{0xcb, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0}));
    // The parentheses around the expected bytes keep the commas inside the braces from being taken
    // as further macro arguments.
    EXPECT_EQ(Written([](auto& w) { w.Double(-2.5); }), (Bytes{0xcb, 0xc0, 0x04, 0, 0, 0, 0, 0, 0}));
}

TEST(MsgPackWriter, TextsAreRawStringsWithoutStr8) {
    // An empty text is a string of length 0, not nil, which would be c0.
    EXPECT_EQ(Written([](auto& w) { w.Raw(""); }), Bytes{0xa0});
    EXPECT_EQ(Written([](auto& w) { w.Raw("abc"); }), (Bytes{0xa3, 'a', 'b', 'c'}));
    // Lengths count UTF-8 bytes: "钓" is e9 92 93.
    EXPECT_EQ(Written([](auto& w) { w.Raw("钓"); }), (Bytes{0xa3, 0xe9, 0x92, 0x93}));
    // These lengths straddle the changes of header. Up to 31 the length is part of the first byte,
    // 0xa0 + 31 = 0xbf; 32 to 65535 use da with two length bytes; 65536 needs db with four. At 32
    // and 255 a writer with str8 would pick d9 instead, which the reader here refuses.
    const std::string s31(31, 'x'), s32(32, 'x'), s255(255, 'x'), s65535(65535, 'x'), s65536(65536, 'x');
    EXPECT_EQ(Written([&](auto& w) { w.Raw(s31); }), Cat({0xbf}, s31));
    EXPECT_EQ(Written([&](auto& w) { w.Raw(s32); }), Cat({0xda, 0x00, 0x20}, s32));
    EXPECT_EQ(Written([&](auto& w) { w.Raw(s255); }), Cat({0xda, 0x00, 0xff}, s255));
    EXPECT_EQ(Written([&](auto& w) { w.Raw(s65535); }), Cat({0xda, 0xff, 0xff}, s65535));
    EXPECT_EQ(Written([&](auto& w) { w.Raw(s65536); }), Cat({0xdb, 0x00, 0x01, 0x00, 0x00}, s65536));
}

TEST(MsgPackWriter, ArrayAndMapHeaders) {
    struct Case {
        uint32_t count;
        Bytes array;
        Bytes map;
    };
    // Up to 15 the count is part of the first byte: 11 gives 0x90 + 11 = 0x9b for an array and
    // 0x80 + 11 = 0x8b for a map. From 16 on it takes two bytes, and from 65536 four. MessagePack
    // has no header with a one-byte count. For a map the count is the number of pairs, not of keys
    // and values together.
    const Case kCases[] = {
        {0, {0x90}, {0x80}},
        {11, {0x9b}, {0x8b}},
        {15, {0x9f}, {0x8f}},
        {16, {0xdc, 0x00, 0x10}, {0xde, 0x00, 0x10}},
        {20, {0xdc, 0x00, 0x14}, {0xde, 0x00, 0x14}},
        {65535, {0xdc, 0xff, 0xff}, {0xde, 0xff, 0xff}},
        {65536, {0xdd, 0x00, 0x01, 0x00, 0x00}, {0xdf, 0x00, 0x01, 0x00, 0x00}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Written([&](auto& w) { w.ArrayHeader(c.count); }), c.array) << c.count;
        EXPECT_EQ(Written([&](auto& w) { w.MapHeader(c.count); }), c.map) << c.count;
    }
}

// --- reader ---------------------------------------------------------------------------------------

TEST(MsgPackReader, Int32AcceptsOnlyTheSignedForms) {
    struct Case {
        Bytes bytes;
        bool ok;
        int32_t value;
    };
    // The form decides, not the value: d3 holding 1 is refused although 1 fits an int32, and so is
    // cc 80 although 128 does. A double, a boolean, nil and the text "1" are not converted either.
    const Case kCases[] = {
        {{0x00}, true, 0},
        {{0x7f}, true, 127},
        {{0xff}, true, -1},
        {{0xe0}, true, -32},
        {{0xd0, 0xdf}, true, -33},
        {{0xd0, 0x05}, true, 5},  // a longer form than needed is still a signed form
        {{0xd1, 0x00, 0xc8}, true, 200},
        {{0xd1, 0x80, 0x00}, true, -32768},
        {{0xd2, 0x00, 0x01, 0x86, 0xa0}, true, 100000},
        {{0xd2, 0x80, 0x00, 0x00, 0x00}, true, INT32_MIN},
        {{0xcc, 0x80}, false, 0},
        {{0xcd, 0x00, 0x80}, false, 0},
        {{0xce, 0x00, 0x00, 0x00, 0x80}, false, 0},
        {{0xd3, 0, 0, 0, 0, 0, 0, 0, 1}, false, 0},
        {{0xcb, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0}, false, 0},
        {{0xc2}, false, 0},
        {{0xc0}, false, 0},
        {{0xa1, '1'}, false, 0},
    };
    for (const auto& c : kCases) {
        eng::MsgPackReader r(c.bytes.data(), c.bytes.size());
        // No row expects 12345, so a read that returns true without storing its result is caught.
        int32_t v = 12345;
        EXPECT_EQ(r.ReadInt32(v), c.ok) << testing::PrintToString(c.bytes);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
            // A successful read must use up its whole value, or the next read would start in the
            // middle of it.
            EXPECT_EQ(r.Remaining(), 0u);
        } else {
            // A refused value is left unread, so a caller can still try another type at the same
            // place.
            EXPECT_EQ(r.Position(), 0u);
            EXPECT_FALSE(r.Error().empty());
        }
    }
}

TEST(MsgPackReader, Int64AlsoAcceptsD3) {
    const Bytes bytes = {0xd3, 0x00, 0x00, 0x00, 0xe8, 0xd4, 0xa5, 0x10, 0x00};
    eng::MsgPackReader r(bytes.data(), bytes.size());
    int64_t v = 0;
    ASSERT_TRUE(r.ReadInt64(v));
    EXPECT_EQ(v, 1000000000000LL);
    // One below the smallest int32, so it has to be carried in eight bytes.
    const Bytes negative = {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff};
    eng::MsgPackReader n(negative.data(), negative.size());
    ASSERT_TRUE(n.ReadInt64(v));
    EXPECT_EQ(v, -2147483649LL);
    // The value is 1 and would fit, but an unsigned form is refused by the signed reader at this
    // width too.
    const Bytes unsignedForm = {0xcf, 0, 0, 0, 0, 0, 0, 0, 1};
    eng::MsgPackReader u(unsignedForm.data(), unsignedForm.size());
    EXPECT_FALSE(u.ReadInt64(v));
}

TEST(MsgPackReader, UInt64AcceptsOnlyTheUnsignedForms) {
    struct Case {
        Bytes bytes;
        bool ok;
        uint64_t value;
    };
    // A single byte from 0x00 to 0x7f belongs to both families, so 0x05 reads here as well as in
    // ReadInt32. d0 01 and the d3 row hold a positive 1 and are still refused, because their form
    // is signed.
    const Case kCases[] = {
        {{0x05}, true, 5},
        {{0xcc, 0xff}, true, 255},
        {{0xcd, 0x01, 0x00}, true, 256},
        {{0xce, 0x00, 0x01, 0x00, 0x00}, true, 65536},
        {{0xcf, 0x08, 0xd3, 0x5a, 0xe6, 0x2b, 0x8c, 0x40, 0x00}, true, 0x08d35ae62b8c4000ull},
        {{0xff}, false, 0},  // a negative fixnum is no unsigned value
        {{0xd0, 0x01}, false, 0},
        {{0xd3, 0, 0, 0, 0, 0, 0, 0, 1}, false, 0},
    };
    for (const auto& c : kCases) {
        eng::MsgPackReader r(c.bytes.data(), c.bytes.size());
        uint64_t v = 0;
        EXPECT_EQ(r.ReadUInt64(v), c.ok) << testing::PrintToString(c.bytes);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
}

TEST(MsgPackReader, DoublesBooleansAndNil) {
    const Bytes d = {0xcb, 0xc0, 0x04, 0, 0, 0, 0, 0, 0};
    eng::MsgPackReader r(d.data(), d.size());
    double v = 0;
    ASSERT_TRUE(r.ReadDouble(v));
    EXPECT_EQ(v, -2.5);
    const Bytes f = {0xca, 0x3f, 0x80, 0x00, 0x00};  // a float is not a double
    eng::MsgPackReader rf(f.data(), f.size());
    EXPECT_FALSE(rf.ReadDouble(v));
    // An integer is not widened to a double, even where the value would be exact.
    const Bytes i = {0x01};
    eng::MsgPackReader ri(i.data(), i.size());
    EXPECT_FALSE(ri.ReadDouble(v));

    // One reader goes through these four bytes in order, and each check depends on where the one
    // before it stopped. The refused ReadBool has to stay on 0x01, or the ReadInt32 after it would
    // meet the nil.
    const Bytes b = {0xc3, 0xc2, 0x01, 0xc0};
    eng::MsgPackReader rb(b.data(), b.size());
    bool flag = false;
    ASSERT_TRUE(rb.ReadBool(flag));
    EXPECT_TRUE(flag);
    ASSERT_TRUE(rb.ReadBool(flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(rb.ReadBool(flag));  // 1 is an int, not a boolean
    int32_t one = 0;
    ASSERT_TRUE(rb.ReadInt32(one));
    // NextIsNil only looks: the ReadNil that follows still finds the c0.
    EXPECT_TRUE(rb.NextIsNil());
    EXPECT_TRUE(rb.ReadNil());
    // The bytes are used up by now, so this checks that a read at the end fails instead of running
    // past it.
    EXPECT_FALSE(rb.ReadNil());
}

TEST(MsgPackReader, RawStringsAcceptOnlyThePre2013Forms) {
    struct Case {
        Bytes bytes;
        bool ok;
        std::string value;
    };
    // A longer header than needed is accepted, as da is for the two bytes of "hi". Nil does not
    // pass for an empty text. The a5 row promises five bytes and has two, and the last row ends
    // inside its own length.
    const Case kCases[] = {
        {{0xa0}, true, ""},
        {{0xa3, 'a', 'b', 'c'}, true, "abc"},
        {{0xda, 0x00, 0x02, 'h', 'i'}, true, "hi"},
        {{0xdb, 0x00, 0x00, 0x00, 0x01, 'z'}, true, "z"},
        {{0xd9, 0x01, 'z'}, false, ""},  // str8 came with the 2013 revision
        {{0xc4, 0x01, 'z'}, false, ""},  // bin8 likewise
        {{0xc0}, false, ""},
        {{0xa5, 'a', 'b'}, false, ""},  // cut short
        {{0xda, 0x00}, false, ""},
    };
    for (const auto& c : kCases) {
        eng::MsgPackReader r(c.bytes.data(), c.bytes.size());
        std::string_view v;
        EXPECT_EQ(r.ReadRaw(v), c.ok) << testing::PrintToString(c.bytes);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
        if (!c.ok) {
            // Also holds for the rows cut short, where the header is valid and only the bytes
            // after it run out.
            EXPECT_EQ(r.Position(), 0u);
        }
    }
}

TEST(MsgPackReader, HeadersAreCheckedAgainstTheBytesLeft) {
    struct Case {
        Bytes bytes;
        bool array;
        bool ok;
        uint32_t count;
    };
    // An element takes at least one byte and a map pair at least two, so a count can be checked
    // before anything is read. The de row promises two pairs, at least four bytes, and has three
    // left; counting one byte per pair would let it through. Without the check, a caller that
    // reserves room by the count could be made to ask for 4294967295 elements.
    const Case kCases[] = {
        {{0x92, 0x01, 0x02}, true, true, 2},
        {{0xdc, 0x00, 0x02, 0x01, 0x02}, true, true, 2},
        {{0xdc, 0x00, 0x14, 0x01}, true, false, 0},              // 20 elements promised, 1 byte left
        {{0xdd, 0xff, 0xff, 0xff, 0xff, 0x00}, true, false, 0},  // a huge count is damage, not a request
        {{0xdc, 0x00}, true, false, 0},
        {{0x81, 0xa1, 'k', 0x01}, false, true, 1},
        {{0xde, 0x00, 0x02, 0xa1, 'k', 0x01}, false, false, 0},
        {{0x92, 0x01, 0x02}, false, false, 0},  // an array is not a map
    };
    for (const auto& c : kCases) {
        eng::MsgPackReader r(c.bytes.data(), c.bytes.size());
        uint32_t n = 0;
        const bool ok = c.array ? r.ReadArrayHeader(n) : r.ReadMapHeader(n);
        EXPECT_EQ(ok, c.ok) << testing::PrintToString(c.bytes);
        if (c.ok) {
            EXPECT_EQ(n, c.count);
        }
    }
}

TEST(MsgPackReader, SkipStepsOverWholeValues) {
    // {"a": [1, {"b": nil}], "c": 1.5} followed by one more byte.
    const Bytes bytes = {0x82, 0xa1, 'a',  0x92, 0x01, 0x81, 0xa1, 'b', 0xc0, 0xa1, 'c',
                         0xcb, 0x3f, 0xf8, 0,    0,    0,    0,    0,   0,    0x07};
    eng::MsgPackReader r(bytes.data(), bytes.size());
    // One call has to pass the map with all that is nested in it, 20 of the 21 bytes. The single
    // byte left shows that it stopped neither early nor late.
    ASSERT_TRUE(r.Skip());
    EXPECT_EQ(r.Remaining(), 1u);

    struct Case {
        Bytes bytes;
        bool ok;
    };
    // Skip takes signed, unsigned and float forms alike, even ca, which ReadDouble refuses. It
    // still needs to know a form to find its length, and the forms of the 2013 revision stay
    // refused.
    const Case kCases[] = {
        {{0xcc, 0x01}, true},        {{0xd3, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {{0xca, 0, 0, 0, 0}, true},  {{0xc1}, false},  // never used
        {{0xd9, 0x01, 'x'}, false},                    // str8
        {{0xd4, 0x01, 0x02}, false},                   // fixext
        {{0x92, 0x01}, false},                         // cut short inside
        {{0xcf, 0x00, 0x01}, false},
    };
    for (const auto& c : kCases) {
        eng::MsgPackReader rc(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(rc.Skip(), c.ok) << testing::PrintToString(c.bytes);
        if (!c.ok) {
            // In the 92 01 row the first element is whole and only the second runs out; the
            // position must still return to the start of the array.
            EXPECT_EQ(rc.Position(), 0u);
        }
    }
}

TEST(MsgPackReader, SkipRefusesNestingBeyondAnyRecord) {
    // Apart from its depth this is well formed, since the innermost array holds the 0x00, so
    // nesting is the only ground for refusing it. A level costs just one byte, so the length of
    // the input says little about how deep it goes.
    Bytes deep(40, 0x91);  // forty arrays of one, each inside the last
    deep.push_back(0x00);
    eng::MsgPackReader r(deep.data(), deep.size());
    EXPECT_FALSE(r.Skip());
    EXPECT_NE(r.Error().find("nested"), std::string::npos);

    // Ten levels must pass and forty must not. The tests leave open where between them the limit
    // lies.
    Bytes shallow(10, 0x91);
    shallow.push_back(0x00);
    eng::MsgPackReader s(shallow.data(), shallow.size());
    EXPECT_TRUE(s.Skip());
}

TEST(MsgPackReader, ErrorsSayWhereAndWhat) {
    // The first read takes byte 0, so the refused form is at byte 1, counted from zero over the
    // whole input and not from the last read. The message must give both that place and the byte
    // found there.
    const Bytes bytes = {0x01, 0xcc, 0x80};
    eng::MsgPackReader r(bytes.data(), bytes.size());
    int32_t v = 0;
    ASSERT_TRUE(r.ReadInt32(v));
    EXPECT_FALSE(r.ReadInt32(v));
    EXPECT_NE(r.Error().find("byte 1"), std::string::npos) << r.Error();
    EXPECT_NE(r.Error().find("0xcc"), std::string::npos) << r.Error();

    // d2 is a form ReadInt32 accepts, but it needs four bytes and two follow. The error must
    // therefore speak of the length and not of a wrong type.
    const Bytes cut = {0xd2, 0x00, 0x01};
    eng::MsgPackReader c(cut.data(), cut.size());
    EXPECT_FALSE(c.ReadInt32(v));
    EXPECT_NE(c.Error().find("cut short"), std::string::npos) << c.Error();
}

}  // namespace
