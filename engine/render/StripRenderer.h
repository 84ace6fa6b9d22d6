#pragma once

#include <vector>

#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

/// One point of a strip's centre line, in the strip object's local space.
struct StripPoint {
    Vector3 position;
    void VisitFields(FieldVisitor& visitor) { visitor.Field("position", position); }
};

/// A band of constant width along an ordered line of points, lying in its object's local
/// ground plane (the width is measured across the line in local x and z; each point keeps its
/// own height): roads along a circuit. Seen from both sides. At each inner point the two edges
/// meet in a mitred corner, so the band keeps its width through a bend; the mitre of a very
/// sharp bend is cut to four times the half width so it cannot spike across the scene.
/// Consecutive points at the same place count once.
class StripRenderer : public Renderer {
public:
    /// The centre line, in order; fewer than two distinct points draw nothing.
    const std::vector<StripPoint>& Points() const { return points_; }
    void SetPoints(std::vector<StripPoint> points) { points_ = std::move(points); }
    /// Width across the line in local units; 1 by default.
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    /// True joins the last point back to the first (a circuit); with fewer than three distinct
    /// points the line stays open. True by default.
    bool Closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }

    Bounds WorldBounds() const override;
    /// Two triangles per segment, segments in line order.
    void AppendFaces(std::vector<RenderFace>& faces) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    // Fills edges_ with the world-space left and right edge points at each distinct point of
    // the line, in order (left at even indices); returns whether the band closes.
    bool BuildEdges() const;

    std::vector<StripPoint> points_;
    float width_ = 1.0f;
    bool closed_ = true;
    // Run-time scratch reused every frame, so drawing a strip allocates nothing once warm.
    mutable std::vector<Vector3> line_;
    mutable std::vector<Vector3> edges_;
};

}  // namespace engine
