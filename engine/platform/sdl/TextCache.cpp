/*
 * Measures and draws strings in DejaVu Sans through SDL_ttf, and keeps the widths and GL textures
 * for reuse. Width, Metrics and Render first ask FontFor for an open font at a rounded size, plus
 * the scale that brings its pixels back to the size asked for. Width and Render then share one
 * entry per text, rounded size and style, and each fills its own part on first need. The frame
 * counter that EndFrame moves on stamps fonts and strings at each use, and that stamp decides
 * which are dropped.
 */
#include "engine/platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/platform/sdl/SdlLibraries.h"

namespace engine {

namespace {

constexpr std::int64_t kKeepFrames = 180;
constexpr std::size_t kMaxFonts = 16;

// In one read of its known size: a font is some hundreds of kilobytes.
std::vector<std::uint8_t> ReadFont(const std::filesystem::path& file) {
    // Opened at its end, so that tellg gives the size before the seek back to the start.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("font " + file.string() +
                                 " not found (the fonts-dejavu-core package provides it)");
    const std::streamoff size = in.tellg();
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    // A failed tellg gives -1, which leaves the buffer empty and throws here; a file shorter than
    // its measured size fails the read and throws too.
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw std::runtime_error("font " + file.string() + " cannot be read");
    return bytes;
}

const TtfLibrary* LoadTtf() {
    std::string error;
    const TtfLibrary* ttf = TtfFunctions(error);
    if (!ttf) throw std::runtime_error("SDL_ttf does not load: " + error);
    return ttf;
}

constexpr int kExactSizes = 40;

// Every pixel up to 40 px, then steps of about 4% so scaling the rest stays sharp.
int RoundedSize(float pixels) {
    const float p = std::max(pixels, 1.0f);
    if (p <= static_cast<float>(kExactSizes)) return static_cast<int>(std::lround(p));
    // Above 40 px the step is at least 2, so the division below never meets zero. For 61 px, 61 /
    // 24 rounds to a step of 3, and 61 / 3 rounds to 20 steps: size 60, which FontFor then scales
    // by 61 / 60.
    const float step = std::round(p / 24.0f);
    return static_cast<int>(std::lround(std::round(p / step) * step));
}

}  // namespace

TextCache::TextCache(const std::filesystem::path& fontDirectory)
    : _ttf(LoadTtf()),
      _regular(ReadFont(fontDirectory / "DejaVuSans.ttf")),
      _bold(ReadFont(fontDirectory / "DejaVuSans-Bold.ttf")) {
    if (_ttf->TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    _strings.clear();  // textures go before the library that made them
    for (auto& [key, font] : _fonts) _ttf->TTF_CloseFont(font.font);
    _ttf->TTF_Quit();
}

// Opens the font on first use and closes the least recently used one when kMaxFonts are open. A
// returned pointer can therefore be closed by a later call with another style: use it at once and
// don't keep it.
TTF_Font* TextCache::FontFor(const TextStyle& style, FontKey& key, float& scale) {
    key = {RoundedSize(style.pixelSize), style.bold, style.italic};
    // Small text is drawn at its whole-pixel size, unscaled, which keeps it crisp; large
    // text is scaled the last few percent from its step.
    scale = key.size <= kExactSizes ? 1.0f : style.pixelSize / static_cast<float>(key.size);
    auto it = _fonts.find(key);
    if (it == _fonts.end()) {
        if (_fonts.size() >= kMaxFonts) {
            auto oldest = std::min_element(_fonts.begin(), _fonts.end(), [](const auto& a, const auto& b) {
                return a.second.lastUsed < b.second.lastUsed;
            });
            _ttf->TTF_CloseFont(oldest->second.font);
            _fonts.erase(oldest);
        }
        const std::vector<std::uint8_t>& data = key.bold ? _bold : _regular;
        // SDL reads the font straight from this memory without copying it, so _regular and _bold
        // must stay unchanged while a font is open. The 1 hands the stream to SDL_ttf, which frees
        // it with the font.
        TTF_Font* font =
            _ttf->TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, key.size);
        if (!font) throw std::runtime_error(std::string("DejaVu Sans does not open: ") + TTF_GetError());
        _ttf->TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (key.italic) _ttf->TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
        it = _fonts.emplace(key, Font{font, _frame}).first;
    }
    it->second.lastUsed = _frame;
    return it->second.font;
}

