#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/skin/SkinClassTable.h"
#include "runtime/value/Result.h"

namespace rt {

enum class SkinClassKind : uint8_t { None, Sprite, Clip, Bitmap, Sound };

// The one class namespace of skins: every class of every skin library loaded
// so far, by fully qualified name ("asset.ui.active.ItemMc"), and the code
// classes their symbols may name as their base.
//
//     auto& classes = rt::ClassRegistry::instance();
//     classes.registerBase("TouchBtn", [](auto timeline) { return std::make_shared<TouchBtn>(timeline); });
//     classes.load(rt::Folders::install() / "ui/common.skn");
//     auto skin = classes.create<rt::MovieClip>("asset.ui.active.ItemMc");  // null when not defined
//
// Loading a library takes the classes whose names are new; a name already
// defined keeps its first definition. A library that is malformed in any
// way takes nothing and answers "file:line: why"; the log says it too.
// create() makes a fresh instance each time (the parts of clips on the
// frames they reach); bitmap classes share their pixels; a sound class only
// records its file, for the sound module.
//
// Bases may be registered before or after the libraries that name them: a
// symbol is made as its base if that is registered by the time it is
// created, else as a plain Sprite or MovieClip (the log names the base once).
//
// Objects made by a registry stay usable after it is gone; their clips then
// make no new parts.
class ClassRegistry {
public:
    static constexpr uintmax_t MAX_FILE_BYTES = 8u << 20;

    ClassRegistry();
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    // The process's registry, which the engine fills.
    static ClassRegistry& instance();

    // False when the name was registered already (the first stays).
    bool registerBase(std::string name, SkinBaseFactory factory);

    // Answers how many classes the library added.
    Result<int> load(const std::filesystem::path& file);
    // The text of a library whose files lie in `folder`; `source` names it in errors.
    Result<int> loadText(std::string_view text, const std::filesystem::path& folder, std::string source);

    bool has(std::string_view name) const { return table_->find(name) != nullptr; }
    SkinClassKind kind(std::string_view name) const;
    std::vector<std::string> classNames() const { return table_->names(); }

    // Null when the name is not defined, or is a sound.
    std::shared_ptr<DisplayObject> create(std::string_view name);
    template <typename T>
    std::shared_ptr<T> create(std::string_view name) {
        return std::dynamic_pointer_cast<T>(create(name));
    }
    // The pixels of a bitmap class, shared by every use (copy before drawing
    // into them); null for other names.
    std::shared_ptr<BitmapData> bitmapData(std::string_view name);
    // The MP3 file of a sound class.
    std::optional<std::filesystem::path> soundFile(std::string_view name) const;

    // Forgets every class (bases stay), for tests and a new start.
    void clear() { table_->clear(); }

private:
    Result<int> take(Result<SkinLibrary> library);

    std::shared_ptr<SkinClassTable> table_;
};

}  // namespace rt
