/*
 * Leads the player through two steps, choosing a camp in SelectCampFrame and then a figure and a
 * name, with Sprite3D pictures behind the flat skin. The constructor only starts loading the skin;
 * onSkin builds the parts, aligns them and shows the first step. SHOW_CREATE leads to the second
 * step, by way of loadCamp if that camp's preview isn't loaded yet. leaveCreate undoes the second
 * step and serves both the way back and hide, and dispose also frees the pictures for good. The
 * chosen slot number links the table below, the picture files and the figure buttons.
 */
#include "game/view/ui/login/createRole/CreateRoleFrame.h"

#include <charconv>

#include "engine/event/EventManager.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/BatchLoadTexture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/login/RoleGlow.h"
#include "game/view/ui/login/createRole/LoadXml.h"
#include "game/view/ui/login/createRole/RoleAction.h"
#include "game/view/ui/login/createRole/SelectCampFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Looked up by slot number minus one, so slot 4 is {4, 2, 1} and slot 10 is {4, 2, 0}. Slots 7 to
// 12 repeat the first six with 0 as the last number. The order must stay in step with the picture
// files and the figure names, which carry the same slot numbers.
constexpr CreateRoleFrame::Slot ROLE_ID_POOL[] = {
    {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 2, 1}, {5, 2, 1}, {6, 2, 1},
    {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 2, 0}, {5, 2, 0}, {6, 2, 0},
};

std::string createRoleUrl(const std::string& name) {
    return Config::ASSET_URL + "createRole/" + name;
}

// Slot 7 gives "createRole/r_7.xml" under the asset address.
std::string pictureUrl(int slot) {
    return createRoleUrl("r_" + std::to_string(slot) + ".xml");
}

// Accepts a part that was never built or is already detached, so the way out can run more than
// once.
void removeFromParent3D(const std::shared_ptr<Sprite3D>& part) {
    if (part && part->parent()) part->parent()->removeChild(part.get());
}

// A missing container or clip is passed over, so a skin lacking one of them still works with the
// rest.
void showFrame(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name, int frame) {
    if (!in) return;
    if (auto clip = in->getChild<rt::MovieClip>(name)) clip->gotoAndStop(frame);
}

// The prefix may stand anywhere in the name, but the digits after it must run to the end. With the
// prefix "ab", "ab12" gives 12, while "ab12c", "ab" and "cd12" give -1.
int numberAfter(const std::string& name, std::string_view prefix) {
    const size_t at = name.find(prefix);
    if (at == std::string::npos) return -1;
    int n = -1;
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data() + at + prefix.size(), end, n);
    return error == std::errc() && stop == end ? n : -1;
}

}  // namespace

const CreateRoleFrame::Slot* CreateRoleFrame::slotOf(int slot) {
    // Returns null outside 1 to 12, which also covers the -1 of numberAfter, so callers need only
    // test the pointer.
    return slot >= 1 && slot <= 12 ? &ROLE_ID_POOL[slot - 1] : nullptr;
}

std::string CreateRoleFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_MOVIE);
}

std::string CreateRoleFrame::bgUrl() {
    return Config::ASSET_UI_URL + "loading/bg_" + std::to_string(SELECT_CAMP_BG_ID) + ".xml";
}

CreateRoleFrame::CreateRoleFrame() {
    BigProgress::show(0, bgUrl());
    // Registered before the load starts, so a skin that is ready at once is not missed.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl()),
                                   rt::listener(this, &CreateRoleFrame::onSkin));
    UiLoader::load(skinUrl());
}

CreateRoleFrame::~CreateRoleFrame() {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &CreateRoleFrame::onSkin));
    listenCreate(false);
    EventManager::removeEventListener(SelectCampFrame::SHOW_CREATE,
                                      rt::listener(this, &CreateRoleFrame::onShowCreate));
    EventManager::removeEventListener(SelectCampFrame::RETURN_CREATE,
                                      rt::listener(this, &CreateRoleFrame::onReturn));
    if (touch) touch->stop();
}

int CreateRoleFrame::campId() const {
    // Until build has made the camp frame, the answer is the chivalrous camp.
    return campFrame ? campFrame->campId : SelectCampFrame::CHIVALROUS;
}

