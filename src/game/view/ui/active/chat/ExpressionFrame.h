#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The expression picker of a chat page: a panel at the bottom centre of the
// stage with one part per expression ("expr" and its two-digit code). Its
// opening slides the chat window up by the panel's height; a tap on an
// expression appends "#" and the code to the page's input, beyond the
// input's typing limit; a press anywhere but on the panel or the page's
// "expressionBtn" closes it and slides the window back.
class ExpressionFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.chatMc.ExpressionMc";
    static constexpr int MOVE_TIME = 200;

    ExpressionFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                    std::shared_ptr<rt::DisplayObjectContainer> parent,
                    std::shared_ptr<rt::TextField> inputTxt);
    ~ExpressionFrame() override;

    void show(const std::shared_ptr<rt::DisplayObject>& chatFrameSkin);
    void hide();
    bool isShow() const;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void onStageTouch(const rt::Value& event);
    void listenStage(bool on);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::weak_ptr<rt::TextField> inputTxt_;
    std::weak_ptr<rt::DisplayObject> chatFrameSkin_;
    std::shared_ptr<Touch> touch_;
    int stageHalfHeight_ = 0;
    bool listening_ = false;
};
