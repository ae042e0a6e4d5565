/*
 * Runs the start-up as a chain of callbacks: configuration, splash and version check, update
 * downloads, then the game module. next() joins the splash and the version check, and
 * updateStart() opens the download phase. From there fetching_ tells onComplete() what has
 * arrived, and updating() picks the next download until none is left. Errors in the download phase
 * end in stop(), which sets failed_ and closes the fetch; success ends in updateOver(), after
 * which leaveStage() takes the loader off the stage.
 */
#include "boot/TovanLoad.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "boot/ModuleLoader.h"
#include "boot/StartBg.h"
#include "boot/StorageFirst.h"
#include "boot/UpdateDocument.h"
#include "boot/UpdatePack.h"
#include "boot/VersionManager.h"
#include "engine/event/EventManager.h"
#include "engine/system/Debug.h"
#include "engine/system/QvConfig.h"
#include "engine/util/NumToString.h"
#include "game/LanguageConfig.h"
#include "game/LoadAssetScreen.h"
#include "runtime/codec/Amf3.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/HttpLoader.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Deflate.h"
#include "runtime/zip/Png.h"

TovanLoad::TovanLoad() {
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::eventListener(this, &TovanLoad::onAddedToStage));
}

TovanLoad::~TovanLoad() {
    // The fetch object exists only once updateStart() has run, so a loader destroyed earlier has
    // none to close.
    if (loader_) loader_->close();
    rt::RunLoop::instance().cancel(keepBgTimeout_);
    EventManager::removeEventListener(LoadAssetScreen::DEL_BG, rt::listener(this, &TovanLoad::onGameShown));
}

void TovanLoad::onAddedToStage(rt::Event&) {
    // Being added to a stage a second time must not start a second splash and update.
    if (started_) return;
    started_ = true;
    rt::Stage* s = stage();
    s->setAlign("TL");
    s->setScaleMode("noScale");

    auto bytes = StorageFirst::read(GameConfig::FILE);
    // A failed read is carried over as a failed parse, so the one check below covers both a
    // missing and an unusable file.
    auto config = bytes ? GameConfig::parse(bytes.value()) : rt::Result<GameConfig>::failure(bytes);
    if (!config) {
        // Without its configuration the install has nothing to show or ask.
        rt::log("loader", std::string("no usable ") + GameConfig::FILE + ": " + config.error());
        failed_ = true;
        return;
    }
    config_ = std::move(config).value();
    QvConfig::fonts = config_.language;
    startBg_ = std::make_shared<StartBg>(
        s, [this] { bgStart(); }, [this] { bgBack(); }, config_.logo, config_.isFull);
}

void TovanLoad::bgStart() {
    // The version check and the splash's time run side by side.
    versionManager_ = std::make_shared<VersionManager>();
    // The check starts from the splash's start callback, so its answer cannot arrive before the
    // splash is shown.
    versionManager_->checkUpdate(config_.versin, config_.platformId, config_.bigUpdateUrl,
                                 [this] { bigUpdateBack(); });
}

void TovanLoad::bgBack() {
    isBgOver_ = true;
    next();
}

void TovanLoad::bigUpdateBack() {
    isUpdateOver_ = true;
    next();
}

void TovanLoad::next() {
    // Both bgBack() and bigUpdateBack() call this, and the first finds the other flag still unset.
    // If the splash ends after 2 seconds and the check answers after 3, the update starts after 3.
    if (!isBgOver_ || !isUpdateOver_) return;
    showBackground();
    startBg_->hide();
    // The skin is added after the background so that it is drawn above it, and before the update
    // starts so that there is something to show the progress on.
    showProgressSkin();
    updateStart(config_.updateUrl);
}

void TovanLoad::showBackground() {
    auto bytes = StorageFirst::read(BG_FILE);
    auto image = bytes ? rt::Png::decode(bytes.value()) : rt::Result<rt::Image>::failure(bytes);
    if (!image) {
        // A missing or undecodable picture is only logged; bg_ stays null and the update goes on
        // without it.
        rt::log("loader", std::string("no background ") + BG_FILE + ": " + image.error());
        return;
    }
    const rt::Image& picture = image.value();
    bg_ = std::make_shared<rt::Bitmap>(rt::BitmapData::fromBgra(picture.width, picture.height, picture.bgra),
                                       "auto", true);
    bg_->setWidth(stage()->stageWidth());
    bg_->setHeight(stage()->stageHeight());
    addChild(bg_);
}