void CreateRoleFrame::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &CreateRoleFrame::onSkin));
    BigProgress::hide();
    build();
    // Must precede align and show: show does nothing without it, and align would leave the
    // pictures unplaced.
    built_ = true;
    align();
    show();
}

void CreateRoleFrame::build() {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    campFrame = std::make_shared<SelectCampFrame>(ViewManager::ALL_LAYER);
    // Without a skin the camp step and the pictures are still built. nameTxt and touch then stay
    // null, which is why later methods test them.
    if (skin) {
        nameTxt = skin->getChild<rt::TextField>("nameTxt");
        if (nameTxt) nameTxt->setMaxChars(NAME_CHARS);
        touch = std::make_shared<Touch>(skin);
        touch->addEventListener(Touch::CLICK, rt::listener(this, &CreateRoleFrame::onClick));
        // Only the buttons and the figures take touches.
        skin->setMouseEnabled(false);
        for (std::string_view name : {"campMc", "gangMc", "gangDescMc"}) {
            if (auto part = skin->getChild<rt::DisplayObjectContainer>(name)) {
                part->setMouseEnabled(false);
                part->setMouseChildren(false);
            }
        }
        if (auto figures = skin->getChild<rt::DisplayObjectContainer>("campRoleMc"))
            figures->setMouseEnabled(false);
    }
    bg = std::make_shared<Sprite3D>();
    frame = std::make_shared<Sprite3D>();
    frame->setupUrl(createRoleUrl("frame.xml"));
    roleImage = std::make_shared<Sprite3D>();
    // A first picture only; selectRole replaces it with that of the chosen slot.
    roleImage->setupUrl(pictureUrl(1));
    roleAction = std::make_shared<RoleAction>(ViewManager::ALL_LAYER);
    flower = std::make_shared<Sprite3D>();
    flower->setupUrl(createRoleUrl("flower.xml"));
}

void CreateRoleFrame::show() {
    // A call before the skin has arrived is dropped, and onSkin shows the frame later. After
    // dispose the frame can't be shown again.
    if (!built_ || disposed_) return;
    EventManager::addEventListener(SelectCampFrame::SHOW_CREATE,
                                   rt::listener(this, &CreateRoleFrame::onShowCreate));
    EventManager::addEventListener(SelectCampFrame::RETURN_CREATE,
                                   rt::listener(this, &CreateRoleFrame::onReturn));
    bg->setupUrl(bgUrl());
    if (const auto& root = GameLayer::getInstance()) {
        root->middleLayer->addChild(bg);
        root->startOrStopPresent(true);
    }
    campFrame->show();
}

void CreateRoleFrame::onReturn(const rt::Value&) {
    hide();
}

// Runs twice when a camp is first chosen. The first time its flag is unset and loadCamp starts;
// onPreviewLoaded then sets the flag and calls this again, which opens the form. Each camp has its
// own flag because the preview is loaded by camp.
void CreateRoleFrame::onShowCreate(const rt::Value&) {
    const bool loaded = campId() == SelectCampFrame::VALIANT ? valiantLoadComplete : chivalrousLoadComplete;
    if (loaded) return showCreate();
    loadCamp();
}

void CreateRoleFrame::loadCamp() {
    // A second request during a load is ignored; onPreviewLoaded opens the gate again.
    if (loading_) return;
    loading_ = true;
    BigProgress::show(0, bgUrl());
    // The pictures serve both camps and are loaded once, so the second camp needs only its
    // preview.
    if (loadAssetComplete) return LoadXml::startLoad([this] { onPreviewLoaded(); }, campId());
    batch_ = std::make_shared<BatchLoadTexture>();
    batch_->add(createRoleUrl("frame.xml"));
    batch_->add(createRoleUrl("flower.xml"));
    batch_->add(bgUrl());
    // Takes the pictures of both camps, not just the chosen one, so changing camp later needs no
    // further batch.
    for (int slot = 1; slot <= 12; ++slot) batch_->add(pictureUrl(slot));
    batch_->addEventListener(BatchLoadTexture::EVENT, rt::listener(this, &CreateRoleFrame::onBatch));
    batch_->start();
}

