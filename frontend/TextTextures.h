#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ObjectId.h"
#include "engine/ui/Color.h"
#include "frontend/ScreenQuad.h"
#include "frontend/TrueTypeFont.h"

namespace engine {
class Log;
}

namespace frontend {

/// Texts rendered with the real font, kept from frame to frame: a text's lines (as its layout
/// breaks them) are cut into runs of one colour at its colour tags (engine/ui/TextMarkup.h),
/// each run rendered once in white into a picture (ScreenQuad.h), to be tinted when drawn. A
/// text is rendered again only when its characters, its line breaks or its size in pixels
/// change, so a frame of unchanged texts renders nothing and allocates nothing; a text not
/// drawn for kKeepFrames frames is forgotten. The pictures' textures belong to the renderer
/// that drew them: Release everything before it goes. Main thread only.
class TextTextures {
public:
    /// Frames a text may go undrawn before its textures are freed.
    static constexpr uint64_t kKeepFrames = 120;
    /// The largest size in pixels a text is rendered at; larger texts are drawn scaled up.
    static constexpr int kMaxPixelSize = 512;

    /// One piece of a line in one colour.
    struct Run {
        QuadPicture picture;  // owned by this object
        int width;            // pixels
        int height;           // pixels
        int x;                // pixels from the line's left end
        std::size_t line;
        bool tagged;  // drawn in `color` (from a colour tag) rather than the text's colour
        engine::Color color;
    };
    /// A text ready to draw: its runs in text order and each line's width in pixels (blanks at
    /// a line's end left out), at `pixelSize`.
    struct Rendered {
        int pixelSize = 0;
        std::vector<Run> runs;
        std::vector<int> lineWidths;
    };

    /// Renders with the font in `fontFile`, opened on first use.
    explicit TextTextures(std::filesystem::path fontFile);
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    /// The key of the text shown by the object of identity `id`.
    static uint64_t KeyOf(engine::ObjectId id) {
        return (static_cast<uint64_t>(id.index) << 32) | id.generation;
    }

    /// The text known by `key` (an object's identity, KeyOf), rendered at `pixelSize` (clamped to
    /// [1, kMaxPixelSize]) with its lines starting at the byte indexes `lineStarts` (ascending,
    /// the first 0). nullptr when the font cannot be opened, which is written to `log` once.
    Rendered* Get(uint64_t key, std::string_view text, std::span<const std::size_t> lineStarts,
                  int pixelSize, engine::Log& log);
    /// Ends a frame: forgets the texts that have not been drawn for kKeepFrames frames.
    void EndFrame();
    /// Frees every text with its textures (before their renderer goes); texts render again when
    /// next drawn.
    void Release();

    /// Texts held now.
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::string text;
        std::vector<std::size_t> lineStarts;
        Rendered rendered;
        uint64_t lastUsed = 0;
    };

    TrueTypeFont* Font(engine::Log& log);
    void Render(TTF_Font& font, Entry& entry);
    // Renders the run gathered in run_ (in `color`, or untagged for nullptr) and adds it to
    // `rendered`; `x` moves past it and `width` grows to its last visible pixel.
    void AddRun(TTF_Font& font, Rendered& rendered, std::size_t line, const engine::Color* color,
                int& x, int& width);
    static void Free(Rendered& rendered);

    std::filesystem::path fontFile_;
    std::unique_ptr<TrueTypeFont> font_;
    bool fontFailed_ = false;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 1;
    std::vector<engine::Color> colors_;  // open colour tags while a text renders
    std::string run_;
};

}  // namespace frontend
