#pragma once

#include <filesystem>
#include <string>

#include "engine/load/ILoad.h"
#include "runtime/io/FileSystem.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"

// The byte loader that LoadManager pools: it reads one packaged file by its
// relative path, from the update folder when an update pack replaced it and
// from the install folder otherwise, and reports on a later turn of the loop.
// A path that would leave its folder is answered with null, as a missing file.
//
// Its read listener is made once with the loader and serves every fetch.
// LoadManager owns the loader, while in flight and while pooled; a loader
// that is destroyed mid-fetch never reports.
class Load : public rt::Object, public ILoad {
public:
    Load();

    void load(const std::string& path) override;
    const std::string& url() const { return url_; }

    // The update folder; the storage folder unless the start-up sets another.
    static const std::filesystem::path& updateUlr();
    static void setUpdateUlr(std::filesystem::path folder);

private:
    void onComplete(const rt::Result<rt::fs::Bytes>& result);
    void onRefused();
    void report(std::shared_ptr<rt::ByteArray> bytes);

    std::string url_;
    rt::fs::ReadListener complete_;
    rt::Task refused_;
};
