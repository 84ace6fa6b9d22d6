#pragma once

// The reference pair for the camera rig's virtual camera, so gameplay can reach the camera of
// the scene without holding it.

#include "core/References/ReferenceSetter.h"
#include "core/References/ScriptableReference.h"
#include "engine/VirtualCamera.h"

/// A reference asset holding a virtual camera.
class VirtualCameraReference : public ScriptableReference<engine::VirtualCamera> {};

/// Publishes its own object's virtual camera into a VirtualCameraReference when enabled.
class VirtualCameraReferenceSetter : public ReferenceSetter<engine::VirtualCamera> {};