TextCache::Entry& TextCache::EntryFor(std::string_view text, const FontKey& key) {
    // The key holds the rounded size, not the asked-for one: 60 px and 61 px text share an entry
    // and differ only in scale.
    std::string id(text);
    id += '\x1f';
    id += std::to_string(key.size);
    id += key.bold ? 'b' : '-';
    id += key.italic ? 'i' : '-';
    Entry& entry = _strings[id];
    entry.lastUsed = _frame;
    return entry;
}

float TextCache::Width(std::string_view text, const TextStyle& style) {
    FontKey key{};
    float scale = 1.0f;
    TTF_Font* font = FontFor(style, key, scale);
    Entry& entry = EntryFor(text, key);
    // Negative means not measured yet. The width is kept unscaled, and a failed measurement is
    // kept as 0, so it is not tried again while the entry lives.
    if (entry.width < 0) {
        int w = 0;
        int h = 0;
        entry.width = _ttf->TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0 ? w : 0;
    }
    return static_cast<float>(entry.width) * scale;
}

FontMetrics TextCache::Metrics(const TextStyle& style) {
    FontKey key{};
    float scale = 1.0f;
    TTF_Font* font = FontFor(style, key, scale);
    return {static_cast<float>(_ttf->TTF_FontAscent(font)) * scale,
            static_cast<float>(-_ttf->TTF_FontDescent(font)) * scale,
            static_cast<float>(_ttf->TTF_FontLineSkip(font)) * scale};
}

TextCache::Picture TextCache::Render(std::string_view text, const TextStyle& style) {
    FontKey key{};
    float scale = 1.0f;
    TTF_Font* font = FontFor(style, key, scale);
    Entry& entry = EntryFor(text, key);
    if (!entry.rendered) {
        // Set before drawing, so text that gives no surface, such as an empty string, is not tried
        // again each frame and yields an empty Picture.
        entry.rendered = true;
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = _ttf->TTF_RenderUTF8_Blended(font, std::string(text).c_str(), white);
        if (surface) {
            // Blended text is ARGB8888 with the colour everywhere and coverage in alpha;
            // white premultiplied by coverage is the coverage in every channel.
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(surface->w) *
                                             static_cast<std::size_t>(surface->h) * 4);
            SDL_LockSurface(surface);
            for (int y = 0; y < surface->h; ++y) {
                // Rows are found by pitch, since a surface may pad them; the copy is packed tight
                // at four bytes a pixel.
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * surface->pitch);
                for (int x = 0; x < surface->w; ++x) {
                    const std::uint8_t a = static_cast<std::uint8_t>(row[x] >> 24);
                    const std::size_t i =
                        (static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) +
                         static_cast<std::size_t>(x)) *
                        4;
                    pixels[i] = pixels[i + 1] = pixels[i + 2] = pixels[i + 3] = a;
                }
            }
            SDL_UnlockSurface(surface);
            entry.texture = std::make_unique<GlTexture>(surface->w, surface->h, pixels.data());
            SDL_FreeSurface(surface);
        }
    }
    if (!entry.texture) return {};
    return {entry.texture->Id(), static_cast<float>(entry.texture->Width()) * scale,
            static_cast<float>(entry.texture->Height()) * scale};
}

void TextCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto it = _strings.begin(); it != _strings.end();) {
        // Looked at every 60th frame, so a string goes 181 to 240 frames after its last use: one
        // last used at frame 60 survives frame 240 (exactly 180) and goes at 300.
        if (_frame - it->second.lastUsed > kKeepFrames) {
            it = _strings.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
