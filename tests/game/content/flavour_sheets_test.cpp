/*
 * Checks that three drawn sprite sheets and the data manager agree on one flavour order. Position
 * is what links them: flavour k owns sprites 3k to 3k+2 of the object sheet and sprite k of the
 * menu sheet. The tests first pin names and counts, then the pivots, and finally the slices that
 * the data manager files under each flavour name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/testing/Driver.h"

// The flavour sheets the build draws from assets/art, read as the game reads them.

namespace content_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The order matters, since tests use a flavour's place here as its index. Mint is at 2, so its
// object sprites start at 6.
const std::vector<std::string> kFlavours{"Straw",    "Mango",   "Mint",    "Choco",
                                         "GreenTea", "Sherbet", "Vanilla", "Cheese",
                                         "Cherry",   "Jew",     "Spicy",   "Rainbow"};

std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Each flavour gives a tub followed by its surface, and one shared hole closes the list: 2 * 12 +
// 1 = 25 names.
std::vector<std::string> TubNames() {
    std::vector<std::string> names;
    for (const auto& f : kFlavours) {
        names.push_back(f + "_tub");
        names.push_back(f + "_surface");
    }
    names.push_back("hole");
    return names;
}

template <class Sprites>
std::vector<std::string> NamesOf(const Sprites& sprites) {
    std::vector<std::string> names;
    for (const auto& s : sprites) names.push_back(s->name());
    return names;
}

class FlavourSheets : public ::testing::Test {
protected:
    engine::testing::Driver game;
};

TEST_F(FlavourSheets, HoldTheirSpritesInOrder) {
    const struct {
        std::string sheet;
        std::vector<std::string> names;
    } cases[] = {
        {Resources_Path::iceCreamObject_Imgs, Numbered("Obj_ice_", 36)},
        {Resources_Path::menuIceCreamObject_Imgs, Numbered("Obj_menu_ice_", 12)},
        {"Image/InteractionObject_Img/Tub_Img/Obj_tub", TubNames()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const auto sheet = engine::SpriteSheet::Load(c.sheet);
        // A wrong count ends the test here, before the name comparison, and the message gives the
        // sheet's file.
        ASSERT_EQ(sheet->size(), c.names.size()) << sheet->file();
        std::vector<std::string> names;
        for (std::size_t i = 0; i < sheet->size(); ++i) names.push_back(sheet->at(i)->name());
        EXPECT_THAT(names, ElementsAreArray(c.names));
    }
}

// The scoop rests on its container at its lip; on a tool it hangs from its centre.
TEST_F(FlavourSheets, ScoopsInContainersPivotLowAndOnToolsNearTheMiddle) {
    const auto sheet = engine::SpriteSheet::Load(Resources_Path::iceCreamObject_Imgs);
    // Within each group of three, the first sprite is the scoop in a container and the second the
    // scoop on a tool. The third has no pivot rule here.
    for (std::size_t k = 0; k < kFlavours.size(); ++k) {
        SCOPED_TRACE(kFlavours[k]);
        EXPECT_LT(sheet->at(3 * k)->pivot().y, 0.25f);
        EXPECT_GT(sheet->at(3 * k + 1)->pivot().y, 0.25f);
        EXPECT_LT(sheet->at(3 * k + 1)->pivot().y, 0.75f);
    }
}

TEST_F(FlavourSheets, TheDataManagerCutsThemByFlavour) {
    // Adding the component to an active object is enough to load the tables and cut the sheets, so
    // no load call follows.
    auto* data = engine::GameObject::Create("Data")->AddComponent<DataManager>();
    ASSERT_EQ(data->spriteDic().size(), kFlavours.size());
    // Mint has index 2, which gives 3 * 2 = 6 to 8 here and the single sprite 2 in the menu sheet.
    // Rainbow, at 11, ends on the last sprite, 35.
    EXPECT_THAT(NamesOf(data->spriteDic().at("Mint")),
                ElementsAre("Obj_ice_6", "Obj_ice_7", "Obj_ice_8"));
    EXPECT_THAT(NamesOf(data->spriteDic().at("Rainbow")),
                ElementsAre("Obj_ice_33", "Obj_ice_34", "Obj_ice_35"));
    EXPECT_THAT(NamesOf(data->menuSpriteDic().at("Mint")), ElementsAre("Obj_menu_ice_2"));
}

}  // namespace
}  // namespace content_test
