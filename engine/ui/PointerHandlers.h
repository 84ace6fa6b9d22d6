#pragma once

#include "engine/ui/PointerEventData.h"

// The pointer handler interfaces: a component implements the ones it wants and PointerInput
// calls them (its header gives the routing rules). Kept together as one family; each is one
// call. Handlers are called only while their component is active and enabled.

namespace engine {

/// A pointer was pressed on this object or below it.
class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// The pointer that pressed this object was released, wherever it is now.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A pointer was pressed and released on this object (or below it).
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// A pointer pressed on this object moved past the drag threshold.
class BeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;

protected:
    ~BeginDragHandler() = default;
};

/// A dragging pointer moved.
class DragHandler {
public:
    virtual void OnDrag(const PointerEventData& data) = 0;

protected:
    ~DragHandler() = default;
};

/// A dragging pointer was released.
class EndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& data) = 0;

protected:
    ~EndDragHandler() = default;
};

/// A pointer came over this object or one below it.
class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& data) = 0;

protected:
    ~PointerEnterHandler() = default;
};

/// A pointer left this object and everything below it (or was released over it).
class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& data) = 0;

protected:
    ~PointerExitHandler() = default;
};

}  // namespace engine
