#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/system/Settings.h"
#include "runtime/io/Folders.h"

// A fresh install, storage and documents folder per test, with the
// settings.json the test writes; removed again at the end.
class PlatformFolders {
public:
    explicit PlatformFolders(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        for (const char* folder : {"install", "storage", "documents"}) {
            std::filesystem::create_directories(root_ / folder);
        }
        settings("{}");
    }
    ~PlatformFolders() {
        std::filesystem::remove_all(root_);
        rt::Folders::init();
        Settings::load();
    }

    // Points the process's folders here and reads the settings; a fixture
    // whose set-up puts the folders back (EngineWorld) calls it after that.
    void use() {
        rt::Folders::setInstall(root_ / "install");
        rt::Folders::setStorage(root_ / "storage");
        rt::Folders::setDocuments(root_ / "documents");
        Settings::load();
    }
    void settings(const std::string& json) {
        std::ofstream(root_ / "install" / "settings.json") << json;
        use();
    }
    const std::filesystem::path& root() const { return root_; }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root_;
};
