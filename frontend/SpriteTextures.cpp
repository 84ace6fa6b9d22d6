/*
 * Keeps one QuadPicture per image name, read from the content folder on first request and owned
 * here until destruction. Pixels outlive a change of renderer; textures do not, so ReleaseTextures
 * must run while their renderer still exists.
 */
#include "frontend/SpriteTextures.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace frontend {

SpriteTextures::SpriteTextures(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder)) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [file, picture] : pictures_) picture.Free();
}

QuadPicture* SpriteTextures::Get(std::string_view imageFile, engine::Log& log) {
    if (imageFile.empty()) return nullptr;
    auto it = pictures_.find(imageFile);
    if (it == pictures_.end()) {
        QuadPicture picture;
        picture.pixels = Load(imageFile, log);
        // A failed load is stored too, with null pixels, so the file is not read again and its
        // error is logged once.
        it = pictures_.emplace(std::string(imageFile), picture).first;
    }
    return it->second.pixels != nullptr ? &it->second : nullptr;
}

SDL_Surface* SpriteTextures::Load(std::string_view imageFile, engine::Log& log) const {
    const std::filesystem::path name(imageFile);
    // "icons/a.png" passes; "/a.png" and "icons/../a.png" are refused, the latter even though it
    // would resolve inside the folder.
    bool inside = name.is_relative() && !name.has_root_name();
    for (const std::filesystem::path& part : name) inside = inside && part != "..";
    if (!inside) {
        log.Error("the picture " + std::string(imageFile) +
                  " is not drawn: picture files are named inside the content folder");
        return nullptr;
    }
    const std::filesystem::path file = contentFolder_ / name;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        log.Error("cannot read the picture " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    // One layout for every picture, the one the pixel blending reads.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        log.Error("cannot read the picture " + file.string() + ": " + SDL_GetError());
    }
    return converted;
}

// The pixels stay, so Texture can rebuild for the next renderer, and clearing textureFailed gives
// it a fresh attempt.
void SpriteTextures::ReleaseTextures() {
    for (auto& [file, picture] : pictures_) {
        if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
        picture.textureFailed = false;
    }
}

}  // namespace frontend
