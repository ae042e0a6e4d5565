#include "runtime/skin/ClassRegistry.h"

#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"
#include "runtime/skin/SkinBuilder.h"
#include "runtime/skin/SkinLibraryReader.h"

namespace rt {

ClassRegistry::ClassRegistry() : table_(std::make_shared<SkinClassTable>()) {}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

bool ClassRegistry::registerBase(std::string name, SkinBaseFactory factory) {
    return table_->registerBase(std::move(name), std::move(factory));
}

Result<int> ClassRegistry::load(const std::filesystem::path& file) {
    std::string source = file.string();
    std::optional<uint64_t> size = fs::size(file);
    if (size && *size > MAX_FILE_BYTES)
        return take(Result<SkinLibrary>::failure(source + ": larger than 8 MB"));
    Result<fs::Bytes> bytes = fs::readAll(file);
    if (!bytes) return take(Result<SkinLibrary>::failure(bytes.kind(), source + ": " + bytes.error()));
    std::string_view text(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
    return take(SkinLibraryReader::read(text, file.parent_path(), source));
}

Result<int> ClassRegistry::loadText(std::string_view text, const std::filesystem::path& folder,
                                    std::string source) {
    if (text.size() > MAX_FILE_BYTES)
        return take(Result<SkinLibrary>::failure(source + ": larger than 8 MB"));
    return take(SkinLibraryReader::read(text, folder, std::move(source)));
}

Result<int> ClassRegistry::take(Result<SkinLibrary> library) {
    Result<int> added = library ? table_->add(std::move(library).value()) : Result<int>::failure(library);
    if (!added) log("skin", added.error() + "; nothing of it is loaded");
    return added;
}

SkinClassKind ClassRegistry::kind(std::string_view name) const {
    const SkinClassTable::Entry* e = table_->find(name);
    if (!e) return SkinClassKind::None;
    if (e->symbol) return e->symbol->def().clip ? SkinClassKind::Clip : SkinClassKind::Sprite;
    return e->bitmap ? SkinClassKind::Bitmap : SkinClassKind::Sound;
}

std::shared_ptr<DisplayObject> ClassRegistry::create(std::string_view name) {
    return SkinBuilder(table_).create(name);
}

std::shared_ptr<BitmapData> ClassRegistry::bitmapData(std::string_view name) {
    const SkinClassTable::Entry* e = table_->find(name);
    return e && e->bitmap ? e->bitmap->data() : nullptr;
}

std::optional<std::filesystem::path> ClassRegistry::soundFile(std::string_view name) const {
    const SkinClassTable::Entry* e = table_->find(name);
    if (!e || e->symbol || e->bitmap) return std::nullopt;
    return e->sound;
}

}  // namespace rt
