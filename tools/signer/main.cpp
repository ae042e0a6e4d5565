// signer: keys and signatures of the movie modules.
//
//     signer keygen SECRET           make a new secret key (never replaces one)
//     signer public SECRET PUBLIC    write the public key of a secret key
//     signer sign SECRET MODULE      write MODULE.sig
//     signer verify PUBLIC MODULE    check MODULE.sig; exit 1 when it fails
#include <cstdio>
#include <string>
#include <string_view>

#include "boot/ModuleSignature.h"
#include "runtime/io/FileSystem.h"
#include "signer/ModuleSigner.h"

namespace {

constexpr const char* USAGE =
    "usage: signer keygen SECRET | public SECRET PUBLIC | sign SECRET MODULE | verify PUBLIC MODULE\n";

int fail(const std::string& message) {
    std::fprintf(stderr, "signer: %s\n", message.c_str());
    return 1;
}

int withKey(const char* file, int (*then)(const ModuleSigner::SecretKey&, const char*), const char* arg) {
    auto key = ModuleSigner::readSecretKey(file);
    if (!key) return fail(key.error());
    return then(key.value(), arg);
}

int verify(const char* publicFile, const char* module) {
    auto key = ModuleSignature::readPublicKey(publicFile);
    if (!key) return fail(key.error());
    auto bytes = rt::fs::readAll(module);
    auto signature = rt::fs::readAll(std::string(module) + std::string(ModuleSignature::SIGNATURE_SUFFIX));
    if (!bytes || !signature) return fail("cannot read the module or its signature");
    if (!ModuleSignature::verify(bytes.value(), signature.value(), key.value()))
        return fail("does not verify");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 3) {
        auto written = ModuleSigner::writeSecretKey(argv[2], ModuleSigner::generate());
        return written ? 0 : fail(written.error());
    }
    if (command == "public" && argc == 4) {
        return withKey(
            argv[2],
            [](const ModuleSigner::SecretKey& key, const char* out) {
                auto written = ModuleSigner::writePublicKey(out, key);
                return written ? 0 : fail(written.error());
            },
            argv[3]);
    }
    if (command == "sign" && argc == 4) {
        return withKey(
            argv[2],
            [](const ModuleSigner::SecretKey& key, const char* module) {
                auto signed_ = ModuleSigner::signFile(module, key);
                return signed_ ? 0 : fail(signed_.error());
            },
            argv[3]);
    }
    if (command == "verify" && argc == 4) return verify(argv[2], argv[3]);
    std::fputs(USAGE, stderr);
    return 2;
}
