#include "runtime/io/HttpPoller.h"

#include <algorithm>
#include <vector>

#include "runtime/io/HttpLoader.h"
#include "runtime/loop/RunLoop.h"

namespace rt {
namespace {

std::vector<HttpLoader*>& running() {
    static std::vector<HttpLoader*> loaders;
    return loaders;
}

bool isRunning(HttpLoader* loader) {
    return std::find(running().begin(), running().end(), loader) != running().end();
}

class Source : public RunLoop::Source {
public:
    bool poll() override {
        if (running().empty()) return false;
        // A notice may start, end or destroy any loader; walk a copy and skip
        // the ones that left meanwhile.
        snapshot_ = running();
        bool any = false;
        for (HttpLoader* loader : snapshot_) {
            if (isRunning(loader)) any |= HttpPoller::turn(loader);
        }
        return any;
    }

private:
    std::vector<HttpLoader*> snapshot_;
};

Source& source() {
    static Source instance;
    return instance;
}

}  // namespace

void HttpPoller::add(HttpLoader* loader) {
    if (!isRunning(loader)) running().push_back(loader);
    // Idempotent; restores the source after a loop reset dropped it.
    RunLoop::instance().addSource(&source());
}

void HttpPoller::remove(HttpLoader* loader) {
    std::erase(running(), loader);
}

bool HttpPoller::turn(HttpLoader* loader) {
    return loader->pollTransfer();
}

}  // namespace rt
