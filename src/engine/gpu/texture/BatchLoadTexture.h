#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/QvEventDispatcher.h"

class TextureData;

// Loads a list of textures one after the other and reports progress, for
// loading screens that must have every texture of a fight or a cartoon
// before they start:
//
//     batch->add("fight/role1.xml");
//     batch->add("fight/effect.xml");
//     batch->addEventListener(BatchLoadTexture::EVENT, rt::listener(this, &FightLoad::onProgress));
//     batch->start();   // "event" with 0.5, then with exactly 1
//
// The batch holds one reference on every texture it obtained until clear(),
// after which it is not used again. A texture that cannot be had counts as
// done and holds nothing.
class BatchLoadTexture : public QvEventDispatcher {
public:
    static constexpr std::string_view EVENT = "event";

    ~BatchLoadTexture() override;

    // Appends the URL unless it was added since the last completion.
    void add(const std::string& url);
    void start();
    void clear();

    // What the batch obtained so far, in the order added (null for URLs not
    // answered yet or answered without a texture).
    const std::vector<std::shared_ptr<TextureData>>& textures() const { return records_; }

private:
    void request();
    void onTexture(const rt::Value& answer);

    std::vector<std::string> urls_;
    std::vector<std::shared_ptr<TextureData>> records_;
    int currentComplete = 0;
    bool waiting_ = false;
};