void TovanLoad::showProgressSkin() {
    auto& classes = rt::ClassRegistry::instance();
    if (auto file = rt::fs::within(rt::Folders::install(), COVER_SKIN); file) {
        auto loaded = classes.load(file.value());
        if (!loaded) rt::log("loader", "cover skin: " + loaded.error());
    }
    skin_ = classes.create(PROGRESS_CLASS);
    // If the class could not be created the cast gives null too, the parts stay null, and the
    // setters below skip them.
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())) {
        bar_ = container->getChildByName("bar");
        marker_ = container->getChildByName("jdt");
        statusField_ = std::dynamic_pointer_cast<rt::TextField>(container->getChildByName("loadInfoTxt"));
        percentField_ = std::dynamic_pointer_cast<rt::TextField>(container->getChildByName("txt"));
    }
    // The resting place is taken before setProgress(0) moves the bar, because later positions are
    // all measured from it.
    if (bar_) barPlace_ = bar_->x();
    if (skin_) {
        double w = stage()->stageWidth();
        double h = stage()->stageHeight();
        skin_->setX(static_cast<int>(w - skin_->width() / 2) >> 1);
        skin_->setY(static_cast<int>(h / 5 * 4));
        addChild(skin_);
    } else {
        // The update still runs; only its progress goes unseen.
        rt::log("loader", std::string("no progress skin ") + PROGRESS_CLASS);
    }
    // The texts are stored even when there is no skin, so statusText() and percentText() still
    // answer.
    setStatus(LanguageConfig::getMsg(MSG_CHECKING));
    percentText_ = "0%";
    if (percentField_) percentField_->setText(percentText_);
    setProgress(0);
}

void TovanLoad::updateStart(const std::string& url) {
    readUpdateInfo();
    loader_ = std::make_shared<rt::HttpLoader>();
    loader_->onComplete(rt::HttpLoader::CompleteListener::member(this, &TovanLoad::onComplete));
    loader_->onIoError(rt::HttpLoader::ErrorListener::member(this, &TovanLoad::onIoError));
    loader_->onProgress(rt::HttpLoader::ProgressListener::member(this, &TovanLoad::onProgress));
    fetch(Fetch::Document, url);
}

// Takes the stored record if it decodes to an object. A missing or unreadable one is replaced by a
// fresh record holding the configured version, which onDocument() then compares with the document.
void TovanLoad::readUpdateInfo() {
    auto bytes = StorageFirst::read(UPDATE_INFO_FILE);
    if (bytes) {
        rt::ByteArray in(std::move(bytes).value());
        auto record = rt::Amf3::read(in);
        if (record && record.value().isObject()) {
            updateInfo_ = record.value();
            return;
        }
        rt::log("loader",
                std::string("unreadable ") + UPDATE_INFO_FILE + ", starting from the install's version");
    }
    updateInfo_ = rt::Value::object({{"version", config_.versin}});
}

void TovanLoad::fetch(Fetch what, const std::string& url) {
    // Set before the load starts, because the callbacks carry no sign of which download they
    // belong to. With one field and one fetch object, only one download may be under way at a
    // time.
    fetching_ = what;
    loader_->load(url);
}

void TovanLoad::onComplete(const std::shared_ptr<rt::ByteArray>& bytes) {
    static const rt::ByteArray empty;
    // A completion without bytes is handled as an empty body, so the handlers need no null check.
    const rt::ByteArray& body = bytes ? *bytes : empty;
    switch (fetching_) {
        case Fetch::Document:
            onDocument(body);
            break;
        case Fetch::Main:
        case Fetch::Pack:
            onDownloaded(body);
            break;
        case Fetch::MainSignature:
            onMainSignature(body);
            break;
        case Fetch::None:
            break;
    }
}

