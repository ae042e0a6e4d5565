/*
 * Fills the static game tables with rows made in memory, builds partners that refer to them, and
 * reads back the texts a panel displays. A derived fixture calls this SetUp first and adds its
 * rows afterwards, because SetUp ends by emptying the tables. Within a test, kind() comes before
 * partner(), which looks the row up once and copies from it, while giveSkill() works on the
 * finished partner. The tables outlive a test, so they are emptied again on the way out.
 */
#pragma once

// The partner screens' view world: a stage with the world up, the shared
// partner skin loaded, and a small catalogue, fate table and skill table
// that the partners made here refer to.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "game/data/player/PartnerData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/tableVO/SkillTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ViewFixture.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookFrame.h"
#include "game/view/ui/tips/TipsManager.h"

namespace viewtest {

class PartnerScreensFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        std::ifstream in(TOVAN_SOURCE_DIR "/assets/ui/partnerShare.skn");
        // The skin text has to be stored under the frame's URL before UiLoader is asked for that
        // URL below.
        writeSkin(LookFrame::URL(), std::string(std::istreambuf_iterator<char>(in), {}));
        stage = worldStage();
        UiLoader::load(LookFrame::URL());
        // Loading finishes inside the run loop, so the loop is turned until the loader is idle; a
        // LookFrame made earlier could lack its skin.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        clearTables();
    }
    void TearDown() override {
        TipsManager::hide();
        clearTables();
        ViewFixture::TearDown();
    }
    static void clearTables() {
        MateRecruitTable::data.clear();
        MateRelationTable::data.clear();
        SkillTable::data.clear();
        PartnerData::data.clear();
        PartnerData::dataPool.clear();
    }
    static void kind(int id, const std::string& name, int quality, int skill,
                     std::vector<std::string> attr = {}, std::vector<std::string> relations = {}) {
        auto row = std::make_shared<MateRecruitTableVO>();
        row->id = id;
        row->name = name;
        row->quality = quality;
        row->icon = id;
        row->skill = skill;
        row->attr = std::move(attr);
        row->relationId = std::move(relations);
        MateRecruitTable::data[id] = row;
    }
    // A mateId of 0 ties the fate to no partner. Calling this again with the same id replaces the
    // row, which lets a test change one that SetUp made.
    static void fate(int id, const std::string& name, int attrId, int mateId, int attr = 1,
                     const std::string& txt = "说明") {
        auto row = std::make_shared<MateRelationTableVO>();
        row->relationId = id;
        row->relationName = name;
        row->attrId = attrId;
        row->mateId = mateId;
        row->attr = attr;
        row->txt = txt;
        MateRelationTable::data[id] = row;
    }
    static void skillRow(int id, const std::string& name, int quality, int skillClass = 0) {
        auto row = std::make_shared<SkillTableVO>();
        row->id = id;
        row->name = name;
        row->quality = quality;
        row->icon = id;
        row->skillClass = skillClass;
        SkillTable::data[id] = row;
    }
    // A partner in the roster, of catalogue kind tableId.
    static std::shared_ptr<PartnerVO> partner(int serverId, int tableId, int lv = 10, int strength = 500) {
        auto vo = std::make_shared<PartnerVO>();
        vo->serverId = serverId;
        vo->tableId = tableId;
        // Gives the partner its full set of aid seats, so a test can assign aidArr[0] straight
        // away.
        vo->aidArr.resize(PartnerVO::AID_SEATS);
        auto& role = *vo->fightPlayerVO;
        role.baseRoleVO->uid = -serverId;
        role.baseRoleVO->lv = lv;
        role.baseRoleVO->strength = strength;
        // Without a row for tableId the partner still joins the roster, but name and quality keep
        // their defaults.
        if (auto row = MateRecruitTable::getTableVO(tableId)) {
            role.baseRoleVO->name = row->name;
            role.quality = row->quality;
        }
        // List and pool share one object, so a later change through the returned pointer shows in
        // both.
        PartnerData::data.push_back(vo);
        PartnerData::dataPool[serverId] = vo;
        return vo;
    }
    static void giveSkill(PartnerVO& vo, int seat, int tableId, int lv) {
        auto skill = std::make_shared<SkillVO>();
        skill->tableId = tableId;
        skill->lv = lv;
        vo.fightPlayerVO->skillList[seat] = skill;
    }
    // The texts of the shown panel's fields, top to bottom.
    static std::vector<std::string> rows(const rt::DisplayObjectContainer& panel) {
        std::vector<std::string> texts;
        // Takes direct children in child order and skips those that are not text fields. Positions
        // are not compared, so the order is the one in which the panel stacks them.
        for (int i = 0; i < panel.numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<rt::TextField>(panel.getChildAt(i)))
                texts.push_back(field->text());
        return texts;
    }

    std::shared_ptr<rt::Stage> stage;
};

}  // namespace viewtest
