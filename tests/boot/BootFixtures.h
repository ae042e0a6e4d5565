#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/codec/Amf3.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"
#include "runtime/zip/Deflate.h"
#include "runtime/zip/Png.h"
#include "signer/ModuleSigner.h"

// Fixtures of the start-up tests, made by code: update packs, pictures,
// signed modules and plain files.
namespace bootfixtures {

using Bytes = std::vector<uint8_t>;

inline Bytes bytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline std::string text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A plain write: fixtures need no flush to disk.
inline void put(const std::filesystem::path& file, const Bytes& body) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
}
inline void put(const std::filesystem::path& file, std::string_view body) {
    put(file, bytes(body));
}

// The inflated form of an update pack: the bodies in order, an AMF3 index of
// [offset, length] (and "version" unless it is null), the index length.
inline Bytes inflatedPack(const std::vector<std::pair<std::string, std::string>>& files,
                          rt::Value version = rt::Value()) {
    Bytes out;
    rt::Value index = rt::Value::object();
    for (const auto& [path, body] : files) {
        index.set(path,
                  rt::Value::array({static_cast<double>(out.size()), static_cast<double>(body.size())}));
        out.insert(out.end(), body.begin(), body.end());
    }
    if (!version.isUndefined()) index.set("version", version);
    rt::ByteArray amf;
    rt::Amf3::write(amf, index);
    out.insert(out.end(), amf.view().begin(), amf.view().end());
    uint32_t n = static_cast<uint32_t>(amf.length());
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(n >> shift));
    return out;
}

// As the update server serves it: one raw DEFLATE stream.
inline Bytes pack(const std::vector<std::pair<std::string, std::string>>& files,
                  rt::Value version = rt::Value()) {
    return rt::Deflate::deflate(inflatedPack(files, std::move(version)));
}

inline Bytes png(int width, int height, uint32_t bgra = 0xFF2040C0) {
    rt::Image image;
    image.width = width;
    image.height = height;
    image.bgra.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < image.bgra.size(); i += 4) {
        for (int c = 0; c < 4; ++c) image.bgra[i + c] = static_cast<uint8_t>(bgra >> (8 * c));
    }
    return rt::Png::encode(image);
}

// A signature file for a module of that name and version.
inline Bytes signatureOf(std::string_view name, const Bytes& body, const ModuleSigner::SecretKey& key,
                         uint64_t version = 1) {
    return ModuleSignature::fileBytes(ModuleSigner::sign(name, version, body, key));
}

// A module file and its signature beside it, made for the file's own name.
inline void signedModule(const std::filesystem::path& file, const Bytes& body,
                         const ModuleSigner::SecretKey& key, uint64_t version = 1) {
    put(file, body);
    put(std::filesystem::path(file.string() + ".sig"),
        signatureOf(file.filename().string(), body, key, version));
}

}  // namespace bootfixtures