void TovanLoad::onDocument(const rt::ByteArray& bytes) {
    auto doc = UpdateDocument::parse(bytes.view(), config_.platformId);
    if (!doc) {
        stop("unreadable update document: " + doc.error());
        return;
    }
    int cv = updateInfo_["version"].toInt();
    // Already up to date: the game starts at once and the record is not rewritten.
    if (cv >= doc.value().max) {
        updateOver();
        return;
    }
    for (const auto& pack : doc.value().packs) {
        // With a stored version of 5 and packs 4, 6 and 7, pack 4 is skipped and 6 and 7 are
        // queued in that order.
        if (pack.version <= cv) continue;
        updateList_.push_back(pack.zipPath);
        size_ += pack.size;
    }
    mainUrl_ = doc.value().mainUrl;
    // The expected module size joins the total. Packs of 100000 and 270000 bytes and a module make
    // 1000000.
    if (!mainUrl_.empty()) size_ += MAIN_SIZE;
    setStatus(LanguageConfig::getMsg(MSG_UPDATING) +
              NumToString::bytesToString(static_cast<uint32_t>(size_)));
    updating();
}

// Does one step per call: the module, else the next pack, else the record. onPack() and
// onMainSignature() call it again when their item is stored.
void TovanLoad::updating() {
    // The game module comes before any pack.
    if (!mainUrl_.empty()) {
        // Emptying mainUrl_ sends the next call on to the packs, while mainSource_ keeps the
        // address for the signature request.
        mainSource_ = std::exchange(mainUrl_, {});
        fetch(Fetch::Main, mainSource_);
        return;
    }
    if (updateList_.empty()) {
        // The record is written only when the queue is empty. If the update stops earlier, the
        // stored version stays as it was, and the next start compares the document with that
        // version again.
        rt::ByteArray out;
        rt::Amf3::write(out, updateInfo_);
        auto written = rt::fs::writeAtomic(rt::Folders::storage() / UPDATE_INFO_FILE, out.view());
        if (!written) {
            stop("cannot write the update record: " + written.error());
            return;
        }
        updateOver();
        return;
    }
    // The address is moved out first because pop_front() destroys the queue's string.
    std::string url = std::move(updateList_.front());
    updateList_.pop_front();
    fetch(Fetch::Pack, url);
}

void TovanLoad::onDownloaded(const rt::ByteArray& bytes) {
    // Counts the bytes as downloaded, before inflating, to match the units that onProgress() adds.
    cSize_ += static_cast<double>(bytes.length());
    auto inflated = rt::Deflate::inflate(bytes.view(), UpdatePack::MAX_INFLATED);
    if (!inflated) {
        stop("cannot inflate " + std::string(fetching_ == Fetch::Main ? "the game module" : "a pack") + ": " +
             inflated.error());
        return;
    }
    if (fetching_ == Fetch::Pack) {
        onPack(inflated.value());
        return;
    }
    // A module runs only with its signature, which lies beside it on the
    // server; both are stored once both are here.
    mainModule_ = std::move(inflated).value();
    fetch(Fetch::MainSignature, mainSource_ + ".sig");
}

void TovanLoad::onPack(std::span<const uint8_t> inflated) {
    auto pack = UpdatePack::read(inflated, rt::Folders::storage());
    if (!pack) {
        stop("refused a pack: " + pack.error());
        return;
    }
    auto unpacked = pack.value().unpack(inflated);
    if (!unpacked) {
        stop(unpacked.error());
        return;
    }
    // The in-memory record takes in the pack only after its files are unpacked, so a failed pack
    // never reaches it.
    pack.value().record(updateInfo_);
    updating();
}

void TovanLoad::onMainSignature(const rt::ByteArray& bytes) {
    cSize_ += static_cast<double>(bytes.length());
    std::string name = std::string(MAIN_MODULE) + std::string(ModuleLoader::MODULE_EXTENSION);
    const auto& storage = rt::Folders::storage();
    auto module = rt::fs::writeAtomic(storage / name, mainModule_);
    // The signature is written only if the module was; otherwise the module's error is passed on
    // to the check below.
    auto signature = module ? rt::fs::writeAtomic(storage / (name + ".sig"), bytes.view()) : module;
    // Both writes are done with the buffer, so the inflated module is not held for the rest of the
    // update.
    mainModule_ = {};
    if (!signature) {
        stop("cannot store the game module: " + signature.error());
        return;
    }
    updating();
}

