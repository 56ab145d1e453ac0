#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zorvanek {

class Bitmap;

/// A typeface, at any size in pixels to the em.
class Font {
public:
    /// Sizes kept open at once. Each costs some 150 KB whatever it draws, and the sizes of shrunk texts
    /// follow the names and numbers in them, so over a long session nearly every size would come to stay
    /// open. The size least lately used closes; it opens again in under a millisecond when next needed.
    static constexpr std::size_t MOST_OPEN_SIZES = 6;

    /// Makes a font file known by a name. Its bytes must last as long as the program.
    static void add(const std::string& name, std::span<const char> fileContent);
    /// Makes the font that draws the characters which a font lacks, such as the letters of other scripts.
    static void addFallback(std::span<const char> fileContent);
    /// Throws std::runtime_error for an unknown name.
    static const Font& named(std::string_view name);

    explicit Font(std::span<const char> fileContent);
    ~Font();

    int widthOf(std::string_view line, int size) const;
    /// How many bytes from the start of `line` fit into `width`, ending on a whole character.
    std::size_t bytesThatFit(std::string_view line, int size, int width) const;
    /// Adds a line in white to `target`, leaving out what falls beyond it.
    void draw(std::string_view line, int size, int left, int baseline, Bitmap& target) const;
    std::size_t openSizes() const;

private:
    struct Face;
    struct Run;
    const Face& face(int size) const;
    std::vector<Run> runs(std::string_view line, int size) const;

    std::span<const char> _fileContent;
    mutable std::vector<Face> _faces;
    mutable std::uint64_t _uses = 0;
};

}  // namespace zorvanek
