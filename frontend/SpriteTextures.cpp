#include "frontend/SpriteTextures.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace frontend {

SpriteTextures::SpriteTextures(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder)) {}

SpriteTextures::~SpriteTextures() {
    ReleaseTextures();
    for (auto& [file, picture] : pictures_) SDL_FreeSurface(picture.surface);
}

SDL_Texture* SpriteTextures::Get(SDL_Renderer& renderer, std::string_view imageFile,
                                 engine::Log& log) {
    if (imageFile.empty()) return nullptr;
    auto it = pictures_.find(imageFile);
    if (it == pictures_.end()) {
        it = pictures_.emplace(std::string(imageFile), Picture{Load(imageFile, log)}).first;
    }
    Picture& picture = it->second;
    if (picture.surface == nullptr || picture.textureFailed) return nullptr;
    if (picture.texture == nullptr) {
        picture.texture = SDL_CreateTextureFromSurface(&renderer, picture.surface);
        if (picture.texture == nullptr) {
            picture.textureFailed = true;
            log.Error("cannot draw the picture " + std::string(imageFile) + ": " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
    return picture.texture;
}

SDL_Surface* SpriteTextures::Load(std::string_view imageFile, engine::Log& log) const {
    const std::filesystem::path name(imageFile);
    bool inside = name.is_relative() && !name.has_root_name();
    for (const std::filesystem::path& part : name) inside = inside && part != "..";
    if (!inside) {
        log.Error("the picture " + std::string(imageFile) +
                  " is not drawn: picture files are named inside the content folder");
        return nullptr;
    }
    const std::filesystem::path file = contentFolder_ / name;
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        log.Error("cannot read the picture " + file.string() + ": " + IMG_GetError());
    }
    return surface;
}

void SpriteTextures::ReleaseTextures() {
    for (auto& [file, picture] : pictures_) {
        if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
        picture.textureFailed = false;
    }
}

}  // namespace frontend
