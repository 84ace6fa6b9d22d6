#include "engine/render/StripRenderer.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

namespace {

// The longest mitre, in half widths: the corner of a near hairpin is cut there.
constexpr float kMaxMiter = 4.0f;

// The unit direction from a to b in the ground plane; zero when one is above the other.
Vector3 FlatDirection(Vector3 a, Vector3 b) {
    return Vector3{b.x - a.x, 0.0f, b.z - a.z}.Normalized();
}

// The unit vector a quarter turn to the right of a flat direction (x right, z forward).
Vector3 RightOf(Vector3 direction) { return {direction.z, 0.0f, -direction.x}; }

}  // namespace

bool StripRenderer::BuildEdges() const {
    line_.clear();
    edges_.clear();
    for (const StripPoint& point : points_) {
        if (line_.empty() || point.position != line_.back()) line_.push_back(point.position);
    }
    bool closed = closed_;
    // A circuit written with its first point repeated at the end is the same circuit.
    while (closed && line_.size() > 1 && line_.back() == line_.front()) line_.pop_back();
    // Two points joined back would double over themselves.
    if (line_.size() < 3) closed = false;
    if (line_.size() < 2) return false;

    const std::size_t n = line_.size();
    const float half = width_ * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 p = line_[i];
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Vector3 inRight =
            hasPrev ? RightOf(FlatDirection(line_[(i + n - 1) % n], p)) : Vector3::Zero();
        const Vector3 outRight =
            hasNext ? RightOf(FlatDirection(p, line_[(i + 1) % n])) : Vector3::Zero();
        const Vector3 side = outRight != Vector3::Zero() ? outRight : inRight;
        Vector3 across = (inRight + outRight).Normalized();
        float length = half;
        if (across == Vector3::Zero()) {
            across = side;  // an end of the line, or the line turning straight back
        } else {
            // The mitre: longer than the half width by how far the corner turns.
            length = half / std::max(Vector3::Dot(across, side), 1.0f / kMaxMiter);
        }
        edges_.push_back(p - across * length);
        edges_.push_back(p + across * length);
    }
    GetTransform().TransformPoints(edges_);
    return closed;
}

Bounds StripRenderer::WorldBounds() const {
    BuildEdges();
    if (edges_.empty()) return {GetTransform().Position(), Vector3::Zero()};
    return BoundsOfPoints(edges_.data(), edges_.size());
}

void StripRenderer::AppendFaces(std::vector<RenderFace>& faces) const {
    const bool closed = BuildEdges();
    const std::size_t n = edges_.size() / 2;
    const std::size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vector3 left0 = edges_[2 * i];
        const Vector3 right0 = edges_[2 * i + 1];
        const Vector3 left1 = edges_[2 * j];
        const Vector3 right1 = edges_[2 * j + 1];
        // Two triangles rather than one quad: with points at different heights the four
        // corners need not lie in one plane.
        for (const auto& triangle : {std::array<Vector3, 3>{left0, right0, right1},
                                     std::array<Vector3, 3>{left0, right1, left1}}) {
            RenderFace face;
            face.cornerCount = 3;
            std::copy(triangle.begin(), triangle.end(), face.corners.begin());
            face.normal = FaceNormal(face);
            if (face.normal == Vector3::Zero()) continue;
            face.twoSided = true;
            faces.push_back(face);
        }
    }
}

void StripRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor.Field("points", points_);
    visitor.Field("width", width_);
    visitor.Field("closed", closed_);
}

}  // namespace engine
