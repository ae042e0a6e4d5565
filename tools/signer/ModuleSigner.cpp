/*
 * Makes Ed25519 secret keys, keeps them as hex text files, and signs a module's bytes together
 * with its name and version. No state is held between calls: a key comes from generate or
 * readSecretKey and is handed to the other functions, which derive the public half from it when
 * needed. ModuleSignature supplies the signed header and both output formats.
 */
#include "signer/ModuleSigner.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <system_error>

#include "boot/ModuleSignature.h"
#include "runtime/io/FileSystem.h"

namespace {

std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

ModuleSigner::SecretKey ModuleSigner::generate() {
    // A repeated sodium_init returns 1, so only a negative result, a real failure, aborts.
    if (sodium_init() < 0) std::abort();
    std::array<uint8_t, 32> pk{};
    SecretKey sk{};
    // The public key can be dropped: libsodium's 64-byte secret key ends with a copy of it, which
    // publicKey extracts.
    crypto_sign_keypair(pk.data(), sk.data());
    return sk;
}

rt::Result<ModuleSigner::SecretKey> ModuleSigner::readSecretKey(const std::filesystem::path& file) {
    auto bytes = rt::fs::readAll(file);
    if (!bytes) return rt::Result<SecretKey>::failure(bytes);
    std::string text(bytes.value().begin(), bytes.value().end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    SecretKey key{};
    size_t length = 0;
    // A 64-byte key needs exactly 128 hex digits once trailing line ends and spaces are trimmed.
    // With no ignore set and no end pointer, sodium_hex2bin fails on any other character.
    if (text.size() != key.size() * 2 ||
        sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length, nullptr) != 0 ||
        length != key.size()) {
        sodium_memzero(text.data(), text.size());
        return rt::Result<SecretKey>::failure(file.string() + " is not a secret key");
    }
    sodium_memzero(text.data(), text.size());
    return rt::Result<SecretKey>::success(key);
}

rt::Result<bool> ModuleSigner::writeSecretKey(const std::filesystem::path& file, const SecretKey& key) {
    // O_EXCL: never replace a key; 0600: the key is its owner's alone.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return rt::Result<bool>::failure(file.string() + ": " + std::system_category().message(errno));
    // sodium_bin2hex ends its text with a zero byte, hence the extra place; the newline then
    // replaces it, giving 129 bytes.
    std::string hex(key.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    hex.back() = '\n';
    bool ok = ::write(fd, hex.data(), hex.size()) == static_cast<ssize_t>(hex.size());
    // The call stands left of && so that fsync and close run even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    sodium_memzero(hex.data(), hex.size());
    if (!ok) return rt::Result<bool>::failure("cannot write " + file.string());
    return rt::Result<bool>::success(true);
}

std::array<uint8_t, 32> ModuleSigner::publicKey(const SecretKey& key) {
    std::array<uint8_t, 32> pk{};
    crypto_sign_ed25519_sk_to_pk(pk.data(), key.data());
    return pk;
}

rt::Result<bool> ModuleSigner::writePublicKey(const std::filesystem::path& file, const SecretKey& key) {
    std::string text = ModuleSignature::keyText(publicKey(key)) + "\n";
    return rt::fs::writeAtomic(file, bytesOf(text));
}

ModuleSignature::Signed ModuleSigner::sign(std::string_view name, uint64_t version,
                                           std::span<const uint8_t> bytes, const SecretKey& key) {
    if (sodium_init() < 0) std::abort();
    ModuleSignature::Signed out;
    out.version = version;
    const std::vector<uint8_t> head = ModuleSignature::header(name, version);
    crypto_sign_state state;
    crypto_sign_init(&state);
    // Header first, then module bytes: a verifier must feed the same order through the multi-part
    // calls, as these sign a hash of the stream.
    crypto_sign_update(&state, head.data(), head.size());
    crypto_sign_update(&state, bytes.data(), bytes.size());
    crypto_sign_final_create(&state, out.signature.data(), nullptr, key.data());
    return out;
}

rt::Result<bool> ModuleSigner::signFile(const std::filesystem::path& file, uint64_t version,
                                        const SecretKey& key) {
    auto bytes = rt::fs::readAll(file);
    if (!bytes) return rt::Result<bool>::failure(bytes);
    // Only the last path component is signed, so "out/a.so" signs as "a.so".
    auto signature = sign(file.filename().string(), version, bytes.value(), key);
    std::filesystem::path out = file;
    // Appends to the whole name, keeping the module's own extension.
    out += std::string(ModuleSignature::SIGNATURE_SUFFIX);
    return rt::fs::writeAtomic(out, ModuleSignature::fileBytes(signature));
}
