#include "Records/KeyLayout.h"
#include "Records/Shapes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zorvanek::test {
namespace {

using records::DerivedKey;
using records::Field;
using records::KeyPart;
using records::Shape;

TEST(KeyLayout, EveryRuleThatFilesAKeyChangesTheLayout)
{
    const std::vector<Shape> shapes(records::allShapes().begin(), records::allShapes().end());
    const auto& link = *records::findShape(records::GAME_PLAYER_ENTITY);

    // Each a layout that files some record apart from this one.
    const std::vector<KeyPart> partsSwapped(link.keys.front().parts.rbegin(), link.keys.front().parts.rend());
    const std::vector<KeyPart> otherField = {{"dateTime"}, link.keys.front().parts.back()};
    const auto& game = *records::findShape(records::GAME_ENTITY);
    std::vector<Field> otherDefault(game.fields.begin(), game.fields.end());
    std::ranges::find(otherDefault, "status", &Field::name)->absent += 1;
    struct Change {
        std::string_view type;
        const char* name;
        std::function<void(Shape&, std::vector<DerivedKey>&)> apply;
    };
    const auto changes = std::to_array<Change>({
        {link.type, "columns swapped",
         [](Shape& shape, auto&) { std::swap(shape.queried[0], shape.queried[1]); }},
        {link.type, "a column dropped", [](Shape& shape, auto&) { shape.queried[1] = {}; }},
        {link.type, "parts swapped", [&](Shape&, auto& keys) { keys.front().parts = partsSwapped; }},
        {game.type, "another default", [&](Shape& shape, auto&) { shape.fields = otherDefault; }},
        {link.type, "another field", [&](Shape&, auto& keys) { keys.front().parts = otherField; }},
        {link.type, "a key renamed", [](Shape&, auto& keys) { keys.front().name = "gameAndPlayer"; }},
    });

    const std::string layout = records::keyLayout(shapes);
    EXPECT_EQ(layout, records::keyLayout());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        std::vector<Shape> changed = shapes;
        Shape& shape = *std::ranges::find(changed, change.type, &Shape::type);
        std::vector<DerivedKey> keys(shape.keys.begin(), shape.keys.end());
        change.apply(shape, keys);
        shape.keys = keys;
        EXPECT_NE(records::keyLayout(changed), layout);
    }
}

}  // namespace
}  // namespace zorvanek::test
