/*
 * Reads keys and signature files and checks a module against them with libsodium. verify rebuilds
 * the header from the name and the claimed version, then feeds it and the module's bytes to the
 * signature check. The layouts in header and fileBytes are a contract with the signer: any change
 * to them invalidates existing signatures or files.
 */
#include "boot/ModuleSignature.h"

#include <sodium.h>

#include <algorithm>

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
    // Text of white space alone ends here, before begin and end, both npos, could be used in
    // substr.
    if (begin == std::string_view::npos)
        return rt::Result<PublicKey>::failure(rt::ErrorKind::Malformed, "empty module key");
    text = text.substr(begin, end - begin + 1);
    PublicKey key{};
    size_t length = 0;
    // The length is checked first, so the decoder sees exactly 64 characters. With no ignore set
    // and no end pointer, it fails at the first character that is not a hexadecimal digit.
    if (text.size() != KEY_BYTES * 2 ||
        sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length, nullptr) != 0 ||
        length != KEY_BYTES) {
        return rt::Result<PublicKey>::failure(rt::ErrorKind::Malformed,
                                              "module key is not 64 hexadecimal digits");
    }
    return rt::Result<PublicKey>::success(key);
}

std::string ModuleSignature::keyText(std::span<const uint8_t, KEY_BYTES> key) {
    // sodium_bin2hex also writes a terminating zero, so the buffer takes 65 characters and the
    // last is dropped afterwards.
    std::string hex(KEY_BYTES * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    hex.pop_back();
    return hex;
}

rt::Result<ModuleSignature::Signed> ModuleSignature::parseFile(std::span<const uint8_t> file) {
    using Out = rt::Result<Signed>;
    // The size test comes first and guarantees the bytes that the stamp comparison and the reads
    // below rely on: 4 + 8 + 64 = 76.
    if (file.size() != FILE_BYTES || !std::equal(STAMP.begin(), STAMP.end(), file.begin())) {
        return Out::failure(rt::ErrorKind::Malformed, "not a module signature file");
    }
    Signed out;
    // Most significant byte first: six zero bytes followed by 1 and 2 give 1 * 256 + 2 = 258.
    for (size_t i = 0; i < 8; ++i) out.version = (out.version << 8) | file[STAMP.size() + i];
    std::copy(file.end() - SIGNATURE_BYTES, file.end(), out.signature.begin());
    return Out::success(out);
}

std::vector<uint8_t> ModuleSignature::fileBytes(const Signed& signature) {
    std::vector<uint8_t> out(STAMP.begin(), STAMP.end());
    // The inverse of the loop in parseFile: shift 56 emits the top byte first, shift 0 the lowest
    // last.
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(signature.version >> shift));
    out.insert(out.end(), signature.signature.begin(), signature.signature.end());
    return out;
}

std::vector<uint8_t> ModuleSignature::header(std::string_view name, uint64_t version) {
    constexpr std::string_view DOMAIN = "tovan movie module";
    std::vector<uint8_t> out(DOMAIN.begin(), DOMAIN.end());
    // The zero ends the domain text. For "load.so" the header is 18 + 1 + 4 + 7 + 8 = 38 bytes.
    out.push_back(0);
    // The name's length first, so no name and version run into each other.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(name.size() >> shift));
    out.insert(out.end(), name.begin(), name.end());
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(version >> shift));
    return out;
}

bool ModuleSignature::verify(std::string_view name, std::span<const uint8_t> module, const Signed& signature,
                             const PublicKey& key) {
    // sodium_init may be called repeatedly; it answers 1 when already initialised, so only a
    // negative value is a failure.
    if (sodium_init() < 0) return false;
    // Signed in parts (Ed25519ph), so a module is never copied to put the
    // header in front of it.
    const std::vector<uint8_t> head = header(name, signature.version);
    crypto_sign_state state;
    crypto_sign_init(&state);
    // Header first, then module: the hash depends on this order but not on how the data is split
    // between updates.
    crypto_sign_update(&state, head.data(), head.size());
    crypto_sign_update(&state, module.data(), module.size());
    return crypto_sign_final_verify(&state, signature.signature.data(), key.data()) == 0;
}
