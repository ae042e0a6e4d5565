#include "seedpack/SeedPack.h"

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/Json.h"
#include "runtime/value/ValueObject.h"

namespace seedpack {

// The client copies every member of the record into the store under its
// name, so the source must be a record, and an empty name (which AMF3 cannot
// carry as a member) would silently vanish from the file.
rt::Result<bool> SeedPack::check(const rt::Value& record) {
    if (!record.isObject()) return rt::Result<bool>::failure("the seed is not an object");
    for (const auto& [key, value] : record.asObject()->entries()) {
        if (key.empty()) return rt::Result<bool>::failure("a store key is empty");
    }
    return rt::Result<bool>::success(true);
}

rt::Result<std::vector<uint8_t>> SeedPack::build(std::string_view jsonSource) {
    using Out = rt::Result<std::vector<uint8_t>>;
    auto record = rt::Json::parse(jsonSource);
    if (!record) return Out::failure(record.kind(), "the source is not JSON: " + record.error());
    auto checked = check(record.value());
    if (!checked) return Out::failure(checked);

    std::vector<uint8_t> file;
    if (!rt::Amf3Writer(file).write(record.value()))
        return Out::failure("the seed cannot be written as AMF3");
    return Out::success(std::move(file));
}

rt::Result<rt::Value> SeedPack::read(const std::vector<uint8_t>& file) {
    using Out = rt::Result<rt::Value>;
    rt::Amf3Reader reader(file);
    auto record = reader.read();
    if (!record) return Out::failure(record.kind(), "not an AMF3 value: " + record.error());
    if (reader.consumed() != file.size()) return Out::failure("bytes follow the AMF3 record");
    auto checked = check(record.value());
    if (!checked) return Out::failure(checked);
    return Out::success(std::move(record.value()));
}

}  // namespace seedpack
