// Texts rendered with the real font: cut into runs at their colour tags, rendered once while
// unchanged, forgotten once no longer drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "frontend/TextTextures.h"

namespace {

using frontend::TextTextures;
using Starts = std::vector<std::size_t>;

class TextTexturesTest : public testing::Test {
protected:
    TextTexturesTest() { log.SetSink(&sink); }
    // The key says which text is asked for; the defaults let a test change one input at a time
    // while staying on key 1.
    const TextTextures::Rendered& Get(const std::string& text, const Starts& starts = {0},
                                      int size = 20, uint64_t key = 1) {
        const TextTextures::Rendered* rendered = texts.Get(key, text, starts, size, log);
        EXPECT_NE(rendered, nullptr);
        return *rendered;
    }
    // Measures under a key of its own, so the entry a test holds under key 1 is not rendered anew
    // by the measurement.
    int Width(const std::string& text) { return Get(text, {0}, 20, 99).lineWidths.at(0); }

    // Declared before the log that points to it, so it is destroyed after the log.
    engine::MemoryLogSink sink;
    engine::Log log;
    TextTextures texts{frontend::kDefaultFontFile};
};

TEST_F(TextTexturesTest, ColourTagsCutLinesIntoRunsSideBySide) {
    // The starts are byte offsets into the tagged text: 2 + 15 + 2 + 8 bytes put the line feed at
    // 27, so the second line starts at 28. The blue tag is not closed and holds to the end of the
    // text.
    const TextTextures::Rendered& r =
        Get("ab<color=#FF0000>cd</color>\n<color=blue>ef   ", {0, 28}, 20);
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_FALSE(r.runs[0].tagged);
    EXPECT_TRUE(r.runs[1].tagged);
    EXPECT_EQ(r.runs[1].color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Runs of a line sit side by side: the second begins where the first ends, while x starts
    // again from 0 on the next line.
    EXPECT_EQ(r.runs[1].x, r.runs[0].width);
    EXPECT_EQ(r.runs[1].line, 0u);
    EXPECT_EQ(r.runs[2].line, 1u);
    EXPECT_TRUE(r.runs[2].tagged);
    EXPECT_EQ(r.runs[2].x, 0);
    // Line widths leave out the line feed and blanks at the end.
    ASSERT_EQ(r.lineWidths.size(), 2u);
    EXPECT_EQ(r.lineWidths[0], r.runs[0].width + r.runs[1].width);
    EXPECT_EQ(r.lineWidths[1], Width("ef"));
    EXPECT_TRUE(sink.Lines().empty());
}

TEST_F(TextTexturesTest, AnUnchangedTextIsRenderedOnce) {
    // The surface's address stands for the rendering: the same address after a frame has ended
    // shows that the picture was kept.
    const SDL_Surface* first = Get("Coins 250").runs.at(0).picture.pixels;
    texts.EndFrame();
    EXPECT_EQ(Get("Coins 250").runs.at(0).picture.pixels, first);

    // The width is copied out as a number, since the following calls replace what is held under
    // this key.
    const int width = Get("Coins 250").runs.at(0).width;
    EXPECT_GT(Get("Coins 2500").runs.at(0).width, width);           // new characters
    EXPECT_GT(Get("Coins 2500", {0}, 40).runs.at(0).width, width);  // a new size
    EXPECT_EQ(Get("Coins 2500", {0, 6}, 40).runs.size(), 2u);       // new line breaks
    // Each change replaced the entry of key 1 and did not add another.
    EXPECT_EQ(texts.Count(), 1u);
}

TEST_F(TextTexturesTest, ATextNotDrawnForAWhileIsForgotten) {
    Get("kept", {0}, 20, 1);
    Get("dropped", {0}, 20, 2);
    // The kept text is asked for again in each frame, while the other was last used before the
    // first EndFrame. It survives kKeepFrames frame ends and goes at the next one.
    for (uint64_t frame = 0; frame < TextTextures::kKeepFrames; ++frame) {
        texts.EndFrame();
        Get("kept", {0}, 20, 1);
    }
    EXPECT_EQ(texts.Count(), 2u);
    texts.EndFrame();
    EXPECT_EQ(texts.Count(), 1u);
    texts.Release();
    EXPECT_EQ(texts.Count(), 0u);
}

TEST_F(TextTexturesTest, AFontThatCannotBeOpenedIsReportedOnce) {
    TextTextures missing("/nonexistent/font.ttf");
    EXPECT_EQ(missing.Get(1, "a", Starts{0}, 20, log), nullptr);
    // A second key fails as well but adds no line: the report is made once for the font, not once
    // for each text.
    EXPECT_EQ(missing.Get(2, "b", Starts{0}, 20, log), nullptr);
    ASSERT_EQ(sink.Lines().size(), 1u);
    EXPECT_EQ(sink.Lines()[0].severity, engine::LogSeverity::Error);
    // A prefix test; the rest of the message is left open.
    EXPECT_EQ(sink.Lines()[0].text.rfind("texts are not drawn: cannot open the font", 0), 0u)
        << sink.Lines()[0].text;
}

}  // namespace
