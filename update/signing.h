// Ed25519 signatures and SHA-256 digests on nettle. The program only verifies; signing and key
// making serve the release tool and the tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace vantrel::update {

using PublicKey = std::array<std::uint8_t, 32>;

struct KeyPair {
    std::array<std::uint8_t, 32> secret{};
    PublicKey publicKey{};
};

// 64 hexadecimal digits, as the build setting holds the key.
std::optional<PublicKey> PublicKeyFromHex(const QByteArray& hex);
QByteArray Hex(const PublicKey& key);

bool VerifySignature(const PublicKey& key, const QByteArray& message, const QByteArray& signature);
QByteArray Sign(const KeyPair& pair, const QByteArray& message);

// A fresh pair from the system's random source.
KeyPair NewKeyPair();
// The key file: "secret=" and "public=" lines in hexadecimal; the file must stay private.
QByteArray KeyFileText(const KeyPair& pair);
std::optional<KeyPair> KeyPairFromFileText(const QByteArray& text);

// SHA-256 of the bytes, 32 raw bytes.
QByteArray Sha256(const QByteArray& data);

}  // namespace vantrel::update
