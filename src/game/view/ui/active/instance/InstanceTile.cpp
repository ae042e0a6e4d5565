/*
 * Fills one chapter page with its map, path lines and instance pictures. update() clears the page,
 * takes pictures from a pool, then picks the target, draws the lines and starts a newly opened
 * path, in that order, since each step uses what the earlier ones set up. first_ and target_ bound
 * the chain of lines, and shown_ and lines_ find a picture or line by instance id. While a path is
 * playing, a frame listener waits for its end and then reveals the picture.
 */
#include "game/view/ui/active/instance/InstanceTile.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/table/InstanceTable.h"
#include "game/view/ui/active/instance/BuildIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// Either of the two entries is enough; an id without data counts as not passed.
bool passed(int id) {
    const auto found = InstanceData::data.find(id);
    return found != InstanceData::data.end() && (found->second[0] || found->second[1]);
}

}  // namespace

InstanceTile::~InstanceTile() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &InstanceTile::onLineFrame));
}

// A skin that is no container leaves page_ null, and update() then stops after clearing.
void InstanceTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                         const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    page_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
}

void InstanceTile::update(const rt::Value& item) {
    clear();
    if (!page_ || !item.isInt()) return;
    chapter_ = item.toInt();
    const auto chapter = InstanceData::instanceData.find(chapter_);
    if (chapter == InstanceData::instanceData.end()) return;
    size_t used = 0;
    for (const auto& [id, row] : chapter->second) {
        if (!row) continue;
        // The pool grows to the fullest page seen and its pictures are reused after that.
        if (used == pool_.size()) pool_.push_back(std::make_shared<BuildIcon>());
        const auto& icon = pool_[used++];
        icon->update(row);
        page_->addChild(icon->skin());
        shown_[id] = icon;
    }
    map_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(MAP_CLASS + std::to_string(chapter_));
    if (map_) {
        if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(map_)) area->setMouseEnabled(false);
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(map_))
            box->setMouseChildren(false);
        page_->addChildAt(map_, 0);
    }
    // Waits until all pictures are in shown_, because the search for the first instance asks
    // whether a row's prev has a picture.
    chooseTarget();
    drawLines();
    playStoredLine();
}

// The target is the page's first open instance whose next one is not open;
// unpassed, it carries the sword. The first instance is the one whose prev
// has no picture here.
void InstanceTile::chooseTarget() {
    for (const auto& [id, icon] : shown_) {
        const auto& row = icon->instanceTableVO();
        if (!target_) {
            const auto next = InstanceTable::getInstanceTableVO(row->next, 0);
            // With 11, 12 and 13 in a chain and 13 not open yet, 11 is passed over and 12 becomes
            // the target. A row whose next is 0 or not in the table ends the chain and qualifies
            // too.
            if (row->next == 0 || !next || !InstanceData::isPrevPass(*next)) target_ = row;
        }
        if (!first_ && !shown_.count(row->prev)) first_ = row;
    }
    if (target_ && !passed(target_->id)) shown_[target_->id]->showSword(true);
}

void InstanceTile::drawLines() {
    if (shown_.empty()) return;
    // No target means that the next instance of every picture is open, so each picture but the
    // first gets its line.
    if (!target_) {
        for (const auto& [id, icon] : shown_)
            if (!first_ || id != first_->id) addLine(id);
        return;
    }
    // The chain from the target back to the first instance; a loop in the
    // table ends at the page's size.
    auto at = target_;
    for (size_t steps = 0; at && steps < shown_.size(); ++steps) {
        if (first_ && at->id == first_->id) break;
        addLine(at->id);
        const auto prev = shown_.find(at->prev);
        at = prev == shown_.end() ? nullptr : prev->second->instanceTableVO();
    }
}

void InstanceTile::addLine(int id) {
    auto line = rt::ClassRegistry::instance().create<rt::MovieClip>(LINE_CLASS + std::to_string(id));
    if (!line) return;
    line->setName(std::to_string(id));
    // The last frame is the finished line; only playStoredLine() takes one back to its start.
    line->gotoAndStop(line->totalFrames());
    line->setMouseEnabled(false);
    line->setMouseChildren(false);
    // Just above the map, or lowest without one, so the lines stay beneath the pictures.
    page_->addChildAt(line, map_ ? 1 : 0);
    lines_[id] = line;
}

// A newly opened instance draws its path in: its picture waits for the end
// of the line.
void InstanceTile::playStoredLine() {
    const auto& stored = InstanceData::needPlayLineTableVO;
    if (!InstanceData::isNeedPlayLine || !stored) return;
    const auto line = lines_.find(stored->id);
    // A tile without this line leaves the stored row in place for the tile that has it.
    if (line == lines_.end()) return;
    if (const auto icon = this->icon(stored->id)) icon->skin()->setVisible(false);
    playingId_ = stored->id;
    playing_ = line->second;
    playing_->gotoAndPlay(1);
    // stored refers to the very variable reset here, so its id is read beforehand.
    InstanceData::setNeedPlayLineTableVO(nullptr);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &InstanceTile::onLineFrame));
}

void InstanceTile::onLineFrame(const rt::Value&) {
    if (!playing_ || playing_->currentFrame() < playing_->totalFrames()) return;
    // Copied first, as stopPlaying() sets playingId_ back to 0.
    const int id = playingId_;
    stopPlaying();
    if (const auto icon = this->icon(id)) {
        icon->skin()->setVisible(true);
        icon->showSword(!passed(id));
    }
}

// Leaves the line finished, whether it ran to its end or clear() cut it short.
void InstanceTile::stopPlaying() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &InstanceTile::onLineFrame));
    if (playing_) playing_->gotoAndStop(playing_->totalFrames());
    playing_ = nullptr;
    playingId_ = 0;
}

// Undoes all that a use may have left on a pooled picture, including one hidden for a path that
// did not finish. A chapter_ of -1 marks the tile as empty, which data() reports as null.
void InstanceTile::clear() {
    stopPlaying();
    for (const auto& icon : pool_) {
        icon->showSword(false);
        icon->setDark(false);
        icon->skin()->setVisible(true);
        if (icon->skin()->parent()) icon->skin()->parent()->removeChild(icon->skin().get());
    }
    for (const auto& [id, line] : lines_)
        if (line->parent()) line->parent()->removeChild(line.get());
    if (map_ && map_->parent()) map_->parent()->removeChild(map_.get());
    map_ = nullptr;
    shown_.clear();
    lines_.clear();
    first_ = nullptr;
    target_ = nullptr;
    chapter_ = -1;
}

rt::Value InstanceTile::data() const {
    return chapter_ < 0 ? rt::Value::null() : rt::Value(chapter_);
}

std::shared_ptr<BuildIcon> InstanceTile::icon(int id) const {
    const auto found = shown_.find(id);
    return found == shown_.end() ? nullptr : found->second;
}

std::vector<int> InstanceTile::lineIds() const {
    std::vector<int> ids;
    for (const auto& [id, line] : lines_) ids.push_back(id);
    return ids;
}
