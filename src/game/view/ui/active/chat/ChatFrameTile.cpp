/*
 * Draws one chat line on a reusable tile skin and reports taps on the sender's name. setup()
 * builds the parts that outlive a line: the badge, the name area with its touch, and two blank
 * slots sized by measuring on the tile's own field. update() clears the old line, takes the new
 * one and draws it, with pictures, badge and name area laid as separate objects over the text.
 * Measuring overwrites the field, so draw() takes its widths before it writes the final markup.
 */
#include "game/view/ui/active/chat/ChatFrameTile.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/ServerVO.h"
#include "game/data/player/ChatData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace {

// Takes a picture or badge out of hit testing, so it does not catch a tap meant for something
// else; an object that is not interactive is left as it is.
void untouchable(const std::shared_ptr<rt::DisplayObject>& object) {
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(object))
        interactive->setMouseEnabled(false);
}

// Gives 0 while no server is chosen, so callers need no null check.
int ownServerId() {
    return LoginData::currentServer ? LoginData::currentServer->serverId : 0;
}

bool isOtherHorn(const ChatVO& vo) {
    return vo.outputChannelId == ChatData::HORN_CHANNEL_ID && HornFrame::isOtherServer(vo, ownServerId());
}

// The channel table holds the label text first and its colour second. A channel missing from it
// gives an empty label, and the line then starts with the badge or the name.
std::string labelHtml(const ChatVO& vo) {
    const auto channel = ChatData::OUTPUT_CHANNE.find(vo.outputChannelId);
    if (channel == ChatData::OUTPUT_CHANNE.end()) return {};
    return StringUtil::setColor("【" + StringUtil::escapeHtml(channel->second[0]) + "】", channel->second[1]);
}

std::string senderOf(const ChatVO& vo, int own) {
    if (vo.outputChannelId == ChatData::HORN_CHANNEL_ID && HornFrame::isOtherServer(vo, own))
        return vo.serverName + "-" + vo.name;
    return vo.name;
}

// Escaping comes after server and player name are joined, so it covers both, and before the colour
// markup goes round them. A camp without a colour leaves the name uncoloured.
std::string nameHtml(const ChatVO& vo, int own) {
    const std::string color = ChatData::getCampColor(vo.camp);
    const std::string name = StringUtil::escapeHtml(senderOf(vo, own));
    return color.empty() ? name : StringUtil::setColor(name, color);
}

}  // namespace

ChatFrameTile::~ChatFrameTile() {
    if (touch_) touch_->stop();
}

// Leaves a plain space for the badge, where draw() puts a measured slot; draw() takes this markup
// for system lines only.
std::string ChatFrameTile::lineHtml(const ChatVO& vo, int own) {
    const bool system = vo.outputChannelId == ChatData::SYSTEM_CHANNEL_ID;
    if (vo.isTwoLine)
        return system ? StringUtil::setColor(vo.desc, SYSTEM_COLOR) : StringUtil::escapeHtml(vo.desc);
    std::string html = labelHtml(vo);
    if (system) return StringUtil::setColor(html + vo.desc, SYSTEM_COLOR);
    if (vo.vipLv != 0) html += " ";
    return html + nameHtml(vo, own) + ":" + StringUtil::escapeHtml(vo.desc);
}

void ChatFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    box_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    // Without a container skin the name area and the touch stay unset; update() then stops at its
    // own check, and clear() tests each part.
    if (!box_) return;
    txt_ = box_->getChild<rt::TextField>("txt");
    if (txt_) txt_->setMouseEnabled(false);
    // A skin without height counts as 26 high; a badge 18 high then stands at (26 - 18) / 2 = 4.
    const int h = static_cast<int>(box_->height() > 0 ? box_->height() : NAME_HEIGHT);
    vipMc_ = PublicAsset::vipMc();
    int vipWidth = 0;
    if (vipMc_) {
        vipMc_->setX(LABEL_END);
        vipMc_->setY((h - static_cast<int>(vipMc_->height())) / 2);
        untouchable(vipMc_);
        vipWidth = static_cast<int>(vipMc_->width());
    }
    exprY_ = h / 2;
    // A slot is one blank character whose letter spacing fills it up to the wanted width: an
    // ideographic space measured at 24 gets a spacing of 40 - 24 = 16.
    const int ideographic = txt_ ? measure("\u3000") : 0;
    const int space = txt_ ? measure(" ") : 0;
    exprSlot_ = "<FONT LETTERSPACING=\"" + std::to_string(EXPR_WIDTH - ideographic) + "\">\u3000</FONT>";
    vipSlot_ = "<FONT LETTERSPACING=\"" + std::to_string(vipWidth - space) + "\"> </FONT>";
    nameArea_ = std::make_shared<rt::Sprite>();
    nameArea_->setName("nameArea");
    touch_ = std::make_shared<Touch>(nameArea_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ChatFrameTile::onClick));
}

// Needs txt_ and leaves the measured markup in it, so the caller must write the real text
// afterwards. The font is applied as in draw(), so the widths match what is shown.
int ChatFrameTile::measure(const std::string& html) {
    txt_->setHtmlText(html);
    UiConfig::setTextFont(*txt_);
    return static_cast<int>(txt_->textWidth());
}

void ChatFrameTile::update(const rt::Value& item) {
    update(item.native<ChatVO>());
}

