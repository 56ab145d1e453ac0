#include "Server/Api/Precondition.h"

#include <fmt/core.h>

#include <algorithm>

namespace zorvanek::server {
namespace {

constexpr std::string_view WEAK = "W/";
constexpr char QUOTE = '"';

bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

/// What may stand between the quotes of a tag: anything visible but a quote, and any byte above ASCII.
bool isTagCharacter(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return byte == 0x21 || (byte >= 0x23 && byte != 0x7F);
}

void skipBlanks(std::string_view& text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
}

std::string_view trimmed(std::string_view text)
{
    skipBlanks(text);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The tag at the start of `text`, quotes included and without its weak mark, which it takes from `text`.
std::optional<std::string_view> takeTag(std::string_view& text)
{
    if (text.starts_with(WEAK))
        text.remove_prefix(WEAK.size());
    if (!text.starts_with(QUOTE))
        return std::nullopt;
    const auto* end = std::find_if_not(text.begin() + 1, text.end(), isTagCharacter);
    if (end == text.end() || *end != QUOTE)
        return std::nullopt;
    const std::string_view tag(text.begin(), end + 1);
    text.remove_prefix(tag.size());
    return tag;
}

}  // namespace

Precondition::Precondition(const std::optional<std::string>& ifMatch,
                           const std::optional<std::string>& ifNoneMatch)
    : _ifMatch(read(ifMatch, "If-Match")), _ifNoneMatch(read(ifNoneMatch, "If-None-Match"))
{}

bool Precondition::holdsFor(const std::optional<storage::Revision>& stored) const
{
    return (!_ifMatch || _ifMatch->list(stored)) && !(_ifNoneMatch && _ifNoneMatch->list(stored));
}

bool Precondition::Tags::list(const std::optional<storage::Revision>& stored) const
{
    return stored && (any || std::ranges::find(quoted, stored->tag()) != quoted.end());
}

std::optional<Precondition::Tags> Precondition::read(const std::optional<std::string>& header,
                                                     std::string_view name)
{
    if (!header)
        return std::nullopt;
    const Refusal malformed(Status::BadRequest, fmt::format("{} must be * or a list of entity tags", name));
    std::string_view text = trimmed(*header);
    if (text == "*")
        return Tags{.any = true};

    Tags tags;
    // Empty members of a list are allowed, so "a, ,b" holds two tags; no member at all is no list.
    while (!text.empty()) {
        if (text.front() == ',' || isBlank(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        const auto tag = takeTag(text);
        if (!tag)
            throw malformed;
        tags.quoted.emplace_back(*tag);
        skipBlanks(text);
        if (!text.empty() && text.front() != ',')
            throw malformed;
    }
    if (tags.quoted.empty())
        throw malformed;
    return tags;
}

}  // namespace zorvanek::server
