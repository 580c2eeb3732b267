// The control file: what a release signs reads back the same, and any change to the signed text,
// a foreign key or a malformed field makes it offer nothing.
#include <gtest/gtest.h>

#include "update/control_file.h"
#include "update_server.h"

namespace vantrel::update {
namespace {

// Builds a one-package control file whose values the tests below find and replace as text, such as
// "Size=1234", "Time=14:30" and "Packages=1". If a value here changes, those replaces stop
// matching and the ASSERT_NE checks fail.
ControlFile Sample() {
    ControlFile file;
    file.version = VersionNumber::Parse("1.0.0.438").value();
    file.date = "13/12/2026";
    file.time = "14:30";
    file.packages.push_back({"vantrel-1.0.0.438.cab", 1234, Sha256("cab"), 5678, {"vantrel"}});
    return file;
}

TEST(ControlFile, SignedFileReadsBack) {
    const KeyPair key = testing::DevKey();
    // Signing and then reading with the same public key is the round trip. Every field, down to
    // the executables list, must come back unchanged.
    const auto read = ControlFile::Read(Sample().Signed(key), key.publicKey);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->version.Text(), "1.0.0.438");
    EXPECT_EQ(read->date, "13/12/2026");
    EXPECT_EQ(read->time, "14:30");
    ASSERT_EQ(read->packages.size(), 1u);
    EXPECT_EQ(read->packages[0].name, "vantrel-1.0.0.438.cab");
    EXPECT_EQ(read->packages[0].size, 1234);
    EXPECT_EQ(read->packages[0].sha256, Sha256("cab"));
    EXPECT_EQ(read->packages[0].unpacked, 5678);
    EXPECT_EQ(read->packages[0].executables, QStringList{"vantrel"});
}

TEST(ControlFile, AnyChangeOrForeignKeyBreaksTheSignature) {
    const KeyPair key = testing::DevKey();
    const QByteArray text = Sample().Signed(key);
    // Every byte of the signed body counts, down to a blank.
    for (const auto& [from, to] : std::vector<std::pair<QByteArray, QByteArray>>{
             {"1.0.0.438", "1.0.0.439"}, {"Size=1234", "Size=1235"}, {"14:30", "14:31"},
             {"Unpacked=5678", "Unpacked=56789"}, {"Version=", "Version= "}}) {
        QByteArray changed = text;
        changed.replace(from, to);
        ASSERT_NE(changed, text);
        // Each edit is made after signing, so the signed body no longer matches its signature.
        EXPECT_FALSE(ControlFile::Read(changed, key.publicKey).has_value()) << from.constData();
    }
    // The text is checked against the public key of a freshly made pair rather than the key that
    // signed it.
    EXPECT_FALSE(ControlFile::Read(text, NewKeyPair().publicKey).has_value());
    QByteArray badSignature = text;
    // Changes the last hex digit before the final newline: '0' becomes '1' and any other digit
    // becomes '0'. For example, "...a7\n" becomes "...a0\n", so the byte always differs.
    badSignature[badSignature.size() - 2] = badSignature.endsWith("0\n") ? '1' : '0';
    EXPECT_FALSE(ControlFile::Read(badSignature, key.publicKey).has_value());
    // The body alone, with no signature section, is refused.
    EXPECT_FALSE(ControlFile::Read(Sample().Body(), key.publicKey).has_value());
}

TEST(ControlFile, MalformedFieldsOfferNothingEvenWhenSigned) {
    const KeyPair key = testing::DevKey();
    const QByteArray body = Sample().Body();
    // Each change breaks exactly one field, and the loop below signs the changed body with the
    // right key. So only the field checks can refuse it: a bad date or time, a package count that
    // disagrees, a path or non-cab name, a non-positive size, a short digest, or a repeated or
    // empty executable.
    const std::vector<std::pair<QByteArray, QByteArray>> changes = {
        {"Version=1.0.0.438", "Version=1.0.438"},
        {"Version=1.0.0.438", "Version=1.0.0.x"},
        {"Date=13/12/2026", "Date=31/02/2026"},
        {"Time=14:30", "Time=25:30"},
        {"Packages=1", "Packages=0"},
        {"Packages=1", "Packages=2"},
        {"Name=vantrel-1.0.0.438.cab", "Name=../vantrel.cab"},
        {"Name=vantrel-1.0.0.438.cab", "Name=vantrel.zip"},
        {"Size=1234", "Size=-1"},
        {"Size=1234", "Size=0"},
        {"SHA256=", "SHA256=00"},
        {"Executable=vantrel", "Executable=../vantrel"},
        {"Executable=vantrel", "Executable=vantrel,vantrel"},
        {"Executable=vantrel", "Executable=vantrel,"},
    };
    for (const auto& [from, to] : changes) {
        QByteArray changed = body;
        changed.replace(from, to);
        ASSERT_NE(changed, body);
        // Appends the signature section by hand, as "[Signature]", then "Ed25519=" and the
        // signature over the changed body in hex.
        const QByteArray text = changed + "[Signature]\nEd25519=" + Sign(key, changed).toHex() + "\n";
        EXPECT_FALSE(ControlFile::Read(text, key.publicKey).has_value()) << to.constData();
    }
}

TEST(VersionNumber, ComparesNumberByNumber) {
    const auto v = [](const char* text) { return VersionNumber::Parse(text).value(); };
    EXPECT_LT(v("1.0.0.437"), v("1.0.0.438"));
    EXPECT_LT(v("1.0.0.999"), v("1.0.1.0"));
    EXPECT_LT(v("1.9.0.0"), v("1.10.0.0"));
    EXPECT_EQ(v("1.0.0.437"), v("01.0.0.437"));
    // Refused inputs: empty, three or five parts, an empty part, a letter, a negative part, and a
    // part of six digits.
    for (const char* bad : {"", "1.0.0", "1.0.0.0.0", "1..0.0", "1.0.0.a", "1.0.0.-1", "1.0.0.123456"}) {
        EXPECT_FALSE(VersionNumber::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace vantrel::update