// The pointer is taken by value, so redrawing the line the tile already holds survives clear(),
// which drops data_. A null line leaves the tile empty and hidden.
void ChatFrameTile::update(std::shared_ptr<ChatVO> vo) {
    clear();
    data_ = std::move(vo);
    if (!box_ || !txt_ || !data_) return;
    box_->setVisible(true);
    draw();
}

rt::Value ChatFrameTile::data() const {
    return data_ ? rt::Value(data_) : rt::Value::null();
}

// Each picture stands over its slot: the width of the laid-out line before
// the slot, measured on the tile's own field, plus half a slot.
void ChatFrameTile::placeExpressions(const std::string& before, std::u32string_view text,
                                     const std::vector<ChatExpression::Code>& found) {
    // The markup measured for a code includes the slots of earlier codes, so a second picture
    // lands behind the first. With 100 pixels before the slot, x becomes 100 + 40 / 2 = 120. The
    // pictures are only collected here; draw() adds them to the box.
    for (const ChatExpression::Code& code : found) {
        auto picture = ChatExpression::picture(code);
        if (!picture) continue;
        const int x = measure(before + ChatExpression::html(text, found, exprSlot_, code.at));
        picture->setX(x + EXPR_WIDTH / 2);
        picture->setY(exprY_);
        untouchable(picture);
        expressions_.push_back(std::move(picture));
    }
}

void ChatFrameTile::draw() {
    const ChatVO& vo = *data_;
    const bool system = vo.outputChannelId == ChatData::SYSTEM_CHANNEL_ID;
    // A system line is the markup a feature of this client wrote; it shows
    // as written and carries no pictures.
    if (system) {
        txt_->setHtmlText(lineHtml(vo, ownServerId()));
        UiConfig::setTextFont(*txt_);
        return;
    }
    std::string before;
    if (!vo.isTwoLine) {
        before = labelHtml(vo);
        if (vo.vipLv != 0) before += vipSlot_;
        before += nameHtml(vo, ownServerId()) + ":";
    }
    const std::u32string text = rt::Utf8::decode(vo.desc);
    const std::vector<ChatExpression::Code> found = ChatExpression::codes(text);
    placeExpressions(before, text, found);
    const bool named = !vo.isTwoLine && !vo.name.empty();
    // The badge and the name stand where the laid-out label ends, so a tile
    // of any font size places them right.
    const int badgeX = named ? measure(labelHtml(vo)) : 0;
    // With a label 80 wide and a badge slot 30 wide, the badge goes to 80 and the name area to
    // 110.
    const int nameX = named ? measure(labelHtml(vo) + (vo.vipLv != 0 ? vipSlot_ : std::string())) : 0;
    const int nameWidth = named ? measure(nameHtml(vo, ownServerId())) : 0;
    txt_->setHtmlText(before + ChatExpression::html(text, found, exprSlot_));
    UiConfig::setTextFont(*txt_);
    for (const auto& picture : expressions_) box_->addChild(picture);
    if (!named) return;
    if (vipMc_ && vo.vipLv != 0) {
        vipMc_->setX(badgeX);
        // The level itself is the frame number: level 3 shows frame 3 and the text "V3".
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_)) clip->gotoAndStop(vo.vipLv);
        if (auto label = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(vipMc_))
            if (auto number = label->getChild<rt::TextField>("txt"))
                number->setText("V" + std::to_string(vo.vipLv));
        box_->addChild(vipMc_);
    }
    showNameArea(nameX, nameWidth);
}

// The first rectangle is transparent and gives the name its full height as tap area; the second is
// the underline, one pixel high at y 25. The sprite is reused from line to line, so the old
// drawing is cleared first.
void ChatFrameTile::showNameArea(int x, int w) {
    nameArea_->setX(x);
    nameArea_->setY(0);
    auto& g = nameArea_->graphics();
    g.clear();
    g.beginFill(0, 0);
    g.drawRect(0, 0, w, NAME_HEIGHT);
    g.endFill();
    g.beginFill(UNDERLINE_COLOR, 1);
    g.drawRect(0, NAME_HEIGHT - 1, w, 1);
    g.endFill();
    box_->addChild(nameArea_);
    touch_->start();
}

// Also works on a tile that is already empty. The badge and the name area are only detached and
// serve the next line, while the pictures are let go.
void ChatFrameTile::clear() {
    if (touch_) touch_->stop();
    for (const auto& picture : expressions_) {
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(picture)) clip->stop();
        if (picture->parent()) picture->parent()->removeChild(picture.get());
    }
    expressions_.clear();
    if (nameArea_ && nameArea_->parent()) nameArea_->parent()->removeChild(nameArea_.get());
    if (vipMc_ && vipMc_->parent()) vipMc_->parent()->removeChild(vipMc_.get());
    data_.reset();
    if (txt_) txt_->setText("");
    if (box_) box_->setVisible(false);
}

void ChatFrameTile::onClick(const rt::Value&) {
    if (!data_ || data_->isTwoLine || data_->uid == 0 ||
        data_->outputChannelId == ChatData::SYSTEM_CHANNEL_ID || isOtherHorn(*data_))
        return;
    // The tap point is divided by the layer's scale: at scale 2 a tap at stage x 600 is reported
    // as 300. The horizontal scale serves for both axes.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    EventManager::dispatchEvent(SHOW_SOCIAL, rt::Value::object({{"uid", data_->uid},
                                                                {"x", Touch::absStageX / scale},
                                                                {"y", Touch::absStageY / scale}}));
}