void CreateRoleFrame::onBatch(const rt::Value& progress) {
    // The bar moves with the preview's loader only.
    if (progress.toNumber() < 1) return;
    batch_->removeEventListener(BatchLoadTexture::EVENT, rt::listener(this, &CreateRoleFrame::onBatch));
    loadAssetComplete = true;
    // The weak pointer doesn't keep the frame alive. It lets the callback notice that the frame is
    // gone before it touches this.
    std::weak_ptr<rt::Object> alive = shared_from_this();
    LoadXml::startLoad(
        [this, alive] {
            if (!alive.expired()) onPreviewLoaded();
        },
        campId());
}

void CreateRoleFrame::onPreviewLoaded() {
    // Cleared first, so the frame is ready for another load whatever the call below leads to.
    loading_ = false;
    BigProgress::hide();
    if (campId() == SelectCampFrame::VALIANT)
        valiantLoadComplete = true;
    else
        chivalrousLoadComplete = true;
    onShowCreate();
}

void CreateRoleFrame::showCreate() {
    // Guards against a second opening, which would register the listeners again. leaveCreate
    // resets it.
    if (createShown_) return;
    createShown_ = true;
    if (nameTxt) {
        nameTxt->addEventListener(rt::FocusEvent::FOCUS_IN,
                                  rt::eventListener(this, &CreateRoleFrame::onFocusIn));
        nameTxt->addEventListener(rt::FocusEvent::FOCUS_OUT,
                                  rt::eventListener(this, &CreateRoleFrame::onFocusOut));
    }
    listenCreate(true);
    if (touch) touch->start();
    if (const auto& root = GameLayer::getInstance()) {
        // The background leads the list, so the other parts are added after it.
        for (const auto& part :
             std::initializer_list<std::shared_ptr<Sprite3D>>{bg, frame, roleImage, flower, roleAction})
            root->middleLayer->addChild(part);
    }
    if (skin && ViewManager::ALL_LAYER) ViewManager::ALL_LAYER->addChild(skin);
    layoutCamp();
    // Each opening starts with the prompt, so a name typed before going back is not kept.
    showPrompt();
}

void CreateRoleFrame::listenCreate(bool on) {
    // Adding and removing go through the same two lines below, so an event added to them is also
    // removed by leaveCreate and the destructor.
    auto apply = [on, this](std::string_view type, void (CreateRoleFrame::*fn)(const rt::Value&)) {
        if (on)
            EventManager::addEventListener(type, rt::listener(this, fn));
        else
            EventManager::removeEventListener(type, rt::listener(this, fn));
    };
    apply(LoginData::CREATE_COMPLETE_EVENT, &CreateRoleFrame::onCreate);
    apply(LoginData::GET_RANDOM_NAME_EVENT, &CreateRoleFrame::onRandomName);
}

void CreateRoleFrame::layoutCamp() {
    const int camp = campId();
    // Coming back to the same camp keeps the figure chosen before. Another camp starts at its own
    // first slot, 4 for the valiant one and 1 otherwise.
    if (camp != currCampId) {
        currCampId = camp;
        currSelectRoleId = camp == SelectCampFrame::VALIANT ? 4 : 1;
    }
    auto figures = skin ? skin->getChild<rt::DisplayObjectContainer>("campRoleMc") : nullptr;
    showFrame(skin, "campMc", camp);
    showFrame(skin, "campRoleMc", camp);
    // Each camp has three frames in a row: camp 1 shows frames 1, 2 and 3, and camp 2 shows 4, 5
    // and 6.
    for (int i = 1; i <= 3; ++i) showFrame(figures, "gangMc" + std::to_string(i), (camp - 1) * 3 + i);
    // Needed even if the slot is unchanged, because leaveCreate has cleared the action and the
    // figure's filters.
    selectRole(currSelectRoleId);
}

void CreateRoleFrame::selectRole(int slot) {
    const Slot* role = slotOf(slot);
    // An unknown slot leaves the current selection and its display untouched.
    if (!role) return;
    currSelectRoleId = slot;
    showFrame(skin, "gangMc", role->gangId);
    showFrame(skin, "gangDescMc", role->gangId);
    auto figures = skin ? skin->getChild<rt::DisplayObjectContainer>("campRoleMc") : nullptr;
    auto button = figures
                      ? figures->getChild<rt::InteractiveObject>(std::string(ROLE_MC) + std::to_string(slot))
                      : nullptr;
    RoleGlow::mark(prevRole, button);
    roleImage->setupUrl(pictureUrl(slot));
    roleAction->setSkin(slot);
    // Started after setSkin, so that the action belongs to the new slot.
    roleAction->startPlay(campId());
}