void TovanLoad::onProgress(double loaded, double) {
    // The total is not known until the document has been read, so its own download shows no
    // progress.
    if (fetching_ == Fetch::Document || fetching_ == Fetch::None) return;
    // With a total of 1000000, 630000 bytes finished and 135000 loaded of the current item, the
    // fraction is 0.765 and the text "76%".
    double fraction = size_ > 0 ? (cSize_ + loaded) / size_ : 0;
    setProgress(fraction);
    percentText_ = std::to_string(static_cast<int64_t>(fraction * 100)) + "%";
    if (percentField_) percentField_->setText(percentText_);
}

void TovanLoad::onIoError(const std::string& message, int status) {
    stop(message + " (status " + std::to_string(status) + ")");
}

// Callers must come after updateStart(), since loader_ is used without a check. With fetching_ at
// None, a completion or progress event that still arrives is ignored.
void TovanLoad::stop(const std::string& reason) {
    rt::log("loader", "update stopped: " + reason);
    Debug::trace("update stopped", reason);
    fetching_ = Fetch::None;
    failed_ = true;
    loader_->close();
    setStatus(LanguageConfig::getMsg(MSG_FAILED));
}

void TovanLoad::updateOver() {
    fetching_ = Fetch::None;
    auto game = ModuleLoader::load(MAIN_MODULE);
    if (!game) {
        rt::log("loader", "cannot start the game: " + game.error());
        Debug::trace("cannot start the game", game.error());
        failed_ = true;
        return;
    }
    game_ = std::move(game).value();
    rt::Stage* s = stage();
    if (!s) return;
    // Index 0 puts the game beneath the loader, whose background therefore still covers it.
    s->addChildAt(game_, 0);
    // The game needs a while before its first screen covers the window:
    // the background stays over it until then, so the window is never
    // black in between; the progress has nothing more to tell.
    releaseProgressSkin();
    EventManager::addEventListener(LoadAssetScreen::DEL_BG, rt::listener(this, &TovanLoad::onGameShown));
    keepBgTimeout_ = rt::RunLoop::instance().schedule(KEEP_BG_MS, rt::listener(this, &TovanLoad::leaveStage));
}

void TovanLoad::onGameShown(const rt::Value&) {
    leaveStage();
}

void TovanLoad::leaveStage() {
    // The game's event and the timeout both lead here, so whichever comes first withdraws the
    // other.
    EventManager::removeEventListener(LoadAssetScreen::DEL_BG, rt::listener(this, &TovanLoad::onGameShown));
    rt::RunLoop::instance().cancel(keepBgTimeout_);
    keepBgTimeout_ = 0;
    releaseScreen();
    // The loader's work is done; whoever started it keeps the object.
    if (rt::Stage* s = stage()) s->removeChild(this);
}

// The part pointers go with the skin, and the setters then only store their values.
// releaseScreen() may call this again, when there is nothing left to remove.
void TovanLoad::releaseProgressSkin() {
    if (skin_) removeChild(skin_.get());
    skin_.reset();
    bar_.reset();
    marker_.reset();
    statusField_.reset();
    percentField_.reset();
}

void TovanLoad::releaseScreen() {
    // The loader object outlives its screen (its starter keeps it): the
    // background's full-window pixels and the progress skin go now, not
    // with the loader.
    if (bg_) removeChild(bg_.get());
    bg_.reset();
    releaseProgressSkin();
}

void TovanLoad::setStatus(const std::string& text) {
    statusText_ = text;
    if (statusField_) statusField_->setText(text);
}

void TovanLoad::setProgress(double fraction) {
    // NaN is tested separately because std::clamp would let it through.
    progress_ = std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0);
    if (!bar_) return;
    // The bar slides left of its place to show less; the skin's mask keeps it
    // inside the track.
    bar_->setX(barPlace_ + std::trunc(bar_->width() * (progress_ - 1)));
    if (marker_) marker_->setX(bar_->x() + bar_->width());
}
