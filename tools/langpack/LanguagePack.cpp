#include "langpack/LanguagePack.h"

#include "runtime/codec/Amf3.h"
#include "runtime/codec/Json.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueObject.h"
#include "runtime/zip/Deflate.h"

namespace langpack {

bool LanguagePack::isKey(std::string_view name) {
    // Canonical decimal integers only ("7", not "07" or "+7"), as the client
    // forms the member name from the number it looks up.
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0')) return false;
    for (char c : name)
        if (c < '0' || c > '9') return false;
    return true;
}

// Every entry of a well-formed table is a keyed text; the client reads
// members by number, so anything else in the file would be unreachable.
rt::Result<bool> LanguagePack::check(const rt::Value& table) {
    if (!table.isObject()) return rt::Result<bool>::failure("the table is not an object");
    for (const auto& [name, text] : table.asObject()->entries()) {
        if (!isKey(name)) return rt::Result<bool>::failure("\"" + name + "\" is not a decimal key");
        if (!text.isString()) return rt::Result<bool>::failure("the entry \"" + name + "\" is not a text");
    }
    return rt::Result<bool>::success(true);
}

rt::Result<std::vector<uint8_t>> LanguagePack::build(std::string_view jsonSource) {
    using Out = rt::Result<std::vector<uint8_t>>;
    auto table = rt::Json::parse(jsonSource);
    if (!table) return Out::failure(table.kind(), "the source is not JSON: " + table.error());
    auto checked = check(table.value());
    if (!checked) return Out::failure(checked);

    rt::ByteArray amf;
    if (!rt::Amf3::write(amf, table.value())) return Out::failure("the table cannot be written as AMF3");
    return Out::success(rt::Deflate::deflate(amf.view(), LEVEL));
}

rt::Result<rt::Value> LanguagePack::read(const std::vector<uint8_t>& file) {
    using Out = rt::Result<rt::Value>;
    auto inflated = rt::Deflate::inflate(file, rt::Deflate::DEFAULT_CAP, true);
    if (!inflated) return Out::failure(inflated.kind(), "not a raw DEFLATE stream: " + inflated.error());
    rt::ByteArray amf(std::move(inflated.value()));
    auto table = rt::Amf3::read(amf);
    if (!table) return Out::failure(table.kind(), "not an AMF3 value: " + table.error());
    if (amf.bytesAvailable() != 0) return Out::failure("bytes follow the AMF3 value");
    auto checked = check(table.value());
    if (!checked) return Out::failure(checked);
    return Out::success(std::move(table.value()));
}

}  // namespace langpack
