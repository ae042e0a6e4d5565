#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "runtime/value/Result.h"

// Ed25519 signatures of movie modules. A module that an update put into the
// storage folder runs only when the detached signature beside it
// ("load.so.sig": the 64 signature bytes) verifies against the public key of
// the install ("module.pub": the 32 key bytes as 64 hexadecimal digits, the
// form the signer tool writes). The signer makes keys and signatures; the
// client only verifies.
class ModuleSignature {
public:
    static constexpr size_t KEY_BYTES = 32;
    static constexpr size_t SIGNATURE_BYTES = 64;
    static constexpr std::string_view SIGNATURE_SUFFIX = ".sig";
    static constexpr std::string_view PUBLIC_KEY_FILE = "module.pub";

    using PublicKey = std::array<uint8_t, KEY_BYTES>;

    // The key in a public-key file: 64 hexadecimal digits, surrounding white
    // space allowed, nothing else.
    static rt::Result<PublicKey> readPublicKey(const std::filesystem::path& file);
    static rt::Result<PublicKey> parsePublicKey(std::string_view text);
    static std::string keyText(std::span<const uint8_t, KEY_BYTES> key);

    // True only for a signature of exactly SIGNATURE_BYTES that the key made
    // over exactly these bytes.
    static bool verify(std::span<const uint8_t> module, std::span<const uint8_t> signature,
                       const PublicKey& key);
};
