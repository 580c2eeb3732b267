// Thin wrappers over nettle's ed25519_sha512 and sha256. A key file is re-derived from its secret
// on reading, so a file whose public line was edited cannot sign under another name.
#include "signing.h"

#include <nettle/eddsa.h>
#include <nettle/sha2.h>

#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cstring>

namespace vantrel::update {

namespace {

// Needs exactly 2*N hex digits once surrounding whitespace is trimmed, so a key (N=32) needs 64.
// Each character is checked first because QByteArray::fromHex skips invalid characters instead of
// failing. The trim also drops a "\r" left by CRLF line ends.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> BytesFromHex(const QByteArray& hex) {
    const QByteArray trimmed = hex.trimmed();
    if (trimmed.size() != static_cast<qsizetype>(2 * N)) return std::nullopt;
    for (const char c : trimmed) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    const QByteArray raw = QByteArray::fromHex(trimmed);
    std::array<std::uint8_t, N> bytes{};
    // After the checks, `raw` holds exactly N bytes, so the copy fills the array.
    std::copy(raw.begin(), raw.end(), bytes.begin());
    return bytes;
}

template <std::size_t N>
QByteArray HexOf(const std::array<std::uint8_t, N>& bytes) {
    // Gives 2*N lowercase hex digits.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), N).toHex();
}

PublicKey PublicOf(const std::array<std::uint8_t, 32>& secret) {
    PublicKey key{};
    ed25519_sha512_public_key(key.data(), secret.data());
    return key;
}

}  // namespace

std::optional<PublicKey> PublicKeyFromHex(const QByteArray& hex) {
    return BytesFromHex<32>(hex);
}

QByteArray Hex(const PublicKey& key) {
    return HexOf(key);
}

bool VerifySignature(const PublicKey& key, const QByteArray& message, const QByteArray& signature) {
    // A signature of the wrong length is refused before nettle reads a fixed-size buffer from it.
    // A result of 1 means the signature is valid.
    if (signature.size() != ED25519_SIGNATURE_SIZE) return false;
    return ed25519_sha512_verify(key.data(), static_cast<std::size_t>(message.size()),
                                 reinterpret_cast<const std::uint8_t*>(message.constData()),
                                 reinterpret_cast<const std::uint8_t*>(signature.constData())) == 1;
}

QByteArray Sign(const KeyPair& pair, const QByteArray& message) {
    // Sized for nettle to write the whole signature into.
    QByteArray signature(ED25519_SIGNATURE_SIZE, '\0');
    ed25519_sha512_sign(pair.publicKey.data(), pair.secret.data(),
                        static_cast<std::size_t>(message.size()),
                        reinterpret_cast<const std::uint8_t*>(message.constData()),
                        reinterpret_cast<std::uint8_t*>(signature.data()));
    return signature;
}

KeyPair NewKeyPair() {
    KeyPair pair;
    std::array<quint32, 8> words{};
    // Eight 32-bit words make 32 bytes, exactly the secret's size, so the memcpy takes all of
    // them.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::memcpy(pair.secret.data(), words.data(), pair.secret.size());
    pair.publicKey = PublicOf(pair.secret);
    return pair;
}

QByteArray KeyFileText(const KeyPair& pair) {
    return "# Vantrel update signing key. Keep this file secret; never ship it.\n"
           "secret=" +
           HexOf(pair.secret) + "\npublic=" + HexOf(pair.publicKey) + "\n";
}

// The first "secret=" line decides. If its hex is malformed, the result is nullopt without looking
// further. Every other line, "public=" included, is ignored. mid(7) skips the seven characters of
// "secret=".
std::optional<KeyPair> KeyPairFromFileText(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("secret=")) continue;
        const auto secret = BytesFromHex<32>(line.mid(7));
        if (!secret) return std::nullopt;
        KeyPair pair;
        pair.secret = *secret;
        pair.publicKey = PublicOf(pair.secret);
        return pair;
    }
    return std::nullopt;
}

// One-shot digest of the whole buffer. CheckPackage compares its 32 raw bytes directly with the
// signed checksum.
QByteArray Sha256(const QByteArray& data) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, static_cast<std::size_t>(data.size()),
                  reinterpret_cast<const std::uint8_t*>(data.constData()));
    QByteArray digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&context, SHA256_DIGEST_SIZE, reinterpret_cast<std::uint8_t*>(digest.data()));
    return digest;
}

}  // namespace vantrel::update
