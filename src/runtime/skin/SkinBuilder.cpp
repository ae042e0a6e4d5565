#include "runtime/skin/SkinBuilder.h"

#include <numbers>

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/io/Log.h"
#include "runtime/text/TextField.h"

namespace rt {

SkinBuilder::Scope::Scope(SkinClassTable::Budget& budget, std::string_view what, bool nests)
    : budget_(budget), nests_(nests) {
    if (budget_.active++ == 0) {
        budget_.made = 0;
        budget_.reported = false;
    }
    if (nests_) ++budget_.depth;
    ok_ = budget_.depth <= MAX_DEPTH && budget_.made < MAX_OBJECTS;
    if (ok_) {
        ++budget_.made;
    } else if (!budget_.reported) {
        budget_.reported = true;
        log("skin", std::string(what) + ": more than " + std::to_string(MAX_DEPTH) + " symbols deep or " +
                        std::to_string(MAX_OBJECTS) + " objects in one creation; the rest is left out");
    }
}

std::shared_ptr<DisplayObject> SkinBuilder::create(std::string_view className) {
    const SkinClassTable::Entry* entry = table_->find(className);
    if (!entry) return nullptr;
    if (entry->symbol) return createSymbol(*entry->symbol, true);
    if (!entry->bitmap) return nullptr;
    Scope scope(table_->budget(), className, false);
    if (!scope) return nullptr;
    return std::make_shared<Bitmap>(entry->bitmap->data(), "auto", entry->bitmap->smoothing());
}

std::shared_ptr<Sprite> SkinBuilder::createSymbol(SkinSymbol& symbol, bool withBase) {
    Scope scope(table_->budget(), symbol.className(), true);
    if (!scope) return nullptr;
    const SkinSymbolDef& def = symbol.def();
    std::shared_ptr<const Timeline> timeline = symbol.timeline(*this);

    std::shared_ptr<Sprite> object;
    if (withBase && !def.base.empty()) {
        if (const SkinBaseFactory* base = table_->findBase(def.base)) {
            object = (*base)(timeline);
        } else if (table_->firstMissingBase(def.base)) {
            log("skin",
                "base class " + def.base + " is not registered; symbols naming it are made without it");
        }
    }
    if (!object) object = def.clip ? std::make_shared<MovieClip>(timeline) : std::make_shared<Sprite>();
    // A clip places its own parts; any other container is given frame 1's.
    if (dynamic_cast<MovieClip*>(object.get())) return object;
    for (const ChildPlacement& p : timeline->frame(1).children) {
        std::shared_ptr<DisplayObject> part = p.factory ? p.factory() : nullptr;
        if (!part) continue;
        part->setName(p.name);
        part->setMatrix(p.matrix);
        part->setColorTransform(p.colorTransform);
        object->addChild(std::move(part));
    }
    return object;
}

ChildPlacement SkinBuilder::placement(std::weak_ptr<SkinSymbol> owner, const SkinChildDef& child) {
    ChildPlacement p;
    p.name = child.name;
    p.symbol = child.placementKey;
    p.matrix = matrixOf(child);
    p.colorTransform.alphaMultiplier = child.alpha;
    // The factory may run after the registry or the library is gone: then it makes nothing.
    p.factory = [table = std::weak_ptr<SkinClassTable>(table_), owner = std::move(owner),
                 part = &child]() -> std::shared_ptr<DisplayObject> {
        auto t = table.lock();
        auto o = owner.lock();
        if (!t || !o) return nullptr;
        return SkinBuilder(std::move(t)).createChild(*part);
    };
    return p;
}

std::shared_ptr<DisplayObject> SkinBuilder::createChild(const SkinChildDef& child) {
    Scope scope(table_->budget(), child.name.empty() ? child.className : child.name, false);
    if (!scope) return nullptr;
    std::shared_ptr<DisplayObject> object = createPart(child);
    if (object) applyLook(*object, child);
    return object;
}

std::shared_ptr<DisplayObject> SkinBuilder::createPart(const SkinChildDef& child) {
    switch (child.kind) {
        case SkinChildKind::Shape: {
            auto shape = std::make_shared<Shape>();
            shape->graphics().copyFrom(child.art->graphics());
            return shape;
        }
        case SkinChildKind::Text:
            return createText(*child.text);
        case SkinChildKind::Bitmap:
        case SkinChildKind::Instance:
            return create(child.className);
        case SkinChildKind::Inline:
            return createSymbol(*child.symbol, true);
    }
    return nullptr;
}

std::shared_ptr<TextField> SkinBuilder::createText(const SkinTextDef& def) {
    auto text = std::make_shared<TextField>();
    text->setDefaultTextFormat(def.format);
    text->setType(def.type);
    text->setSelectable(def.selectable);
    text->setMultiline(def.multiline);
    text->setWordWrap(def.wordWrap);
    text->setDisplayAsPassword(def.password);
    text->setMaxChars(def.maxChars);
    text->setRestrict(def.restrict);
    text->setBorder(def.border);
    text->setBorderColor(def.borderColor);
    text->setBackground(def.background);
    text->setBackgroundColor(def.backgroundColor);
    text->setWidth(def.width);
    text->setHeight(def.height);
    if (def.html) {
        text->setHtmlText(def.content);
    } else {
        text->setText(def.content);
    }
    // Last, so the box follows the text it was given.
    text->setAutoSize(def.autoSize);
    return text;
}

void SkinBuilder::applyLook(DisplayObject& object, const SkinChildDef& child) {
    object.setName(child.name);
    object.setVisible(child.visible);
    object.setCacheAsBitmap(child.cacheAsBitmap);
    object.setBlendMode(child.blendMode);
    if (!child.filters.empty()) object.setFilters(child.filters);
    if (auto* interactive = dynamic_cast<InteractiveObject*>(&object); interactive && child.mouseEnabled)
        interactive->setMouseEnabled(*child.mouseEnabled);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object); container && child.mouseChildren)
        container->setMouseChildren(*child.mouseChildren);
    if (child.mask) {
        auto mask = std::make_shared<Shape>();
        mask->graphics().copyFrom(child.mask->graphics());
        mask->setMatrix(child.mask->matrix());
        object.setMask(std::move(mask));
    }
}

Matrix SkinBuilder::matrixOf(const SkinChildDef& child) {
    double sx = child.scaleX;
    double sy = child.scaleY;
    // A text's size is its box, not a scale.
    if ((child.width || child.height) && child.kind != SkinChildKind::Text) {
        Rectangle natural = naturalBounds(child);
        if (child.width && natural.width > 0) sx = *child.width / natural.width;
        if (child.height && natural.height > 0) sy = *child.height / natural.height;
    }
    Matrix m;
    m.createBox(sx, sy, child.rotation * std::numbers::pi / 180, child.x, child.y);
    return m;
}

Rectangle SkinBuilder::naturalBounds(const SkinChildDef& child) {
    switch (child.kind) {
        case SkinChildKind::Shape:
            return child.art->getBounds(child.art.get());
        case SkinChildKind::Inline:
            return child.symbol->naturalBounds(*this);
        case SkinChildKind::Bitmap:
        case SkinChildKind::Instance:
            if (const SkinClassTable::Entry* e = table_->find(child.className)) {
                if (e->symbol) return e->symbol->naturalBounds(*this);
                if (e->bitmap) return e->bitmap->data()->rect();
            }
            return {};
        case SkinChildKind::Text:
            break;
    }
    return {};
}

}  // namespace rt
