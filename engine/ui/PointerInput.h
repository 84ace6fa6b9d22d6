#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/WorldModule.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;
class Transform;

/// What a pointer position hits: the front-most raycast-target graphic, its root canvas and
/// that canvas's camera (nullptr for an overlay); all nullptr when nothing is hit.
struct PointerHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    /// The hit graphic's object, or nullptr.
    SceneObject* Object() const;
};

/// Pointer routing: turns presses, moves and releases at screen positions into the calls of
/// the pointer handlers that components implement (PointerHandlers.h). Positions are screen
/// pixels from the lower-left corner. The front end and tests use the same entry points.
///
/// Frame order: Press, Move and Release only queue the event, at any time. Queued events are
/// delivered in the order given at the start of the next frame (FramePhase::Input), before any
/// Start call or update of that frame; events queued while delivering wait for the next frame.
///
/// The hit: root canvases are tried front to back (CanvasRegistry::DrawOrder); within a canvas,
/// in reverse hierarchy order (depth first, parents before children, later siblings in front),
/// so a child is in front of its parent. A graphic is hit when it is a raycast target, enabled,
/// on an active object, and the position falls in its rectangle on its plane (lower and left
/// edges inside, upper and right edges outside). An object scaled to zero along x or y is hit
/// nowhere, nor is anything below it.
///
/// Handler search: for each kind of call, the nearest object from the hit object up through its
/// parents that has an active and enabled component implementing that handler; every such
/// component of that object is called, in component order.
///
/// Per pointer:
///  - Press: enter and exit as for a move; then press to the press target (the search for a
///    PointerDownHandler). The click target (PointerClickHandler) and the drag target (the
///    nearest object with a begin-drag, drag or end-drag handler) are found at the same time.
///    A press of a pointer that is already down first releases it at the new position.
///  - Move: enter and exit; while pressed, the first move DragThreshold() pixels or more away
///    from the press position delivers begin-drag to the drag target and then drag; every later
///    move of that press delivers drag.
///  - Release: release to the press target, wherever the pointer is now; then click to the
///    click target if the click-handler search from the object under the release finds the
///    same object; then end-drag to the drag target if a drag began; then exit from everything
///    the pointer was over, since a released pointer has left.
///  - Enter and exit: a pointer is over the hit object and all its ancestors. When that set
///    changes, exit goes to the objects it left (from the old hit upward), then enter to the
///    objects it came over (from the new hit upward), to every implementing component of each;
///    objects it stays over hear nothing.
///  - Targets are kept weakly: one destroyed meanwhile is skipped, and a component that is no
///    longer active and enabled is not called.
/// Single touch: with multi-touch off, while one pointer is down every event of any other
/// pointer is dropped at delivery, as if that finger had not touched the screen; the others'
/// events count again once it is released. Multi-touch is on in a new module.
/// Event data: the pointer's position, its change since this pointer's previous event, the
/// press position, and the camera of the pressed canvas in camera mode.
/// A handler that throws is reported in the engine's error log; delivery goes on.
class PointerInput final : public WorldModule {
public:
    /// The drag threshold a new module starts with, in pixels.
    static constexpr float kDefaultDragThreshold = 10.0f;

    /// Made by World::GetModule; no pointer is down and nothing is queued.
    explicit PointerInput(World& world);

    /// Queues a press of pointer `pointerId` at a screen position.
    void Press(int pointerId, Vector2 screenPosition);
    /// Queues a move of the pointer to a screen position (pressed or hovering).
    void Move(int pointerId, Vector2 screenPosition);
    /// Queues a release of the pointer at a screen position.
    void Release(int pointerId, Vector2 screenPosition);

    /// The position of the last delivered pointer event, of any pointer: where the pointer is
    /// while its handlers run (the mouse position; on a touch screen it follows the touch).
    /// (0, 0) before the first event.
    Vector2 Position() const { return position_; }

    /// Distance in pixels from the press position at which a drag begins; 0 or more.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels > 0.0f ? pixels : 0.0f; }

    /// Whether several pointers are reported at once (see single touch above); true by default.
    bool MultiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    /// The front-most raycast-target graphic at a screen position, by the hit rule above.
    PointerHit Raycast(Vector2 screenPosition) const;

    /// Delivers the queued events at FramePhase::Input.
    void OnFramePhase(FramePhase phase) override;

private:
    enum class Kind { Press, Move, Release };
    struct Queued {
        Kind kind;
        int pointerId;
        Vector2 position;
    };
    struct Pointer {
        int id = 0;
        bool down = false;
        bool dragging = false;
        Vector2 position;
        Vector2 pressPosition;
        Ref<Camera> pressCamera;
        RefBase pressTarget;
        RefBase clickTarget;
        RefBase dragTarget;
        std::vector<RefBase> over;  // the hit object, then its ancestors
    };

    Pointer& PointerFor(int pointerId, Vector2 position, Vector2& delta);
    // True when a pointer other than `pointerId` is down.
    bool OtherPointerDown(int pointerId) const;
    PointerEventData Data(const Pointer& pointer, Vector2 delta) const;
    void DoPress(Pointer& pointer, Vector2 delta);
    void DoMove(Pointer& pointer, Vector2 delta);
    void DoRelease(Pointer& pointer, Vector2 delta);
    void UpdateOver(Pointer& pointer, SceneObject* hit, const PointerEventData& data);
    // The nearest object from `start` up with an active, enabled component that matches.
    template <class Match>
    static SceneObject* FindNearest(SceneObject* start, Match matches);
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* start);
    static SceneObject* FindDragHandler(SceneObject* start);
    template <class Handler>
    void Send(RefBase& target, void (Handler::*call)(const PointerEventData&),
              const PointerEventData& data, const char* name);
    // The front-most graphic hit in `node`'s tree, or nullptr; `ray` is in the parent's space.
    // The ray goes by reference: by value its vectors travel split across registers, and every
    // level's reload of them from the stack stalls on the piecewise stores.
    const Graphic* HitInTree(const Transform& node, const Ray& ray, bool line,
                             const Rect& parentRect, bool isRoot) const;

    std::vector<Queued> queue_;
    std::vector<Queued> delivering_;
    std::vector<Pointer> pointers_;
    std::vector<RefBase> scratchOver_;
    std::vector<RefBase> scratchHandlers_;
    mutable std::vector<Canvas*> canvasOrder_;
    Vector2 position_;
    float dragThreshold_ = kDefaultDragThreshold;
    bool multiTouchEnabled_ = true;
};

}  // namespace engine
