/*
 * Posts each status to the run loop together with a weak lifetime token, so a queued answer is
 * dropped once its extension is gone.
 */
#include "boot/platform/LocalExtension.h"

#include <memory>
#include <utility>

#include "runtime/loop/RunLoop.h"

void LocalExtension::raise(std::string code, std::string level) {
    std::weak_ptr<void> alive = lifetimeToken();
    rt::RunLoop::instance().post(
        rt::listener([this, alive, code = std::move(code), level = std::move(level)] {
            if (!alive.expired()) dispatchStatus(code, level);
        }));
}
