#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAlignment.h"
#include "frontend/FaceShading.h"
#include "frontend/ScreenQuad.h"
#include "frontend/TextTextures.h"

namespace frontend {

/// Where a text's lines go, in the local units of the object that shows it (x right, y up).
struct TextBlock {
    /// The rectangle the lines are aligned in; the block may overflow it.
    engine::Rect box;
    engine::TextAlignment alignment = engine::TextAlignment::UpperLeft;
    /// The text's size and its layout's distance from line to line, in the same units.
    float fontSize = 0.0f;
    float lineHeight = 0.0f;
    std::size_t lineCount = 0;
};

/// The size in whole pixels a text of `fontSize` local units is rendered at where `project`
/// (as for DrawTextRuns) puts it: the font size times the length on the target of one local
/// unit up from the origin. Nothing when either point cannot be shown, or when the size is
/// below half a pixel or not finite: such a text is not drawn.
template <class Project>
std::optional<int> TextPixelSize(float fontSize, Project&& project) {
    const std::optional<SDL_FPoint> base = project(engine::Vector3{0.0f, 0.0f, 0.0f});
    const std::optional<SDL_FPoint> up = project(engine::Vector3{0.0f, 1.0f, 0.0f});
    if (!base || !up) return std::nullopt;
    const float pixelSize = fontSize * std::hypot(up->x - base->x, up->y - base->y);
    if (!(pixelSize >= 0.5f) || !std::isfinite(pixelSize)) return std::nullopt;
    return static_cast<int>(std::lround(pixelSize));
}

/// Draws the runs of a rendered text laid out as `block` says: the lines stacked from the
/// block's top one line height apart, the block against the top, middle or bottom of the box
/// and each line against its left, centre or right, each run's glyphs centred on its line. A
/// run takes its colour tag's colour, or else `color`; its alpha is multiplied by `alpha`.
/// `project` takes a local point (z = 0) to the target's pixels (rows from the top), or to
/// nothing when it cannot be shown, which leaves that run out. False when SDL reports a failure.
template <class Project>
bool DrawTextRuns(RenderTarget& target, TextTextures::Rendered& rendered, const TextBlock& block,
                  engine::Color color, float alpha, Project&& project) {
    if (rendered.pixelSize < 1 || block.lineCount == 0) return true;
    const float unitsPerPixel = block.fontSize / static_cast<float>(rendered.pixelSize);
    const float height = static_cast<float>(block.lineCount) * block.lineHeight;
    const int column = static_cast<int>(block.alignment) % 3;
    const int row = static_cast<int>(block.alignment) / 3;
    const engine::Rect& box = block.box;
    const float top = row == 0   ? box.y + box.height
                      : row == 1 ? box.y + (box.height + height) * 0.5f
                                 : box.y + height;
    bool drawn = true;
    for (TextTextures::Run& run : rendered.runs) {
        if (run.line >= rendered.lineWidths.size()) continue;
        const float lineWidth = static_cast<float>(rendered.lineWidths[run.line]) * unitsPerPixel;
        const float left = box.x + (box.width - lineWidth) * 0.5f * static_cast<float>(column);
        const float runHeight = static_cast<float>(run.height) * unitsPerPixel;
        const float upper = top - static_cast<float>(run.line) * block.lineHeight -
                            (block.lineHeight - runHeight) * 0.5f;
        const float x0 = left + static_cast<float>(run.x) * unitsPerPixel;
        const float x1 = x0 + static_cast<float>(run.width) * unitsPerPixel;
        const float y0 = upper - runHeight;
        const std::array<engine::Vector3, 4> corners{
            {{x0, y0, 0.0f}, {x0, upper, 0.0f}, {x1, upper, 0.0f}, {x1, y0, 0.0f}}};
        ScreenQuad quad;
        bool shown = true;
        for (std::size_t i = 0; i < corners.size() && shown; ++i) {
            const std::optional<SDL_FPoint> point = project(corners[i]);
            shown = point.has_value();
            if (shown) quad.corners[i] = *point;
        }
        if (!shown) continue;
        const engine::Color tint = run.tagged ? run.color : color;
        const float tintAlpha = (run.tagged ? run.color.a : 1.0f) * color.a * alpha;
        const SDL_Color bytes{ChannelByte(tint.r), ChannelByte(tint.g), ChannelByte(tint.b),
                              ChannelByte(tintAlpha)};
        if (quad.Upright()) {
            drawn = DrawQuad(target, quad, &run.picture, bytes, true) && drawn;
            continue;
        }
        // Turned or seen in perspective: columns about kColumnPixels wide on the target, each
        // corner projected, so a text on a tilted plane stays straight.
        constexpr float kColumnPixels = 24.0f;
        const float span = std::max(std::hypot(quad.corners[3].x - quad.corners[0].x,
                                               quad.corners[3].y - quad.corners[0].y),
                                    std::hypot(quad.corners[2].x - quad.corners[1].x,
                                               quad.corners[2].y - quad.corners[1].y));
        const int columns =
            std::clamp(static_cast<int>(span / kColumnPixels) + 1, 1, kMaxPictureColumns);
        std::array<SDL_FPoint, kMaxPictureColumns + 1> lower;
        std::array<SDL_FPoint, kMaxPictureColumns + 1> upperEdge;
        lower[0] = quad.corners[0];
        upperEdge[0] = quad.corners[1];
        lower[columns] = quad.corners[3];
        upperEdge[columns] = quad.corners[2];
        for (int i = 1; i < columns && shown; ++i) {
            const float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(columns);
            const std::optional<SDL_FPoint> low = project(engine::Vector3{x, y0, 0.0f});
            const std::optional<SDL_FPoint> high = project(engine::Vector3{x, upper, 0.0f});
            shown = low.has_value() && high.has_value();
            if (shown) {
                lower[i] = *low;
                upperEdge[i] = *high;
            }
        }
        if (!shown) continue;
        drawn = DrawPictureColumns(target, run.picture, lower.data(), upperEdge.data(), columns,
                                   bytes) &&
                drawn;
    }
    return drawn;
}

}  // namespace frontend
