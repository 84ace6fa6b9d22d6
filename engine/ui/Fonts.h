#pragma once

#include <cstdint>
#include <memory>

#include "engine/WorldModule.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

/// The World's font metrics for text layout: a FixedFontMetrics until the front end sets the
/// real font's.
class Fonts final : public WorldModule {
public:
    explicit Fonts(World& world)
        : WorldModule(world), metrics_(std::make_unique<FixedFontMetrics>()) {}

    const FontMetrics& Metrics() const { return *metrics_; }
    /// Replaces the metrics (nullptr restores the fixed ones); every text lays out again.
    void SetMetrics(std::unique_ptr<FontMetrics> metrics) {
        metrics_ = metrics != nullptr ? std::move(metrics) : std::make_unique<FixedFontMetrics>();
        ++version_;
    }
    /// Changes whenever the metrics are replaced, so cached layouts know to redo their work.
    uint64_t Version() const { return version_; }

private:
    std::unique_ptr<FontMetrics> metrics_;
    uint64_t version_ = 0;
};

}  // namespace engine
