#include "frontend/ScenePass.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Camera.h"
#include "engine/World.h"
#include "frontend/FaceShading.h"
#include "frontend/PolygonSpans.h"

namespace frontend {

namespace {

// A convex polygon while it is clipped: each of the six planes adds at most one corner.
struct Polygon {
    static constexpr std::size_t kMax = engine::RenderFace::kMaxCorners + 6;
    std::array<engine::Vector3, kMax> corners;
    std::size_t count = 0;
};

// Keeps the part of `polygon` on the inside of `plane` (Sutherland-Hodgman).
void ClipAgainst(const engine::Plane& plane, Polygon& polygon) {
    std::array<float, Polygon::kMax> distance;
    bool anyOutside = false;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        distance[i] = plane.GetDistanceToPoint(polygon.corners[i]);
        anyOutside = anyOutside || distance[i] < 0.0f;
    }
    if (!anyOutside) return;  // the common case: nothing to cut
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const std::size_t j = (i + 1) % polygon.count;
        const bool inside = distance[i] >= 0.0f;
        if (inside) kept.corners[kept.count++] = polygon.corners[i];
        if (inside == (distance[j] >= 0.0f)) continue;
        // Measured from the inside end whichever way the edge runs, so two faces sharing this
        // edge are cut at the very same point and no crack opens between them.
        const std::size_t in = inside ? i : j;
        const std::size_t out = inside ? j : i;
        const float t = distance[in] / (distance[in] - distance[out]);
        kept.corners[kept.count++] =
            engine::Vector3::LerpUnclamped(polygon.corners[in], polygon.corners[out], t);
    }
    polygon = kept;
}

}  // namespace

void ScenePass::Draw(engine::World& world, RenderTarget& target) {
    engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) return;
    const std::array<engine::Plane, 6> planes = camera->FrustumPlanes();
    const engine::Vector3 eye = camera->GetTransform().Position();
    const float screenHeight = static_cast<float>(world.GetScreen().height);
    failed_ = false;

    entries_.clear();
    world.FindObjectsOfType(renderers_);
    for (const engine::Renderer* candidate : renderers_) {
        if (!candidate->Visible() || !(candidate->GetColor().a > 0.0f)) continue;
        const engine::Bounds bounds = candidate->WorldBounds();
        if (!engine::TestPlanesAABB(planes, bounds)) continue;
        entries_.push_back({candidate, candidate->SortingOrder(),
                            (bounds.center - eye).SqrMagnitude(), entries_.size()});
    }
    // Ties broken by creation order, so renderers at the same place keep their order from
    // frame to frame; a full order needs no stable sort, which would allocate its buffer.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distanceSquared != b.distanceSquared) return a.distanceSquared > b.distanceSquared;
        return a.created < b.created;
    });

    points_.clear();
    polygons_.clear();
    bool translucent = false;
    for (const Entry& entry : entries_) {
        const engine::Color& color = entry.renderer->GetColor();
        const bool entryTranslucent = color.a < 1.0f;
        if (entryTranslucent != translucent) {
            Flush(target, translucent);
            translucent = entryTranslucent;
        }
        faces_.clear();
        entry.renderer->AppendFaces(faces_);
        for (const engine::RenderFace& face : faces_) {
            const bool facesEye = engine::Vector3::Dot(face.normal, eye - face.corners[0]) > 0.0f;
            if (!facesEye && !face.twoSided) continue;

            Polygon polygon;
            polygon.count = face.cornerCount;
            std::copy_n(face.corners.begin(), face.cornerCount, polygon.corners.begin());
            for (const engine::Plane& plane : planes) {
                ClipAgainst(plane, polygon);
                if (polygon.count < 3) break;
            }
            if (polygon.count < 3) continue;

            polygons_.push_back({points_.size(), polygon.count,
                                 ShadedColor(color, facesEye ? face.normal : -face.normal)});
            for (std::size_t k = 0; k < polygon.count; ++k) {
                const engine::Vector3 screen = camera->WorldToScreenPoint(polygon.corners[k]);
                // SDL counts rows from the top, the engine from the bottom.
                points_.push_back({screen.x, screenHeight - screen.y});
            }
        }
    }
    Flush(target, translucent);
    if (failed_) ReportFailure(world);
}

void ScenePass::Flush(RenderTarget& target, bool translucent) {
    if (polygons_.empty()) return;
    if (SDL_Surface* pixels = target.SoftwarePixels()) {
        FillAsSpans(target.Renderer(), *pixels, translucent);
    } else {
        FillAsTriangles(target.Renderer(), translucent);
    }
    points_.clear();
    polygons_.clear();
}

void ScenePass::FillAsSpans(SDL_Renderer& renderer, SDL_Surface& pixels, bool translucent) {
    // What the renderer still holds queued (the clear, earlier passes) lands first.
    failed_ = failed_ || SDL_RenderFlush(&renderer) != 0;
    for (const ScreenPolygon& polygon : polygons_) {
        spans_.clear();
        AppendPolygonSpans(&points_[polygon.first], polygon.count, pixels.w, pixels.h, spans_);
        FillSpans(pixels, spans_, polygon.color, translucent);
    }
}

void ScenePass::FillAsTriangles(SDL_Renderer& renderer, bool translucent) {
    vertices_.clear();
    indices_.clear();
    for (const ScreenPolygon& polygon : polygons_) {
        const int first = static_cast<int>(vertices_.size());
        for (std::size_t k = 0; k < polygon.count; ++k) {
            vertices_.push_back({points_[polygon.first + k], polygon.color, {0.0f, 0.0f}});
        }
        for (int k = 1; k + 1 < static_cast<int>(polygon.count); ++k) {
            indices_.push_back(first);
            indices_.push_back(first + k);
            indices_.push_back(first + k + 1);
        }
    }
    // Untextured geometry takes the renderer's draw blend mode; without blending SDL ignores
    // the vertices' alpha.
    const bool drawn =
        SDL_SetRenderDrawBlendMode(&renderer,
                                   translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE) == 0 &&
        SDL_RenderGeometry(&renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) == 0;
    failed_ = failed_ || !drawn;
}

void ScenePass::ReportFailure(engine::World& world) {
    // Once: the same failure would repeat every frame.
    if (failureReported_) return;
    failureReported_ = true;
    world.GetLog().Error(std::string("drawing the scene failed: ") + SDL_GetError());
}

}  // namespace frontend
