// The protected-file cipher: key derivation, one keystream across the buffer's blocks (checked
// against RFC 6229 and against one RC4 pass over a file longer than the buffer), and the file
// handling around it.
#include "storage/cipher_file.h"

#include <gtest/gtest.h>
#include <nettle/arcfour.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;
using vantrel::storage::CipherFile;
using vantrel::storage::CipherFileWithKey;
using vantrel::storage::KeyFromPassword;
using vantrel::storage::Rc4Key;

// Each byte becomes two lowercase hex digits, high nibble first, so byte 0x3A gives "3a"; the
// unsigned char loop variable keeps bytes above 0x7F from yielding negative indices.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// Lets keys be compared as hex strings, so a failing expectation prints readable digits.
std::string Hex(const Rc4Key& key) {
    return Hex(std::string(key.begin(), key.end()));
}

// Byte i is (7*i + 3) mod 256, giving 3, 10, 17, ...; because 7 is odd, every 256-byte stretch
// holds each byte value once, so the data is never constant or all zero.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return bytes;
}

// Longer than 26 characters, so it also has characters that, per the key tests below, never reach
// the key.
const std::u16string kPassword = u"Test-password-not-shipped_0123456789abcdefghijklmn";

// Both expected keys are 32 hex digits: 16 bytes, the first 16 of the 20-byte SHA-1 digest.
TEST(KeyFromPassword, HashesTheFirstLBytesOfUtf16le) {
    // u"\u6261c..." is 61 62 63 00 ... in UTF-16LE: its first 3 bytes are "abc", whose SHA-1
    // is the FIPS 180 example a9993e36...
    EXPECT_EQ(Hex(KeyFromPassword(u"\u6261cA")), "a9a18650ad2494f48c636c0cbacded12");
    // 51 ASCII characters: 25 characters with their zero bytes and the 26th's low byte.
    EXPECT_EQ(Hex(KeyFromPassword(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY")),
              "13b48b9978358314723127272ec9eaf2");
}

// Each variant changes base in one place: tail replaces characters 26 to 50, highByte only the
// high byte of character 25, lowByte its low byte, and early character 24. The first two must keep
// the key and the last two must change it, which fixes the cut at 51 bytes of UTF-16LE.
TEST(KeyFromPassword, OnlyTheFirst25CharactersAndTheLowByteOfThe26thCount) {
    const std::u16string base = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY";
    std::u16string tail = base;
    tail.replace(26, 25, u"0123456789012345678901234");
    std::u16string highByte = base;
    // OR-ing 0x4100 sets bits in the high byte only and leaves the low byte 0x7A, so only a byte
    // the key ignores changes.
    highByte[25] = static_cast<char16_t>(u'z' | 0x4100);
    std::u16string lowByte = base;
    lowByte[25] = u'y';
    std::u16string early = base;
    early[24] = u'Y';

    EXPECT_EQ(KeyFromPassword(tail), KeyFromPassword(base));
    EXPECT_EQ(KeyFromPassword(highByte), KeyFromPassword(base));
    EXPECT_NE(KeyFromPassword(lowByte), KeyFromPassword(base));
    EXPECT_NE(KeyFromPassword(early), KeyFromPassword(base));

    // Equal keys must also give equal files, so CipherFile's output depends on the password only
    // through KeyFromPassword.
    TempFolder folder;
    WriteBytes(folder / "plain", Pattern(600));
    CipherFile(folder / "plain", folder / "a", base, true);
    CipherFile(folder / "plain", folder / "b", tail, true);
    EXPECT_EQ(ReadBytes(folder / "a"), ReadBytes(folder / "b"));
}

TEST(CipherFileWithKey, MatchesRfc6229) {
    struct Sample {
        std::size_t offset;
        const char* keystream;
    };
    // RFC 6229, 128-bit key 0x0102...0f10.
    const Sample samples[] = {
        {0, "9ac7cc9a609d1ef7b2932899cde41b97"},    {16, "5248c4959014126a6e8a84f11d1a9e1c"},
        {240, "065902e4b620f6cc36c8589f66432f2b"},  {256, "d39d566bc6bce3010768151549f3873f"},
        {496, "b6d1e6c4a5e4771cad79538df295fb11"},  {512, "c68c1d5c559a974123df1dbc52a43b89"},
        {752, "c5ecf88de897fd57fed301701b82a259"},  {768, "eccbe13de1fcc91c11a0b26c0bc8fa4d"},
        {1008, "e7a72574f8782ae26aabcf9ebcd66065"}, {1024, "bdf0324e6083dcc6d3cedd3ca8c53c16"},
    };
    // Fills bytes 1, 2, 3 and upward across the whole key.
    Rc4Key key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i + 1);

    TempFolder folder;
    // Enciphering zeros writes the raw keystream, because x XOR 0 is x. The 1040 bytes reach the
    // last sample at offset 1024 plus its 16 bytes.
    WriteBytes(folder / "zeros", std::string(1040, '\0'));
    CipherFileWithKey(folder / "zeros", folder / "stream", key);
    const std::string stream = ReadBytes(folder / "stream");
    // ASSERT stops the test here, so substr below never runs on a short output.
    ASSERT_EQ(stream.size(), 1040u);
    for (const Sample& sample : samples) {
        EXPECT_EQ(Hex(stream.substr(sample.offset, 16)), sample.keystream)
            << "offset " << sample.offset;
    }
}

// The reference is one Nettle arcfour pass over all the plaintext with the same derived key. Equal
// output shows that the keystream runs on across CipherFile's reads instead of restarting at each
// one.
TEST(CipherFile, FileLongerThanTheBufferEqualsOneRc4Pass) {
    TempFolder folder;
    const std::string plain = Pattern(150001);
    WriteBytes(folder / "plain", plain);
    CipherFile(folder / "plain", folder / "protected", kPassword, true);

    const Rc4Key key = KeyFromPassword(kPassword);
    arcfour_ctx rc4;
    arcfour_set_key(&rc4, key.size(), key.data());
    std::string expected(plain.size(), '\0');
    arcfour_crypt(&rc4, plain.size(), reinterpret_cast<std::uint8_t*>(expected.data()),
                  reinterpret_cast<const std::uint8_t*>(plain.data()));
    EXPECT_EQ(ReadBytes(folder / "protected"), expected);
}

// The sizes cover a single byte, 511 to 513 around a 512-byte boundary, and 70000 bytes.
TEST(CipherFile, RoundTripsInEitherDirection) {
    for (std::size_t size : {std::size_t{1}, std::size_t{511}, std::size_t{512}, std::size_t{513},
                             std::size_t{70000}}) {
        SCOPED_TRACE(size);
        TempFolder folder;
        const std::string plain = Pattern(size);
        WriteBytes(folder / "plain", plain);
        CipherFile(folder / "plain", folder / "protected", kPassword, true);
        const std::string protectedBytes = ReadBytes(folder / "protected");
        EXPECT_EQ(protectedBytes.size(), plain.size());
        EXPECT_NE(protectedBytes, plain);
        CipherFile(folder / "protected", folder / "deciphered", kPassword, false);
        EXPECT_EQ(ReadBytes(folder / "deciphered"), plain);
        // Enciphering the protected file again also restores the plaintext, because RC4 XORs the
        // same keystream either way.
        CipherFile(folder / "protected", folder / "twice", kPassword, true);
        EXPECT_EQ(ReadBytes(folder / "twice"), plain);
    }
}

// The destination must end at size 0 both when it is new and when it held 100 bytes, so an empty
// source still truncates the destination.
TEST(CipherFile, EmptySourceCreatesOrEmptiesTheDestination) {
    TempFolder folder;
    WriteBytes(folder / "empty", "");
    CipherFile(folder / "empty", folder / "new", kPassword, true);
    ASSERT_TRUE(std::filesystem::exists(folder / "new"));
    EXPECT_EQ(std::filesystem::file_size(folder / "new"), 0u);

    WriteBytes(folder / "old", Pattern(100));
    CipherFile(folder / "empty", folder / "old", kPassword, false);
    EXPECT_EQ(std::filesystem::file_size(folder / "old"), 0u);
}

// The 700-byte result replaces the 5000 bytes of 'x' with none of them left at the end, and
// deciphering gives the pattern back.
TEST(CipherFile, LongerDestinationIsCutToTheSourceLength) {
    TempFolder folder;
    WriteBytes(folder / "plain", Pattern(700));
    WriteBytes(folder / "protected", std::string(5000, 'x'));
    CipherFile(folder / "plain", folder / "protected", kPassword, true);
    EXPECT_EQ(std::filesystem::file_size(folder / "protected"), 700u);
    CipherFile(folder / "protected", folder / "back", kPassword, false);
    EXPECT_EQ(ReadBytes(folder / "back"), Pattern(700));
}

// Both a missing path and a folder must raise FileError naming the source, and the destination
// must still read "keep me", so the destination is not truncated before the source proves
// readable.
TEST(CipherFile, UnreadableSourceWritesNothingAndNamesThePath) {
    TempFolder folder;
    WriteBytes(folder / "destination", "keep me");
    std::filesystem::create_directory(folder / "a folder");
    for (const char* source : {"missing", "a folder"}) {
        SCOPED_TRACE(source);
        try {
            CipherFile(folder / source, folder / "destination", kPassword, false);
            // ADD_FAILURE records the failure without leaving the loop, so the destination check
            // still runs.
            ADD_FAILURE() << "no error";
        } catch (const vantrel::storage::FileError& e) {
            EXPECT_NE(std::string(e.what()).find((folder / source).string()), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(ReadBytes(folder / "destination"), "keep me");
    }
}

// The parent folder does not exist, so creating the file fails, and the message must contain the
// full destination path.
TEST(CipherFile, DestinationThatCannotBeCreatedNamesThePath) {
    TempFolder folder;
    WriteBytes(folder / "plain", Pattern(10));
    const auto destination = folder / "no such folder" / "protected";
    try {
        CipherFile(folder / "plain", destination, kPassword, true);
        ADD_FAILURE() << "no error";
    } catch (const vantrel::storage::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(destination.string()), std::string::npos) << e.what();
    }
}

}  // namespace
