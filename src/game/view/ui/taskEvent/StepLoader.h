#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// Loads a list of files through the loader one after another, handing each
// answer (bytes, or null when it could not be loaded) to onFile, which calls
// next once it is done with the file (at once, or when what it builds from
// the file is ready); onEnd runs after the last. The pools of the cartoon and scripted-fight kinds
// load their steps' files so.
class StepLoader : public rt::Object {
public:
    using OnFile =
        std::function<void(const std::string& url, const rt::Value& bytes, std::function<void()> next)>;

    StepLoader(std::vector<std::string> urls, OnFile onFile, std::function<void()> onEnd)
        : urls_(std::move(urls)), onFile_(std::move(onFile)), onEnd_(std::move(onEnd)) {}

    void start() { next(); }

private:
    void next();
    void onLoaded(const rt::Value& bytes);

    std::vector<std::string> urls_;
    size_t index_ = 0;
    OnFile onFile_;
    std::function<void()> onEnd_;
};
