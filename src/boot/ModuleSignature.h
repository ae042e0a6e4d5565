#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Result.h"

// Ed25519 signatures of movie modules. A module that an update put into the
// storage folder runs only when the signature file beside it ("load.so.sig")
// verifies against the public key of the install ("module.pub": the 32 key
// bytes as 64 hexadecimal digits, the form the signer tool writes). The
// signer makes keys and signatures; the client only verifies.
//
// What is signed is the module's file name and version together with its
// bytes, so a signature cannot be moved to another module (the loader's
// signed bytes stored as "main.so") nor an old signed release brought back:
// the loader refuses a stored module older than the installed one. A
// signature file is the stamp "TVM1", the version as 8 big-endian bytes and
// the 64 signature bytes.
class ModuleSignature {
public:
    static constexpr size_t KEY_BYTES = 32;
    static constexpr size_t SIGNATURE_BYTES = 64;
    static constexpr std::string_view STAMP = "TVM1";
    static constexpr size_t FILE_BYTES = 4 + 8 + SIGNATURE_BYTES;
    static constexpr std::string_view SIGNATURE_SUFFIX = ".sig";
    static constexpr std::string_view PUBLIC_KEY_FILE = "module.pub";

    using PublicKey = std::array<uint8_t, KEY_BYTES>;
    using Signature = std::array<uint8_t, SIGNATURE_BYTES>;

    // A signature file's content.
    struct Signed {
        uint64_t version = 0;
        Signature signature{};
    };

    // The key in a public-key file: 64 hexadecimal digits, surrounding white
    // space allowed, nothing else.
    static rt::Result<PublicKey> readPublicKey(const std::filesystem::path& file);
    static rt::Result<PublicKey> parsePublicKey(std::string_view text);
    static std::string keyText(std::span<const uint8_t, KEY_BYTES> key);

    // A signature file of exactly FILE_BYTES with the stamp, or a failure.
    static rt::Result<Signed> parseFile(std::span<const uint8_t> file);
    static std::vector<uint8_t> fileBytes(const Signed& signature);

    // What the signature covers ahead of the module's bytes: a domain text,
    // the file name and the version.
    static std::vector<uint8_t> header(std::string_view name, uint64_t version);

    // True only when the key signed this name, version and these bytes.
    static bool verify(std::string_view name, std::span<const uint8_t> module, const Signed& signature,
                       const PublicKey& key);
};
