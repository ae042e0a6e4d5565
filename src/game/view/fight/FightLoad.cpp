#include "game/view/fight/FightLoad.h"

std::shared_ptr<StyleXml> FightLoad::getStyleXml(int figure, const std::string& key) {
    auto byFigure = styleObj.find(figure);
    if (byFigure == styleObj.end()) return nullptr;
    auto found = byFigure->second.find(key);
    return found != byFigure->second.end() ? found->second : nullptr;
}
