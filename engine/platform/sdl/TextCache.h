#pragma once
// TextCache: DejaVu Sans through SDL2_ttf — widths, line metrics, and pictures of strings
// as textures. Pictures are white with premultiplied coverage, so one picture serves every
// colour (the batch tints it). Sizes up to 40 px are rounded to whole pixels and drawn
// unscaled (crisp); larger ones are rounded to steps of about 4% and scaled the last bit,
// so a label whose size is tweened does not make a new font and texture every frame. Strings drawn in a frame
// stay cached; those unused for a few seconds are freed, so a static HUD costs a lookup per piece and a
// changing timer only its new strings. Needs SDL2_ttf and a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/GlTexture.h"
#include "engine/ui/TextLayout.h"

struct _TTF_Font;

namespace engine {

struct TtfLibrary;

class TextCache : public TextMeasure {
public:
    static constexpr const char* kDefaultFontDirectory = "/usr/share/fonts/truetype/dejavu";

    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from the folder; throws
    // std::runtime_error naming what is missing (a font, or SDL_ttf itself).
    explicit TextCache(const std::filesystem::path& fontDirectory = kDefaultFontDirectory);
    ~TextCache() override;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    float Width(std::string_view text, const TextStyle& style) override;
    FontMetrics Metrics(const TextStyle& style) override;

    struct Picture {
        GLuint texture = 0;  // 0 when the text shows nothing
        float width = 0.0f;  // on screen, at the asked size
        float height = 0.0f;
    };
    Picture Render(std::string_view text, const TextStyle& style);

    // Once per frame: frees what has not been used for a while.
    void EndFrame();
    std::size_t CachedStrings() const { return _strings.size(); }

private:
    struct FontKey {
        int size;
        bool bold;
        bool italic;
        friend auto operator<=>(const FontKey&, const FontKey&) = default;
    };
    struct Font {
        _TTF_Font* font = nullptr;
        std::int64_t lastUsed = 0;
    };
    struct Entry {
        int width = -1;                      // pixels at the font's size; -1 until measured
        std::unique_ptr<GlTexture> texture;  // null when the text shows nothing
        bool rendered = false;
        std::int64_t lastUsed = 0;
    };

    // The font for the style's size rounded to its step, and the scale from it to the size asked.
    _TTF_Font* FontFor(const TextStyle& style, FontKey& key, float& scale);
    Entry& EntryFor(std::string_view text, const FontKey& key);

    const TtfLibrary* _ttf;
    std::vector<std::uint8_t> _regular;
    std::vector<std::uint8_t> _bold;
    std::map<FontKey, Font> _fonts;
    std::unordered_map<std::string, Entry> _strings;
    std::int64_t _frame = 0;
};

}  // namespace engine
