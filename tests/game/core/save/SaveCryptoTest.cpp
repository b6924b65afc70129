/*
 * Tests the AES-256-CBC helpers against a published vector, by round trips and with inputs they
 * must refuse, then the random texts and clock seeds of the save code. The hex helpers turn the
 * vector into the byte vectors and strings that the cipher calls take. The later tests replace the
 * game's global random source with a scripted one, which shows whether a call drew from it or
 * reseeded it. Each of those tests puts the default source back before it ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/save/SaveCrypto.h"
#include "game/core/save/SaveData.h"

namespace {

using tarn::SaveCrypto;
using Bytes = std::vector<uint8_t>;

// Takes two digits at a time; a last digit without a partner is dropped, and the empty text gives
// no bytes.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Keys and IVs are passed as strings but hold raw bytes. Building from the iterator range keeps
// zero bytes, which matters because the IV below starts with one; a C string would end there.
std::string AsText(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt. The fifth block is the PKCS#7 padding block (sixteen
// bytes of 0x10) that follows a whole-block plain text.
const std::string kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kIv = "000102030405060708090a0b0c0d0e0f";
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
const std::string kPaddingBlock = "3f461796d6b0d6b2e0c2a72b4d80e644";

TEST(SaveCrypto, EncryptsTheKnownAnswerVector) {
    Bytes cipher;
    ASSERT_TRUE(
        SaveCrypto::EncryptAes256Cbc(FromHex(kPlain), AsText(FromHex(kKey)), AsText(FromHex(kIv)), cipher));
    EXPECT_EQ(cipher, FromHex(kCipher + kPaddingBlock));
}

TEST(SaveCrypto, DecryptsTheKnownAnswerVector) {
    Bytes plain;
    ASSERT_TRUE(SaveCrypto::DecryptAes256Cbc(FromHex(kCipher + kPaddingBlock), AsText(FromHex(kKey)),
                                             AsText(FromHex(kIv)), plain));
    EXPECT_EQ(plain, FromHex(kPlain));
}

TEST(SaveCrypto, CipherIsWholeBlocksWithPadding) {
    const std::string key(32, 'k'), iv(16, 'i');
    struct Case {
        size_t plain;
        size_t cipher;
    };
    // 16 × (floor(n / 16) + 1)
    const Case kCases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {232, 240}, {240, 256}};
    // Padding is added even to whole blocks, so 240 bytes become 16 × (15 + 1) = 256 and the empty
    // text becomes one block. Decrypting must give back the exact length, not just the content.
    for (const auto& c : kCases) {
        Bytes cipher, back;
        const Bytes plain(c.plain, 0x5a);
        ASSERT_TRUE(SaveCrypto::EncryptAes256Cbc(plain, key, iv, cipher));
        EXPECT_EQ(cipher.size(), c.cipher) << c.plain;
        ASSERT_TRUE(SaveCrypto::DecryptAes256Cbc(cipher, key, iv, back));
        EXPECT_EQ(back, plain);
    }
}

TEST(SaveCrypto, RefusesWrongKeysAndShapes) {
    const std::string key(32, 'k'), other(32, 'K'), iv(16, 'i');
    Bytes cipher, plain;
    // 40 bytes pad up to 48, a valid cipher text that the refusals below start from.
    ASSERT_TRUE(SaveCrypto::EncryptAes256Cbc(Bytes(40, 1), key, iv, cipher));
    // A wrong key nearly always shows as bad padding; this pair does.
    EXPECT_FALSE(SaveCrypto::DecryptAes256Cbc(cipher, other, iv, plain));
    // 47 bytes are not whole blocks.
    EXPECT_FALSE(SaveCrypto::DecryptAes256Cbc(Bytes(cipher.begin(), cipher.end() - 1), key, iv, plain));
    // Even an empty plain text encrypts to 16 bytes, so an empty cipher text can't be a valid one.
    EXPECT_FALSE(SaveCrypto::DecryptAes256Cbc(Bytes(), key, iv, plain));
    // The key must be exactly 32 bytes and the IV 16; each call here is one byte short in one of
    // them.
    EXPECT_FALSE(SaveCrypto::EncryptAes256Cbc(Bytes(4, 1), std::string(31, 'k'), iv, cipher));
    EXPECT_FALSE(SaveCrypto::EncryptAes256Cbc(Bytes(4, 1), key, std::string(15, 'i'), cipher));
}

TEST(SaveCrypto, PickUniformRefusesTheBytesThatWouldFavourTheFirstCharacters) {
    struct Case {
        uint8_t byte;
        size_t size;
        bool ok;
        size_t index;
    };
    // 62 characters: 256 mod 62 = 8, so bytes 248..255 are refused; 36: 256 mod 36 = 4, 252..255.
    const Case kCases[] = {
        {0, 62, true, 0},    {61, 62, true, 61},  {62, 62, true, 0},   {247, 62, true, 61},
        {248, 62, false, 0}, {255, 62, false, 0}, {35, 36, true, 35},  {36, 36, true, 0},
        {251, 36, true, 35}, {252, 36, false, 0}, {255, 36, false, 0}, {255, 16, true, 15},
    };
    for (const auto& c : kCases) {
        // Starts outside every alphabet used here, so an accepted byte that left the index
        // unwritten would fail. For a refused byte the index is not checked.
        size_t index = 999;
        EXPECT_EQ(SaveCrypto::PickUniform(c.byte, c.size, index), c.ok) << int(c.byte) << " of " << c.size;
        if (c.ok) {
            EXPECT_EQ(index, c.index);
        }
    }
}

TEST(SaveCrypto, RandomTextsUseTheirAlphabetAndLeaveTheGameGeneratorAlone) {
    auto scripted = std::make_unique<eng::ScriptedRandom>();
    scripted->PushInt(7);
    // The raw pointer is taken before ownership moves to the generator, so the script can still be
    // inspected while it is installed.
    auto* script = scripted.get();
    eng::Random::SetSource(std::move(scripted));

    // If either text drew from the game's generator, it would use up the single number queued
    // above.
    const std::string iv = tarn::SaveData::CreatePassword(16);
    const std::string id = tarn::SaveData::CreatePassword_Sub(8);
    EXPECT_EQ(iv.size(), 16u);
    EXPECT_EQ(id.size(), 8u);
    EXPECT_EQ(iv.find_first_not_of(tarn::SaveData::PasswordChars), std::string::npos);
    EXPECT_EQ(id.find_first_not_of(tarn::SaveData::PasswordChars_small), std::string::npos);
    EXPECT_EQ(script->PendingInts(), 1u);  // no draw was taken from the game's sequence
    eng::Random::SetSource(nullptr);

    // Over many draws every character of the small alphabet turns up.
    std::set<char> seen;
    // 200 texts of 8 characters make 1600 draws, about 44 for each of the 36 characters, so a
    // missing one points to the picking and not to chance.
    for (int i = 0; i < 200; ++i) {
        for (char ch : tarn::SaveData::CreatePassword_Sub(8)) seen.insert(ch);
    }
    EXPECT_EQ(seen.size(), 36u);
}

TEST(SaveData, ClockSeedFollowsTheFormula) {
    struct Case {
        int num, day, hour, minute, second, ms;
        int32_t seed;
    };
    // The seed is day × 5184000 + hour × 216000 + minute × 3600 + second × 60 + ms + num. The day
    // counts from 1, so the smallest seed with num 0 is 5184000 and not 0.
    const Case kCases[] = {
        {0, 1, 0, 0, 0, 0, 5184000},
        {1, 1, 0, 0, 0, 0, 5184001},
        {0, 2, 1, 1, 1, 1, 10368000 + 216000 + 3600 + 60 + 1},
        // 31 × 5184000 + 23 × 216000 + 59 × 3600 + 59 × 60 + 999 + 2
        {2, 31, 23, 59, 59, 999, 165888941},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(tarn::SaveData::ClockSeed(c.num, c.day, c.hour, c.minute, c.second, c.ms), c.seed);
    }
}

TEST(SaveData, RandomSeedChangeReseedsTheGameGenerator) {
    auto scripted = std::make_unique<eng::ScriptedRandom>();
    auto* script = scripted.get();
    eng::Random::SetSource(std::move(scripted));
    tarn::SaveData::RandomSeedChange(5);
    EXPECT_EQ(script->SeedCount(), 1);
    // Whatever the clock says, the seed lies between day 1 at midnight and day 31 at 23:59:59.999.
    EXPECT_GE(script->LastSeed(), 5 + 5184000);
    // The upper bound is the last row of the table above without its num: 165888941 - 2 =
    // 165888939.
    EXPECT_LE(script->LastSeed(), 5 + 165888939);
    // The call without an argument must reseed as well; only the count is checked.
    tarn::SaveData::RandomSeedChange();
    EXPECT_EQ(script->SeedCount(), 2);
    // The source is shared by the whole process, so leaving the script installed would affect
    // later tests.
    eng::Random::SetSource(nullptr);
}

}  // namespace