// The prompt is our own message, so it may be markup; names only ever go in
// through setText.
void CreateRoleFrame::showPrompt() {
    if (!nameTxt) return;
    nameTxt->setHtmlText("<FONT COLOR=\"" + std::string(PROMPT_COLOR) + "\">" +
                         LanguageConfig::getMsg(PROMPT_MSG) + "</FONT>");
    UiConfig::setTextFont(*nameTxt);
}

bool CreateRoleFrame::showsPrompt() const {
    // The prompt is recognised by its text, with no flag beside it. A typed name equal to the
    // prompt therefore counts as no name.
    return nameTxt && nameTxt->text() == LanguageConfig::getMsg(PROMPT_MSG);
}

void CreateRoleFrame::onFocusIn(rt::Event&) {
    // Only the prompt is removed; a name already entered stays for editing.
    if (showsPrompt()) nameTxt->setText("");
}

void CreateRoleFrame::onFocusOut(rt::Event&) {
    if (nameTxt && nameTxt->text().empty()) showPrompt();
}

void CreateRoleFrame::onClick(const rt::Value& target) {
    const auto object = target.native<rt::DisplayObject>();
    // The touched object may be a part of a button, so the search climbs until a known name is met
    // or the skin is reached.
    for (const rt::DisplayObject* at = object.get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.find(ROLE_MC) != std::string::npos) {
            const int slot = numberAfter(name, ROLE_MC);
            const Slot* role = slotOf(slot);
            // The figure must belong to the current camp. A tap on the one already chosen is
            // ignored, so its action doesn't start over.
            if (role && role->camp == currCampId && slot != currSelectRoleId) selectRole(slot);
            return;
        }
        if (name == "randomBtn") {
            // The name is asked for by the sex of the chosen slot and arrives later in
            // onRandomName.
            if (const Slot* role = slotOf(currSelectRoleId)) LoginData::getRandomName(role->sex);
            return;
        }
        if (name == "createBtn") {
            const Slot* role = slotOf(currSelectRoleId);
            // While an answer is awaited, further taps send no second request.
            if (!nameTxt || !role || waiting_) return;
            if (showsPrompt() || nameTxt->text().empty())
                return Message::show(LanguageConfig::getMsg(EMPTY_NAME_MSG));
            // The busy wait ends on the answer, or on the failure the login
            // model reports instead (time-out, lost connection).
            waiting_ = true;
            SmallLoading::show(0, false);
            // Listened to only during the wait, so a LOGIN_BACK that belongs to something else
            // isn't shown by this form.
            EventManager::addEventListener(LoginData::LOGIN_BACK,
                                           rt::listener(this, &CreateRoleFrame::onLoginBack));
            LoginData::createRole(nameTxt->text(), role->gangId, role->sex);
            return;
        }
        if (name == "prevBtn") {
            // This takes the background away too, so it is set up and added again for the camp
            // step. The SHOW_CREATE listener stays, which lets the player choose a camp once more.
            leaveCreate();
            bg->setupUrl(bgUrl());
            if (const auto& root = GameLayer::getInstance()) root->middleLayer->addChild(bg);
            campFrame->show();
            return;
        }
    }
}

void CreateRoleFrame::onRandomName(const rt::Value& name) {
    if (!nameTxt || !name.isString()) return;
    // Replaces whatever stands in the field, be it the prompt or a typed name.
    nameTxt->setText(name.toString());
    UiConfig::setTextFont(*nameTxt);
}

void CreateRoleFrame::endWait() {
    // Makes repeated calls harmless: the busy display is hidden only if this form is the one
    // waiting.
    if (!waiting_) return;
    waiting_ = false;
    EventManager::removeEventListener(LoginData::LOGIN_BACK,
                                      rt::listener(this, &CreateRoleFrame::onLoginBack));
    SmallLoading::hide();
}

