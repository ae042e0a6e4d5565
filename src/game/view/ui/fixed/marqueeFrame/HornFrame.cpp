/*
 * Plays the horn queue one record at a time. show() lays a record out through decode() and starts
 * a tween across the strip; onScrolled() ends it, drops the record from ChatData::hornList and
 * starts the next. isEnd_ is the guard between the two: while it is false, show() ignores calls,
 * and the waiting records stay in the queue. Text widths are measured on the visible field itself,
 * so decode() must finish with the full line.
 */
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"

#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/ServerVO.h"
#include "game/data/player/ChatData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace {

// The room of one expression picture, and of the VIP badge.
constexpr std::string_view EXPRESSION_GAP = "<FONT LETTERSPACING=\"16\">\u3000</FONT>";
constexpr std::string_view VIP_GAP = "<FONT LETTERSPACING=\"24\"> </FONT>";
constexpr double PICTURE_OFFSET = 20;
constexpr double WIDTH_ADD = 50;

// Gives 0 without a current server; isOtherServer() then takes a line that names any server as
// another server's.
int ownServerId() {
    return LoginData::currentServer ? LoginData::currentServer->serverId : 0;
}

}  // namespace

bool HornFrame::isOtherServer(const ChatVO& vo, int own) {
    return vo.serverId != 0 && vo.serverId != own;
}

HornFrame::HornFrame(std::shared_ptr<rt::DisplayObjectContainer> hornMc) : hornMc_(std::move(hornMc)) {
    // The frame count becomes milliseconds at the stage's rate: at 60 frames a second, 1000 / 60 *
    // 640 is cut to 10666.
    time_ = static_cast<int>(1000.0 / StageManager::frameRate * SCROLL_FRAMES);
    if (!hornMc_) return;
    moveMc_ = hornMc_->getChild<rt::DisplayObjectContainer>("hornMoveMc");
    if (moveMc_) txt_ = moveMc_->getChild<rt::TextField>("txt");
    vipMc_ = PublicAsset::vipMc();
    const double h = moveMc_ ? moveMc_->height() : 0;
    if (vipMc_) {
        vipMc_->setX(0);
        vipMc_->setY((static_cast<int>(h) - static_cast<int>(vipMc_->height())) >> 1);
    }
    exprY_ = static_cast<int>(h) >> 1;
    hornMc_->setMouseEnabled(false);
    hornMc_->setMouseChildren(false);
    hornMc_->setVisible(false);
}

HornFrame::~HornFrame() {
    // The tween's callback points at this object, so the tween must end with it.
    if (moveMc_) QvTween::del(moveMc_.get());
}

std::string HornFrame::senderHtml(const ChatVO& vo, int own) {
    std::string html;
    if (vo.vipLv != 0) html += VIP_GAP;
    // A sender "Ann" from another server "S7" reads "S7-Ann:". The name is escaped before
    // setColor() wraps it, or the colour's own markup would be escaped too.
    const std::string sender = isOtherServer(vo, own) ? vo.serverName + "-" + vo.name : vo.name;
    const std::string color = ChatData::getCampColor(vo.camp);
    html += color.empty() ? StringUtil::escapeHtml(sender)
                          : StringUtil::setColor(StringUtil::escapeHtml(sender), color);
    return html + ":";
}

std::string HornFrame::messageHtml(std::u32string_view text, const std::vector<ChatExpression::Code>& codes,
                                   size_t cut) {
    return ChatExpression::html(text, codes, EXPRESSION_GAP, cut);
}

void HornFrame::show(const std::shared_ptr<ChatVO>& vo) {
    if (!isEnd_ || !vo || !moveMc_ || !txt_) return;
    isEnd_ = false;
    clearPictures();
    data_ = vo;
    decode();
    hornMc_->setVisible(true);
    moveMc_->setX(START_X);
    QvTween::to(moveMc_, time_, {{"x", -moveMc_->width()}}, rt::listener(this, &HornFrame::onScrolled));
}

// Each picture stands over its gap: the width of the text before the code,
// measured on the line's own field.
void HornFrame::decode() {
    const std::string head = senderHtml(*data_, ownServerId());
    const std::u32string text = rt::Utf8::decode(data_->desc);
    const std::vector<ChatExpression::Code> found = ChatExpression::codes(text);
    for (const ChatExpression::Code& code : found) {
        auto picture = ChatExpression::picture(code);
        if (!picture) continue;
        // The field serves as the ruler: it holds the line only up to this code while the
        // picture's x is taken. With 130 of text before the code, the picture goes to x = 150.
        txt_->setHtmlText(head + messageHtml(text, found, code.at));
        UiConfig::setTextFont(*txt_);
        picture->setX(txt_->textWidth() + PICTURE_OFFSET);
        picture->setY(exprY_);
        expressions_.push_back(std::move(picture));
    }
    txt_->setHtmlText(head + messageHtml(text, found));
    UiConfig::setTextFont(*txt_);
    txt_->setWidth(txt_->textWidth() + WIDTH_ADD);
    if (vipMc_ && data_->vipLv != 0 && !data_->name.empty()) {
        // The VIP level is used directly as the clip's frame number.
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_)) clip->gotoAndStop(data_->vipLv);
        moveMc_->addChild(vipMc_);
    }
    for (const auto& picture : expressions_) moveMc_->addChild(picture);
}

void HornFrame::clearPictures() {
    for (const auto& picture : expressions_)
        if (picture->parent()) picture->parent()->removeChild(picture.get());
    expressions_.clear();
    if (vipMc_ && vipMc_->parent()) vipMc_->parent()->removeChild(vipMc_.get());
}

void HornFrame::onScrolled(const rt::Value&) {
    hornMc_->setVisible(false);
    // Must be set before show() below, which would otherwise return at once and leave the queue
    // standing.
    isEnd_ = true;
    // The record on screen is the queue's first; a new login may have
    // emptied the queue meanwhile.
    if (!ChatData::hornList.empty() && ChatData::hornList.front() == data_)
        ChatData::hornList.erase(ChatData::hornList.begin());
    if (!ChatData::hornList.empty()) show(ChatData::hornList.front());
}
