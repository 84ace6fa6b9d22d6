// The in-memory log sink used by the tests keeps the three severities apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

using engine::LogLine;
using engine::LogSeverity;
using Texts = std::vector<std::string>;

// Sends four lines through a log wired to an in-memory sink, reads them back per severity and as
// one list, then clears the sink. The sink is declared before the log, so it outlives the log that
// points at it.
TEST(MemoryLogSink, KeepsSeveritiesApartAndLinesInOrder) {
    engine::MemoryLogSink sink;
    engine::Log log;
    log.SetSink(&sink);
    log.Info("loaded");
    log.Error("crash");
    log.Warning("slow frame");
    // A second info line, split from the first by other severities, shows that filtering keeps the
    // order.
    log.Info("saved");

    EXPECT_EQ(sink.Texts(LogSeverity::Info), (Texts{"loaded", "saved"}));
    EXPECT_EQ(sink.Texts(LogSeverity::Warning), (Texts{"slow frame"}));
    EXPECT_EQ(sink.Texts(LogSeverity::Error), (Texts{"crash"}));
    EXPECT_EQ(sink.Texts(), (Texts{"loaded", "crash", "slow frame", "saved"}));
    EXPECT_EQ(sink.Lines()[1], (LogLine{LogSeverity::Error, "crash"}));

    sink.Clear();
    EXPECT_TRUE(sink.Lines().empty());
}

}  // namespace
