/*
 * Turns an XML text into particle layers. The text is parsed whole first, then each layer element
 * is read into one entry, in document order. Attributes and elements that are absent fall back to
 * defaults, while malformed XML, a layer without a positive life or a document without layers ends
 * in a std::runtime_error with a common prefix.
 */
#include "Engine/Particles/ParticleSettings.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace zorvanek {
namespace {

std::runtime_error damaged(const std::string& reason)
{
    return std::runtime_error("bad particle settings: " + reason);
}

ParticleLayer parseLayer(const pugi::xml_node& element)
{
    // A child that is absent yields an empty node whose attributes read as 0, so a range left out
    // becomes 0 to 0.
    const auto range = [&](const char* name) {
        const pugi::xml_node child = element.child(name);
        return ParticleLayer::Range{child.attribute("min").as_double(), child.attribute("max").as_double()};
    };
    const pugi::xml_node gravity = element.child("gravity");
    ParticleLayer layer{.burst = element.attribute("burst").as_int(),
                        .rate = element.attribute("rate").as_double(),
                        .additive = element.attribute("additive").as_bool(),
                        .alpha = element.attribute("alpha").as_double(1),
                        .drag = element.attribute("drag").as_double(),
                        .growth = element.attribute("growth").as_double(1),
                        .gravity = {gravity.attribute("x").as_double(), gravity.attribute("y").as_double()},
                        .life = range("life"),
                        .radius = range("radius"),
                        .speed = range("speed"),
                        .swirl = range("swirl"),
                        .size = range("size"),
                        .twinkle = range("twinkle")};
    for (const pugi::xml_node& color : element.children("color"))
        layer.colors.push_back(color.attribute("rgb").as_uint(WHITE));
    // Guarantees at least one color, so code that picks from the list need not handle an empty
    // one.
    if (layer.colors.empty())
        layer.colors.push_back(WHITE);
    // This also rejects a layer that has no life element, since its range reads as 0 to 0.
    if (layer.life.low <= 0 || layer.life.high <= 0)
        throw damaged("a layer needs a life above 0");
    return layer;
}

}  // namespace

ParticleSettings ParticleSettings::parse(std::string_view xml)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw damaged(result.description());

    ParticleSettings settings;
    for (const pugi::xml_node& layer : document.child("particles").children("layer"))
        settings.layers.push_back(parseLayer(layer));
    if (settings.layers.empty())
        throw damaged("there is no layer");
    return settings;
}

}  // namespace zorvanek
