// signer: keys and signatures of the movie modules.
//
//     signer keygen SECRET           make a new secret key (never replaces one)
//     signer public SECRET PUBLIC    write the public key of a secret key
//     signer sign SECRET MODULE VERSION   write MODULE.sig for this version
//     signer verify PUBLIC MODULE         check MODULE.sig and print its
//                                         version; exit 1 when it fails
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "boot/ModuleSignature.h"
#include "runtime/io/FileSystem.h"
#include "signer/ModuleSigner.h"

namespace {

constexpr const char* USAGE =
    "usage: signer keygen SECRET | public SECRET PUBLIC | sign SECRET MODULE VERSION | verify PUBLIC "
    "MODULE\n";

int fail(const std::string& message) {
    std::fprintf(stderr, "signer: %s\n", message.c_str());
    return 1;
}

int verify(const char* publicFile, const char* module) {
    auto key = ModuleSignature::readPublicKey(publicFile);
    if (!key) return fail(key.error());
    auto bytes = rt::fs::readAll(module);
    auto file = rt::fs::readAll(std::string(module) + std::string(ModuleSignature::SIGNATURE_SUFFIX));
    if (!bytes || !file) return fail("cannot read the module or its signature");
    auto signature = ModuleSignature::parseFile(file.value());
    if (!signature) return fail(signature.error());
    const std::string name = std::filesystem::path(module).filename().string();
    if (!ModuleSignature::verify(name, bytes.value(), signature.value(), key.value())) {
        return fail("does not verify");
    }
    std::printf("%s version %llu\n", name.c_str(),
                static_cast<unsigned long long>(signature.value().version));
    return 0;
}

// A whole number of decimal digits, as versions are given.
bool parseVersion(std::string_view text, uint64_t& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 3) {
        auto written = ModuleSigner::writeSecretKey(argv[2], ModuleSigner::generate());
        return written ? 0 : fail(written.error());
    }
    if (command == "public" && argc == 4) {
        auto key = ModuleSigner::readSecretKey(argv[2]);
        if (!key) return fail(key.error());
        auto written = ModuleSigner::writePublicKey(argv[3], key.value());
        return written ? 0 : fail(written.error());
    }
    if (command == "sign" && argc == 5) {
        uint64_t version = 0;
        if (!parseVersion(argv[4], version)) return fail("the version is not a whole number");
        auto key = ModuleSigner::readSecretKey(argv[2]);
        if (!key) return fail(key.error());
        auto signed_ = ModuleSigner::signFile(argv[3], version, key.value());
        return signed_ ? 0 : fail(signed_.error());
    }
    if (command == "verify" && argc == 4) return verify(argv[2], argv[3]);
    std::fputs(USAGE, stderr);
    return 2;
}
