#include "Records/KeyLayout.h"
#include "Records/Shapes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zorvanek::test {
namespace {

using records::DerivedKey;
using records::KeyPart;
using records::Shape;

TEST(KeyLayout, EveryRuleThatFilesAKeyChangesTheLayout)
{
    const std::vector<Shape> shapes(records::allShapes().begin(), records::allShapes().end());
    const auto& link = *records::findShape(records::GAME_PLAYER_ENTITY);
    const KeyPart gameOfLink = link.keys.front().parts.front();

    // Each a layout that files some record apart from this one.
    const std::vector<KeyPart> partsSwapped(link.keys.front().parts.rbegin(), link.keys.front().parts.rend());
    const std::vector<KeyPart> otherDefault = {{gameOfLink.field, "none"}, link.keys.front().parts.back()};
    const std::vector<KeyPart> otherField = {{"dateTime", ""}, link.keys.front().parts.back()};
    struct Change {
        const char* name;
        std::function<void(Shape&, std::vector<DerivedKey>&)> apply;
    };
    const auto changes = std::to_array<Change>({
        {"columns swapped", [](Shape& shape, auto&) { std::swap(shape.queried[0], shape.queried[1]); }},
        {"a column dropped", [](Shape& shape, auto&) { shape.queried[1] = {}; }},
        {"parts swapped", [&](Shape&, auto& keys) { keys.front().parts = partsSwapped; }},
        {"another default", [&](Shape&, auto& keys) { keys.front().parts = otherDefault; }},
        {"another field", [&](Shape&, auto& keys) { keys.front().parts = otherField; }},
        {"a key renamed", [](Shape&, auto& keys) { keys.front().name = "gameAndPlayer"; }},
    });

    const std::string layout = records::keyLayout(shapes);
    EXPECT_EQ(layout, records::keyLayout());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        std::vector<Shape> changed = shapes;
        Shape& shape = *std::ranges::find(changed, link.type, &Shape::type);
        std::vector<DerivedKey> keys(shape.keys.begin(), shape.keys.end());
        change.apply(shape, keys);
        shape.keys = keys;
        EXPECT_NE(records::keyLayout(changed), layout);
    }
}

}  // namespace
}  // namespace zorvanek::test
