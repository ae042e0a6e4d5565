/*
 * Collects the movie paths of the script's steps and runs them through a StepLoader, which hands
 * the bytes of a movie to onMovie. That method reads the library, registers its classes and stores
 * a stopped clip in mcPool. Once the loader reports its end, loadOver closes the loading.
 */
#include "game/view/ui/taskEvent/CartoonPool.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/Config.h"
#include "game/view/ui/taskEvent/ScriptPath.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/skin/SkinLibraryReader.h"
#include "runtime/value/ByteArray.h"

void CartoonPool::loadContent() {
    std::vector<std::string> urls;
    for (const rt::XmlNode& step : root().children("Step")) {
        // A step whose url does not resolve is left out of the queue.
        if (auto url = ScriptPath::resolve(Config::ASSET_URL, step.attr("url"))) urls.push_back(*url);
    }
    steps_ = std::make_shared<StepLoader>(
        std::move(urls),
        [this](const std::string& url, const rt::Value& bytes, const std::function<void()>& next) {
            // onMovie logs a bad movie and returns, so next still runs and one failure does not
            // hold up the rest.
            onMovie(url, bytes);
            next();
        },
        [this] {
            steps_.reset();
            loadOver();
        });
    steps_->start();
}

void CartoonPool::onMovie(const std::string& url, const rt::Value& bytes) {
    const rt::ByteArray* file = bytes.asBytes();
    if (!file) {
        rt::log("taskEvent", "cartoon movie " + url + " could not be loaded");
        return;
    }
    const auto view = file->view();
    const std::string_view text(reinterpret_cast<const char*>(view.data()), view.size());
    const std::filesystem::path folder = rt::Folders::install() / std::filesystem::path(url).parent_path();
    auto library = rt::SkinLibraryReader::read(text, folder, url);
    if (!library || library.value().symbols.empty()) {
        rt::log("taskEvent", "cartoon movie " + url + " is not a skin library with a clip");
        return;
    }
    rt::ClassRegistry& registry = rt::ClassRegistry::instance();
    // A failed registration is logged without leaving; whether create yields a clip decides if
    // anything is stored.
    if (!registry.loadText(text, folder, url)) {
        rt::log("taskEvent", "cartoon movie " + url + " could not be registered");
    }
    auto clip = registry.create(library.value().symbols.front()->className());
    if (!clip) return;
    if (auto movie = std::dynamic_pointer_cast<rt::MovieClip>(clip)) movie->stop();
    // Keyed by the resolved path, so a path listed twice keeps the later clip.
    mcPool[url] = clip;
}
