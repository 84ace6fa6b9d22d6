/*
 * Turns texts into runs of glyph pictures and caches them by key. Get finds the entry and, when
 * its text, line starts or size differ, has Render walk the bytes and AddRun make a picture of
 * each stretch between tags. Those two share the scratch members run_ and colors_, which keep
 * their capacity between texts. EndFrame advances the counter that Get stamps on entries, so old
 * texts go only if it is called each frame.
 */
#include "frontend/TextTextures.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/TextMarkup.h"

namespace frontend {

namespace {

// The size the font opens at; each text then sets its own.
constexpr int kOpeningSize = 32;

}  // namespace

TextTextures::TextTextures(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {}

TextTextures::~TextTextures() { Release(); }

TrueTypeFont* TextTextures::Font(engine::Log& log) {
    if (font_ != nullptr || fontFailed_) return font_.get();
    std::string error;
    font_ = TrueTypeFont::Open(fontFile_, kOpeningSize, error);
    if (font_ == nullptr) {
        // Once: every text of every frame would report it again.
        fontFailed_ = true;
        log.Error("texts are not drawn: " + error);
    }
    return font_.get();
}

TextTextures::Rendered* TextTextures::Get(uint64_t key, std::string_view text,
                                          std::span<const std::size_t> lineStarts, int pixelSize,
                                          engine::Log& log) {
    // Clamped before the comparison below, so requests for 600 and 700 both match an entry kept at
    // 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    TrueTypeFont* font = Font(log);
    if (font == nullptr) return nullptr;
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (!added && entry.rendered.pixelSize == pixelSize && entry.text == text &&
        std::equal(entry.lineStarts.begin(), entry.lineStarts.end(), lineStarts.begin(),
                   lineStarts.end())) {
        return &entry.rendered;
    }
    // Recorded before the size is tried, so a size the font refuses is remembered too and not
    // tried again on every call.
    entry.text.assign(text);
    entry.lineStarts.assign(lineStarts.begin(), lineStarts.end());
    entry.rendered.pixelSize = pixelSize;
    if (!font->SetPixelSize(pixelSize)) {
        Free(entry.rendered);  // drawn as nothing until the size changes again
        return &entry.rendered;
    }
    Render(font->Get(), entry);
    return &entry.rendered;
}

void TextTextures::Render(TTF_Font& font, Entry& entry) {
    Rendered& rendered = entry.rendered;
    Free(rendered);
    const std::string_view text = entry.text;
    // Cleared once per text, not per line: a colour opened on one line stays open on the next.
    colors_.clear();
    engine::MarkupTag tag;
    for (std::size_t line = 0; line < entry.lineStarts.size(); ++line) {
        const std::size_t end =
            line + 1 < entry.lineStarts.size() ? entry.lineStarts[line + 1] : text.size();
        int x = 0;
        int width = 0;
        run_.clear();
        for (std::size_t i = entry.lineStarts[line]; i < end;) {
            if (engine::ReadMarkupTag(text, i, tag)) {
                // The gathered characters belong to the colour open before this tag, so they are
                // flushed before the stack changes. AddRun copies the colour, as a later push may
                // move the vector's storage.
                AddRun(font, rendered, line, colors_.empty() ? nullptr : &colors_.back(), x, width);
                if (tag.kind == engine::MarkupTag::Kind::OpenColor) {
                    colors_.push_back(tag.color);
                } else if (!colors_.empty()) {
                    colors_.pop_back();
                }
                i += tag.length;
                continue;
            }
            // The line feed that ends a line is not drawn.
            if (text[i] != '\n' && text[i] != '\r') run_ += text[i];
            ++i;
        }
        AddRun(font, rendered, line, colors_.empty() ? nullptr : &colors_.back(), x, width);
        rendered.lineWidths.push_back(width);
    }
}

void TextTextures::AddRun(TTF_Font& font, Rendered& rendered, std::size_t line,
                          const engine::Color* color, int& x, int& width) {
    if (run_.empty()) return;
    int runWidth = 0;
    int runHeight = 0;
    if (TTF_SizeUTF8(&font, run_.c_str(), &runWidth, &runHeight) != 0) runWidth = 0;
    const std::size_t visible = run_.find_last_not_of(' ');
    if (visible != std::string::npos) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(&font, run_.c_str(), SDL_Color{255, 255, 255, 255})) {
            QuadPicture picture;
            picture.pixels = surface;
            rendered.runs.push_back({picture, surface->w, surface->h, x, line, color != nullptr,
                                     color != nullptr ? *color : engine::Color::White()});
        }
        // Blanks at the end of the run count towards the line's width only when more
        // characters follow them.
        int visibleWidth = runWidth;
        if (visible + 1 < run_.size()) {
            run_.resize(visible + 1);
            int h = 0;
            if (TTF_SizeUTF8(&font, run_.c_str(), &visibleWidth, &h) != 0) visibleWidth = runWidth;
        }
        // A run 40 wide with its end blanks and 30 without, at x 0, gives width 30 and moves x to
        // 40; a following run 10 wide raises width to 50. A run of blanks alone only moves x.
        width = std::max(width, x + visibleWidth);
    }
    x += runWidth;
    run_.clear();
}

void TextTextures::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last fetched in frame 1 stays while frame_ is at most 121 and goes when it
        // becomes 122, after 120 frames without it.
        if (it->second.lastUsed + kKeepFrames < frame_) {
            Free(it->second.rendered);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextTextures::Release() {
    for (auto& [key, entry] : entries_) Free(entry.rendered);
    entries_.clear();
}

void TextTextures::Free(Rendered& rendered) {
    for (Run& run : rendered.runs) run.picture.Free();
    // pixelSize stays, since Get has already set the new one when the old runs are freed.
    rendered.runs.clear();
    rendered.lineWidths.clear();
}

}  // namespace frontend
