#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "frontend/ScreenQuad.h"

namespace engine {
class Log;
}

namespace frontend {

/// The pictures of sprites (engine/ui/Sprite.h), each read from its file once with SDL_image and
/// kept for the whole run (QuadPicture: pixels, and a texture made when a renderer needs one).
/// Picture files are named relative to the content folder; a name that is absolute or climbs
/// out of the folder ("..") is refused, so scene data can only reach the game's own pictures. A
/// picture that cannot be read is written to the log once and then counts as missing.
/// Textures belong to one renderer: ReleaseTextures before it goes. Main thread only.
class SpriteTextures {
public:
    /// Reads pictures from `contentFolder`.
    explicit SpriteTextures(std::filesystem::path contentFolder = {});
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    /// Where later pictures are read from; pictures read already stay.
    void SetContentFolder(std::filesystem::path folder) { contentFolder_ = std::move(folder); }
    const std::filesystem::path& ContentFolder() const { return contentFolder_; }

    /// The picture in `imageFile`, read on first use; nullptr when it is missing (an empty name
    /// included). Owned by this object.
    QuadPicture* Get(std::string_view imageFile, engine::Log& log);
    /// Destroys every texture (before their renderer goes); the pictures stay in memory.
    void ReleaseTextures();

private:
    SDL_Surface* Load(std::string_view imageFile, engine::Log& log) const;

    std::filesystem::path contentFolder_;
    std::map<std::string, QuadPicture, std::less<>> pictures_;
};

}  // namespace frontend
