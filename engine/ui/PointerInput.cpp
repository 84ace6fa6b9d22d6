/*
 * Turns queued presses, moves and releases into handler calls on the UI objects under each
 * pointer. Events wait for the frame's Input phase and are then delivered in order, updating their
 * pointer's stored state. Delivery casts a ray through the root canvases, front to back, to find
 * the frontmost graphic, then walks up the hierarchy from it to find handlers and the objects
 * entered or left. Targets found at a press are kept until the release, so up and drag calls reach
 * them wherever the pointer goes.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr std::size_t kQueueCapacity = 64;
// Room for what a pointer is over (the hit and its ancestors); UI trees are rarely deeper, so
// the lists seldom grow.
constexpr std::size_t kOverCapacity = 16;

bool Contains(const std::vector<RefBase>& refs, const Object* object) {
    return std::any_of(refs.begin(), refs.end(),
                       [object](const RefBase& r) { return r.GetObject() == object; });
}

// The inverse of a scale, leaving an axis alone where the scale is 0: only z can be 0 here,
// and squashing an object flat along z leaves where its plane is crossed unchanged.
Vector3 InverseScale(Vector3 scale) {
    // A scale of (2, 4, 0) gives (0.5, 0.25, 1). HitInTree turns away a zero x or y before calling
    // this.
    return {1.0f / scale.x, 1.0f / scale.y, scale.z != 0.0f ? 1.0f / scale.z : 1.0f};
}

}  // namespace

SceneObject* PointerHit::Object() const {
    return graphic != nullptr ? &graphic->GetSceneObject() : nullptr;
}

PointerInput::PointerInput(World& world) : WorldModule(world) {
    queue_.reserve(kQueueCapacity);
    delivering_.reserve(kQueueCapacity);
    scratchOver_.reserve(kOverCapacity);
}

void PointerInput::Press(int pointerId, Vector2 p) {
    queue_.push_back({Kind::Press, pointerId, p});
}
void PointerInput::Move(int pointerId, Vector2 p) { queue_.push_back({Kind::Move, pointerId, p}); }
void PointerInput::Release(int pointerId, Vector2 p) {
    queue_.push_back({Kind::Release, pointerId, p});
}

void PointerInput::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Input || queue_.empty()) return;
    // Cleared before the swap, so that queue_ receives an empty list and keeps the room reserved
    // for it.
    delivering_.clear();
    delivering_.swap(queue_);  // handlers that queue more fill the emptied queue
    for (const Queued& event : delivering_) {
        // Decided at delivery: a finger that lifts earlier in this batch frees the others.
        if (!multiTouchEnabled_ && OtherPointerDown(event.pointerId)) continue;
        // Looked up only after the check above, so a dropped event neither adds a pointer nor
        // changes a recorded position.
        Vector2 delta;
        Pointer& pointer = PointerFor(event.pointerId, event.position, delta);
        switch (event.kind) {
            case Kind::Press:
                DoPress(pointer, delta);
                break;
            case Kind::Move:
                DoMove(pointer, delta);
                break;
            case Kind::Release:
                DoRelease(pointer, delta);
                break;
        }
    }
    delivering_.clear();
}

// A new pointer takes the event's position before the subtraction, so its delta is zero. For a
// known pointer at (10, 10), an event at (13, 14) gives (3, 4). position_ is shared by all
// pointers and follows the latest delivered event.
PointerInput::Pointer& PointerInput::PointerFor(int pointerId, Vector2 position, Vector2& delta) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [pointerId](const Pointer& p) { return p.id == pointerId; });
    if (it == pointers_.end()) {
        pointers_.emplace_back();
        it = pointers_.end() - 1;
        it->id = pointerId;
        it->position = position;
        it->over.reserve(kOverCapacity);
    }
    delta = position - it->position;
    it->position = position;
    position_ = position;
    return *it;
}

bool PointerInput::OtherPointerDown(int pointerId) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [pointerId](const Pointer& p) { return p.down && p.id != pointerId; });
}

PointerEventData PointerInput::Data(const Pointer& pointer, Vector2 delta) const {
    return {pointer.id, pointer.position, delta,
            pointer.down ? pointer.pressPosition : pointer.position, pointer.pressCamera};
}

void PointerInput::DoPress(Pointer& pointer, Vector2 delta) {
    // A second press without a release ends the earlier press first, so its target still gets its
    // up call. That release has already reported the movement, so the new press starts with a zero
    // delta.
    if (pointer.down) {
        DoRelease(pointer, delta);
        delta = {};
    }
    const PointerHit hit = Raycast(pointer.position);
    // Set before Data reads the pointer, so the enter and down handlers see this press's position
    // and camera.
    pointer.down = true;
    pointer.dragging = false;
    pointer.pressPosition = pointer.position;
    pointer.pressCamera = hit.camera;
    const PointerEventData data = Data(pointer, delta);
    UpdateOver(pointer, hit.Object(), data);
    // Found before any handler runs, so what the press handler changes cannot redirect them.
    SceneObject* start = hit.Object();
    // Each kind of handler is searched for separately: a press on a label inside a button inside a
    // scrolling list can give the button the down and click calls and the list the drag calls.
    pointer.pressTarget.Reset(FindHandler<PointerDownHandler>(start));
    pointer.clickTarget.Reset(FindHandler<PointerClickHandler>(start));
    pointer.dragTarget.Reset(FindDragHandler(start));
    Send(pointer.pressTarget, &PointerDownHandler::OnPointerDown, data, "OnPointerDown");
}

void PointerInput::DoMove(Pointer& pointer, Vector2 delta) {
    const PointerHit hit = Raycast(pointer.position);
    const PointerEventData data = Data(pointer, delta);
    UpdateOver(pointer, hit.Object(), data);
    // A pointer that is not pressed only enters and leaves objects.
    if (!pointer.down) return;
    // Measured from the press, not from the previous move: with a threshold of 10 pixels, moves to
    // 6 and then 12 pixels away start the drag on the second.
    if (!pointer.dragging && pointer.dragTarget &&
        (pointer.position - pointer.pressPosition).Magnitude() >= dragThreshold_) {
        pointer.dragging = true;
        Send(pointer.dragTarget, &BeginDragHandler::OnBeginDrag, data, "OnBeginDrag");
    }
    // The move that starts a drag sends both calls, begin first, with the same data.
    if (pointer.dragging) Send(pointer.dragTarget, &DragHandler::OnDrag, data, "OnDrag");
}

// Calls go out in the order up, click, end drag, then the exits. Releasing a pointer that was not
// down sends only the exits.
void PointerInput::DoRelease(Pointer& pointer, Vector2 delta) {
    const PointerHit hit = Raycast(pointer.position);
    // Built while the pointer still counts as down, so all handlers below, the exits included, get
    // the press position and camera.
    const PointerEventData data = Data(pointer, delta);
    if (pointer.down) {
        Send(pointer.pressTarget, &PointerUpHandler::OnPointerUp, data, "OnPointerUp");
        // Compares the nearest click handlers, not the graphics hit, so pressing a button's label
        // and releasing on its background is still a click. Having dragged in between does not
        // prevent it.
        if (pointer.clickTarget &&
            FindHandler<PointerClickHandler>(hit.Object()) == pointer.clickTarget.GetObject()) {
            Send(pointer.clickTarget, &PointerClickHandler::OnPointerClick, data, "OnPointerClick");
        }
        if (pointer.dragging) {
            Send(pointer.dragTarget, &EndDragHandler::OnEndDrag, data, "OnEndDrag");
        }
    }
    pointer.down = false;
    pointer.dragging = false;
    pointer.pressCamera = nullptr;
    pointer.pressTarget.Reset(nullptr);
    pointer.clickTarget.Reset(nullptr);
    pointer.dragTarget.Reset(nullptr);
    // With no object as the hit, everything the pointer was over gets an exit, even if a mouse
    // stays where it is; its next move enters again.
    UpdateOver(pointer, nullptr, data);
}

// Compares the chain from the hit up to its topmost ancestor with the pointer's previous chain.
// Going from A/B/C to A/B/D sends an exit to C and an enter to D, and nothing to A or B. Exits go
// before enters, and each group runs from the deepest object upwards.
void PointerInput::UpdateOver(Pointer& pointer, SceneObject* hit, const PointerEventData& data) {
    std::vector<RefBase>& now = scratchOver_;
    now.clear();
    for (Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        now.emplace_back(&t->GetSceneObject());
    }
    for (RefBase& left : pointer.over) {
        // Tested at its turn, since an earlier handler may have destroyed an object still waiting
        // in the list.
        if (left && !Contains(now, left.GetObject())) {
            Send(left, &PointerExitHandler::OnPointerExit, data, "OnPointerExit");
        }
    }
    for (RefBase& came : now) {
        if (came && !Contains(pointer.over, came.GetObject())) {
            Send(came, &PointerEnterHandler::OnPointerEnter, data, "OnPointerEnter");
        }
    }
    // Copied, not swapped: each pointer keeps its own list and its capacity, so moves allocate
    // nothing once a list has held its deepest hit.
    pointer.over.assign(now.begin(), now.end());
}

// Starts at the object itself and climbs. A disabled component does not match, so the search
// carries on past it to the ancestors.
template <class Match>
SceneObject* PointerInput::FindNearest(SceneObject* start, Match matches) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        for (Component* c : t->GetSceneObject().Components()) {
            if (c->IsActiveAndEnabled() && matches(c)) return &t->GetSceneObject();
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* PointerInput::FindHandler(SceneObject* start) {
    return FindNearest(start, [](Component* c) { return dynamic_cast<Handler*>(c) != nullptr; });
}

// One drag interface is enough to become the drag target. Send then skips the calls that the
// object's components do not implement.
SceneObject* PointerInput::FindDragHandler(SceneObject* start) {
    return FindNearest(start, [](Component* c) {
        return dynamic_cast<BeginDragHandler*>(c) != nullptr ||
               dynamic_cast<DragHandler*>(c) != nullptr ||
               dynamic_cast<EndDragHandler*>(c) != nullptr;
    });
}

template <class Handler>
void PointerInput::Send(RefBase& target, void (Handler::*call)(const PointerEventData&),
                        const PointerEventData& data, const char* name) {
    // The cast relies on targets referring to scene objects, never to components.
    auto* object = static_cast<SceneObject*>(target.GetObject());
    if (object == nullptr) return;
    // The implementing components are listed first: a handler may add, remove or destroy
    // components of the object while the others wait for their call.
    std::vector<RefBase>& handlers = scratchHandlers_;
    // The list is shared between calls to save allocations, so a handler must not cause another
    // Send while this loop runs.
    handlers.clear();
    for (Component* c : object->Components()) {
        if (dynamic_cast<Handler*>(c) != nullptr) handlers.emplace_back(c);
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        auto* component = static_cast<Component*>(handlers[i].GetObject());
        // Checked just before the call, because an earlier handler may have destroyed or disabled
        // this component.
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        GetWorld().Guarded(*component, name,
                           [&] { (dynamic_cast<Handler*>(component)->*call)(data); });
    }
}

PointerHit PointerInput::Raycast(Vector2 screenPosition) const {
    GetWorld().GetModule<CanvasRegistry>().DrawOrder(canvasOrder_);
    // Draw order runs back to front, so it is read in reverse and the first canvas with a hit
    // wins.
    for (auto it = canvasOrder_.rbegin(); it != canvasOrder_.rend(); ++it) {
        Canvas* canvas = *it;
        const auto* root = RectTransform::Of(&canvas->GetTransform());
        if (root == nullptr) continue;
        Camera* camera = canvas->EventCamera();
        // Overlay: the line through the pixel along world z, crossing planes at any depth.
        Ray ray = camera != nullptr ? camera->ScreenPointToRay(screenPosition)
                                    : Ray{{screenPosition.x, screenPosition.y, 0.0f}, {0, 0, 1}};
        // HitInTree takes the ray in the space of the node's parent. The direction is converted as
        // the difference of two points, which cancels the parent's position: a parent merely moved
        // to (5, 0, 0) leaves (0, 0, 1) unchanged.
        if (const Transform* parent = root->Parent()) {
            const Vector3 origin = parent->InverseTransformPoint(ray.origin);
            ray.direction = parent->InverseTransformPoint(ray.origin + ray.direction) - origin;
            ray.origin = origin;
        }
        if (const Graphic* graphic = HitInTree(*root, ray, camera == nullptr, Rect{}, true)) {
            return {const_cast<Graphic*>(graphic), canvas, camera};
        }
    }
    return {};
}

// Carries the ray down the tree, from the parent's space into each object's own, and returns the
// frontmost graphic hit. Children are tried before the node's own rectangle, so a child reaching
// outside its parent can still be hit. For an overlay, line is true and crossings at negative
// distances count too.
const Graphic* PointerInput::HitInTree(const Transform& node, const Ray& ray, bool line,
                                       const Rect& parentRect, bool isRoot) const {
    const RectTransform* rect = RectTransform::Of(&node);
    Vector3 position;
    Vector3 scale;
    Quaternion rotation;
    Rect own;
    if (rect != nullptr && !isRoot) {
        // Laid out here from the parent's rectangle, already at hand, instead of through the
        // virtual accessors, which would work the parents' rectangles out again.
        const RectTransform::Placement place =
            RectTransform::Place(parentRect, rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(),
                                 rect->SizeDelta(), rect->AnchoredPosition());
        position = {place.pivotPosition.x, place.pivotPosition.y,
                    rect->Transform::LocalPosition().z};
        // Measured from the pivot, which is the object's origin: a pivot of (0.5, 0.5) with size
        // (100, 40) puts the lower-left corner at (-50, -20).
        own = {-rect->Pivot().x * place.size.x, -rect->Pivot().y * place.size.y, place.size.x,
               place.size.y};
        // Only a root canvas drives its rotation and scale, so below it the stored ones hold.
        scale = rect->Transform::LocalScale();
        rotation = rect->Transform::LocalRotation();
    } else {
        position = node.LocalPosition();
        scale = node.LocalScale();
        rotation = node.LocalRotation();
        if (rect != nullptr) own = rect->GetRect();
    }
    // Such a scale flattens the whole subtree to a line or a point, and its inverse would divide
    // by zero.
    if (scale.x == 0.0f || scale.y == 0.0f) return nullptr;
    // The ray in this object's own space.
    Ray local{ray.origin - position, ray.direction};
    // The placement is undone from the outside in: position first, then rotation, then scale.
    // Another order would give a wrong ray for objects both rotated and unevenly scaled.
    if (!(rotation == Quaternion::Identity())) {
        const Quaternion inverse = rotation.Inverse();
        local.origin = inverse * local.origin;
        local.direction = inverse * local.direction;
    }
    if (!(scale == Vector3::One())) {  // most UI objects are unscaled
        const Vector3 inverse = InverseScale(scale);
        local.origin = Vector3::Scale(local.origin, inverse);
        local.direction = Vector3::Scale(local.direction, inverse);
    }

    // Later siblings are in front, so they are tried first. The index is compared before it is
    // decremented, so zero children end the loop at once.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        const Transform& child = node.GetChild(i);
        // The object's own flag is enough, as inactive ancestors below the canvas have already
        // stopped the walk.
        if (!child.GetSceneObject().ActiveSelf()) continue;
        if (const Graphic* hit = HitInTree(child, local, line, own, false)) return hit;
    }
    const Graphic* graphic = rect != nullptr ? rect->OwnGraphic() : nullptr;
    if (graphic == nullptr) return nullptr;
    if (std::fabs(local.direction.z) < 1e-12f) return nullptr;  // edge-on
    // The rectangle lies in the plane z = 0 of this space. An origin z of -10 and a direction z of
    // 2 give 5, so the crossing is the origin plus 5 times the direction.
    const float distance = -local.origin.z / local.direction.z;
    if (!line && distance < 0.0f) return nullptr;  // behind the camera
    const Vector2 point{local.origin.x + local.direction.x * distance,
                        local.origin.y + local.direction.y * distance};
    // The graphic itself is read last: most graphics are missed, and it is another object.
    if (!own.Contains(point) || !graphic->Enabled() || !graphic->RaycastTarget()) return nullptr;
    return graphic;
}

}  // namespace engine
