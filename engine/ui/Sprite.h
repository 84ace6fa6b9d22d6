#pragma once

#include <cstdint>
#include <string>

#include "engine/Asset.h"

namespace engine {

/// A picture for images: its size in pixels and the content file the front end draws it from.
class Sprite final : public Asset {
public:
    /// The picture's file, relative to the game's content folder.
    const std::string& ImageFile() const { return imageFile_; }
    void SetImageFile(std::string file) { imageFile_ = std::move(file); }
    /// Size in pixels.
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void SetSize(int32_t width, int32_t height) {
        width_ = width;
        height_ = height;
    }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string imageFile_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace engine
