#include "boot/ModuleSignature.h"

#include <sodium.h>

#include "runtime/io/FileSystem.h"

rt::Result<ModuleSignature::PublicKey> ModuleSignature::readPublicKey(const std::filesystem::path& file) {
    auto bytes = rt::fs::readAll(file);
    if (!bytes) return rt::Result<PublicKey>::failure(bytes.kind(), "no module key: " + bytes.error());
    const auto& b = bytes.value();
    return parsePublicKey(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

rt::Result<ModuleSignature::PublicKey> ModuleSignature::parsePublicKey(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    size_t begin = text.find_first_not_of(space);
    size_t end = text.find_last_not_of(space);
    if (begin == std::string_view::npos) return rt::Result<PublicKey>::failure("empty module key");
    text = text.substr(begin, end - begin + 1);
    PublicKey key{};
    size_t length = 0;
    if (text.size() != KEY_BYTES * 2 ||
        sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length, nullptr) != 0 ||
        length != KEY_BYTES) {
        return rt::Result<PublicKey>::failure("module key is not 64 hexadecimal digits");
    }
    return rt::Result<PublicKey>::success(key);
}

std::string ModuleSignature::keyText(std::span<const uint8_t, KEY_BYTES> key) {
    std::string hex(KEY_BYTES * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    hex.pop_back();
    return hex;
}

bool ModuleSignature::verify(std::span<const uint8_t> module, std::span<const uint8_t> signature,
                             const PublicKey& key) {
    if (signature.size() != SIGNATURE_BYTES || sodium_init() < 0) return false;
    return crypto_sign_verify_detached(signature.data(), module.data(), module.size(), key.data()) == 0;
}
