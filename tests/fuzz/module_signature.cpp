// A module's signature file and a public-key file from arbitrary bytes: what
// reads back writes the same bytes again, and a signature checked against
// the key read from the same input never crashes the check.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzSetUp.h"
#include "boot/ModuleSignature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::span<const uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto signature = ModuleSignature::parseFile(bytes);
    if (signature.ok()) {
        const auto again = ModuleSignature::fileBytes(signature.value());
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) __builtin_trap();
    }
    auto key = ModuleSignature::parsePublicKey(text);
    if (key.ok()) {
        auto reread = ModuleSignature::parsePublicKey(ModuleSignature::keyText(key.value()));
        if (!reread.ok() || reread.value() != key.value()) __builtin_trap();
    }
    // The module's bytes are the input itself, signed by whatever key the
    // input names (or none): a forged signature must simply fail.
    if (signature.ok() && key.ok())
        (void)ModuleSignature::verify("main.so", bytes, signature.value(), key.value());
    return 0;
}