void CreateRoleFrame::onLoginBack(const rt::Value& text) {
    endWait();
    // Anything but text ends the wait without a message.
    if (text.isString()) Message::show(text.toString());
}

void CreateRoleFrame::onCreate(const rt::Value& answer) {
    endWait();
    // An answer whose first element isn't a number becomes -1. The wait is over by then, and the
    // form stays open without a message, as it does for other unlisted codes.
    switch (answer[0].isNumber() ? answer[0].toInt() : -1) {
        case 0:
            // Success closes both steps. The refusals below keep the form open, so the player can
            // change the name and try again.
            hide();
            break;
        case 1:
            Message::show(LanguageConfig::getMsg(NAME_TAKEN_MSG));
            break;
        case 2:
            Message::show(LanguageConfig::getMsg(ILLEGAL_NAME_MSG));
            break;
        default:
            break;
    }
}

// Takes down what showCreate put up, and can also run when the form was never opened, as hide does
// from the camp step.
void CreateRoleFrame::leaveCreate() {
    listenCreate(false);
    if (nameTxt) {
        nameTxt->removeEventListener(rt::FocusEvent::FOCUS_IN,
                                     rt::eventListener(this, &CreateRoleFrame::onFocusIn));
        nameTxt->removeEventListener(rt::FocusEvent::FOCUS_OUT,
                                     rt::eventListener(this, &CreateRoleFrame::onFocusOut));
    }
    // The field must not keep the focus once it is off the stage. The focus listeners are already
    // gone at this point, so the loss of focus doesn't run onFocusOut.
    if (createShown_ && StageManager::stage) StageManager::stage->setFocus(StageManager::stage.get());
    createShown_ = false;
    if (touch) touch->stop();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
    for (const auto& part :
         std::initializer_list<std::shared_ptr<Sprite3D>>{bg, frame, roleImage, flower, roleAction})
        removeFromParent3D(part);
    if (roleAction) roleAction->clear();
    // The figure stays untouchable until another slot is chosen.
    if (prevRole) prevRole->setFilters({});
}

void CreateRoleFrame::hide() {
    EventManager::removeEventListener(SelectCampFrame::SHOW_CREATE,
                                      rt::listener(this, &CreateRoleFrame::onShowCreate));
    EventManager::removeEventListener(SelectCampFrame::RETURN_CREATE,
                                      rt::listener(this, &CreateRoleFrame::onReturn));
    // The listeners above go in any case. The rest needs parts that exist only after build.
    if (!built_) return;
    leaveCreate();
    campFrame->hide();
}

void CreateRoleFrame::align() {
    if (skin) {
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    if (campFrame) campFrame->align();
    // Before the build there are no pictures to place, while the steps above test their own
    // pointers.
    if (!built_) return;
    bg->x = 0;
    bg->y = 0;
    // Width and height are scaled separately, so the picture fills the view even if its
    // proportions change. The cast to double keeps the fraction in the factor.
    bg->scaleX = double(DisplayObject3D::width) / Config::BG_3D_WIDHT;
    bg->scaleY = double(DisplayObject3D::height) / Config::BG_3D_HEIGHT;
    const int cx = DisplayObject3D::width >> 1;
    const int cy = DisplayObject3D::height >> 1;
    for (const auto& part : {frame, roleImage}) {
        part->x = cx;
        part->y = cy;
    }
    for (const auto& part : std::initializer_list<std::shared_ptr<Sprite3D>>{flower, roleAction}) {
        // Placed left of and below the centre: in a 960 by 640 view the centre is 480, 320 and
        // these two go to 160, 495.
        part->x = cx - 320;
        part->y = cy + 175;
    }
}

void CreateRoleFrame::dispose() {
    if (disposed_) return;
    // Set before the teardown, so that a show called from here on is refused.
    disposed_ = true;
    // hide doesn't end the wait for an answer, so the busy display and its listener are dealt with
    // here.
    endWait();
    hide();
    // There is no batch if no camp was ever loaded.
    if (batch_) batch_->clear();
    for (const auto& part :
         std::initializer_list<std::shared_ptr<Sprite3D>>{bg, frame, roleImage, flower, roleAction})
        if (part) part->dispose();
    LoadXml::clearAll();
}
