#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "boot/ModuleSignature.h"

#include "runtime/value/Result.h"

// The signing half of the module signatures that ModuleSignature checks:
// Ed25519 (libsodium) key pairs and detached signatures.
//
// A secret key file holds the 64-byte secret key as 128 hexadecimal digits
// and is written readable by its owner only; the public key file holds the
// 32-byte public key as 64 digits; a signature file ("load.so.sig") is the
// one ModuleSignature reads: the module's version and the signature over its
// name, version and bytes.
class ModuleSigner {
public:
    using SecretKey = std::array<uint8_t, 64>;

    static SecretKey generate();
    static rt::Result<SecretKey> readSecretKey(const std::filesystem::path& file);
    // Refuses to replace an existing file: a key is made once and kept.
    static rt::Result<bool> writeSecretKey(const std::filesystem::path& file, const SecretKey& key);
    static std::array<uint8_t, 32> publicKey(const SecretKey& key);
    static rt::Result<bool> writePublicKey(const std::filesystem::path& file, const SecretKey& key);

    // The signature of a module of this file name and version.
    static ModuleSignature::Signed sign(std::string_view name, uint64_t version,
                                        std::span<const uint8_t> bytes, const SecretKey& key);
    // Writes file + ".sig" for the file as it is now, under its own name.
    static rt::Result<bool> signFile(const std::filesystem::path& file, uint64_t version,
                                     const SecretKey& key);
};
