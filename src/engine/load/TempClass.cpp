#include "engine/load/TempClass.h"

#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"

rt::Result<std::filesystem::path> TempClass::urlRequest(std::string_view url) {
    return urlRequest(rt::Folders::install(), url);
}

rt::Result<std::filesystem::path> TempClass::urlRequest(const std::filesystem::path& root,
                                                        std::string_view url) {
    return rt::fs::within(root, url);
}
