#include "engine/ui/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Enough for the screens of a game; the pool doubles beyond it.
constexpr std::size_t kInitialCapacity = 64;
}  // namespace

Tweens::Tweens(World& world) : WorldModule(world) {
    slots_.reserve(kInitialCapacity);
    extras_.reserve(kInitialCapacity);
    free_.reserve(kInitialCapacity);
    active_.reserve(kInitialCapacity);
}

TweenHandle Tweens::MoveLocal(Transform& target, Vector3 to, float duration) {
    return Start(target, Property::LocalPosition, to, duration);
}

TweenHandle Tweens::ScaleUniform(Transform& target, float to, float duration) {
    return Start(target, Property::LocalScale, {to, to, to}, duration);
}

TweenHandle Tweens::FadeAlpha(CanvasGroup& target, float to, float duration) {
    return Start(target, Property::GroupAlpha, {to, 0.0f, 0.0f}, duration);
}

TweenHandle Tweens::FadeAlpha(Graphic& target, float to, float duration) {
    return Start(target, Property::GraphicAlpha, {to, 0.0f, 0.0f}, duration);
}

TweenHandle Tweens::Start(Object& target, Property property, Vector3 to, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        extras_.emplace_back();
        if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
    }
    Slot& slot = slots_[index];
    slot.target = &target;
    slot.targetId = target.Id();
    Extra& extra = extras_[index];
    extra.made = GetWorld().GetClock().Time();
    extra.onComplete = {};
    slot.begin = extra.made;
    // NaN and negative durations complete at the first write.
    slot.duration = duration > 0.0f ? duration : 0.0f;
    slot.inverseDuration = slot.duration > 0.0f ? 1.0f / slot.duration : 0.0f;
    slot.to = to;
    slot.property = property;
    slot.ease = kDefaultEase;
    slot.live = true;
    // "From its current value": read now, so a tween made after another one on the same
    // property, in the same frame, does not start from the other's first write.
    slot.from = Read(slot);
    slot.started = true;
    active_.push_back({index, slot.generation});
    ++activeCount_;
    return TweenHandle(this, index, slot.generation);
}

Tweens::Slot* Tweens::Find(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    return slot.live && slot.generation == generation ? &slot : nullptr;
}

const Tweens::Slot* Tweens::Find(uint32_t index, uint32_t generation) const {
    return const_cast<Tweens*>(this)->Find(index, generation);
}

void Tweens::Release(uint32_t index) {
    Slot& slot = slots_[index];
    slot.live = false;
    extras_[index].onComplete = {};
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    --activeCount_;
}

std::size_t Tweens::KillTweensOf(const Object& target) {
    std::size_t killed = 0;
    for (const Active& a : active_) {
        Slot* slot = Find(a.index, a.generation);
        if (slot != nullptr && slot->target == &target && slot->targetId == target.Id()) {
            Release(a.index);
            ++killed;
        }
    }
    return killed;
}

void Tweens::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::Animation) Step();
}

Vector3 Tweens::Read(const Slot& slot) {
    switch (slot.property) {
        case Property::LocalPosition:
            return static_cast<const Transform*>(slot.target)->LocalPosition();
        case Property::LocalScale:
            return static_cast<const Transform*>(slot.target)->LocalScale();
        case Property::GroupAlpha:
            return {static_cast<const CanvasGroup*>(slot.target)->Alpha(), 0.0f, 0.0f};
        case Property::GraphicAlpha:
            return {static_cast<const Graphic*>(slot.target)->GetColor().a, 0.0f, 0.0f};
    }
    return {};
}

void Tweens::Write(const Slot& slot, Vector3 value) {
    switch (slot.property) {
        case Property::LocalPosition:
            static_cast<Transform*>(slot.target)->SetLocalPosition(value);
            break;
        case Property::LocalScale:
            static_cast<Transform*>(slot.target)->SetLocalScale(value);
            break;
        case Property::GroupAlpha:
            static_cast<CanvasGroup*>(slot.target)->SetAlpha(value.x);
            break;
        case Property::GraphicAlpha: {
            auto* graphic = static_cast<Graphic*>(slot.target);
            Color color = graphic->GetColor();
            color.a = value.x;
            graphic->SetColor(color);
            break;
        }
    }
}

void Tweens::Step() {
    const ObjectRegistry& registry = GetWorld().Registry();
    const double now = GetWorld().GetClock().Time();
    // Tweens made by completion callbacks during this step are appended and wait for the next.
    const std::size_t count = active_.size();
    for (std::size_t k = 0; k < count; ++k) {
        const Active a = active_[k];
        Slot* slot = Find(a.index, a.generation);
        if (slot == nullptr) continue;
        if (!registry.IsLive(slot->targetId)) {
            Release(a.index);
            continue;
        }
        const double elapsed = now - slot->begin;
        if (elapsed < -kTimeTolerance) continue;  // still in its delay
        if (!slot->started) {
            slot->from = Read(*slot);
            slot->started = true;
        }
        if (elapsed + kTimeTolerance < slot->duration) {
            const float t = std::max(0.0f, static_cast<float>(elapsed) * slot->inverseDuration);
            Write(*slot, Vector3::LerpUnclamped(slot->from, slot->to, Evaluate(slot->ease, t)));
            continue;
        }
        Write(*slot, slot->to);
        // Copied out and released first: the callback may make tweens, which can move the pool.
        const Delegate<> callback = extras_[a.index].onComplete;
        Release(a.index);
        if (!callback || callback.IsTargetDestroyed()) continue;
        try {
            callback();
        } catch (const std::exception& e) {
            GetWorld().GetLog().Error(std::string("Tween completion callback failed: ") + e.what());
        } catch (...) {
            GetWorld().GetLog().Error("Tween completion callback failed: unknown exception");
        }
    }
    if (active_.size() != activeCount_) {
        std::erase_if(active_,
                      [this](const Active& a) { return Find(a.index, a.generation) == nullptr; });
    }
}

// ----- TweenHandle -----

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (owner_ != nullptr) {
        if (Tweens::Slot* slot = owner_->Find(index_, generation_)) slot->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (owner_ != nullptr) {
        if (Tweens::Slot* slot = owner_->Find(index_, generation_)) {
            const double made = owner_->extras_[index_].made;
            slot->begin = made + (seconds > 0.0f ? seconds : 0.0);
            // A delayed tween reads its start when it begins, after whatever happened meanwhile.
            slot->started = slot->begin == made;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(const Delegate<>& callback) {
    if (owner_ != nullptr) {
        if (owner_->Find(index_, generation_) != nullptr) {
            owner_->extras_[index_].onComplete = callback;
        }
    }
    return *this;
}

void TweenHandle::Kill() {
    if (owner_ != nullptr && owner_->Find(index_, generation_) != nullptr) {
        owner_->Release(index_);
    }
}

bool TweenHandle::IsActive() const {
    return owner_ != nullptr && owner_->Find(index_, generation_) != nullptr;
}

}  // namespace engine
