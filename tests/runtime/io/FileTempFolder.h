#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace rt {

// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends.
class FileTempFolder {
public:
    FileTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovan-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~FileTempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    FileTempFolder(const FileTempFolder&) = delete;
    FileTempFolder& operator=(const FileTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

private:
    std::filesystem::path path_;
};

}  // namespace rt
