/*
 * Checks the process-wide render statistics: labelled counters that are read through callbacks,
 * and draw calls recorded frame by frame with their peak.
 */
#include <gtest/gtest.h>

#include "vosk/engine/RenderStats.h"

using Vosk::Engine::RenderStats;

TEST(RenderStats, CountersAreReadWhenAskedInTheOrderSetAndOutliveAReset) {
    long units = 3;
    // The reader runs at each query, so the later change of `units` to 7 is what gets reported.
    RenderStats::SetCounter("units", [&units] { return units; });
    RenderStats::SetCounter("gates", [] { return 2L; });
    units = 7;
    ASSERT_EQ(RenderStats::CounterCount(), 2);
    EXPECT_EQ(RenderStats::CounterLabel(0), "units");
    EXPECT_EQ(RenderStats::CounterValue(0), 7);
    EXPECT_EQ(RenderStats::CounterLabel(1), "gates");

    // The label keeps its place at index 0 and only the reader changes, which also drops the one
    // that refers to a local.
    RenderStats::SetCounter("units", [] { return 500L; });
    RenderStats::Reset();
    ASSERT_EQ(RenderStats::CounterCount(), 2) << "setting a label again replaces its reader";
    EXPECT_EQ(RenderStats::CounterValue(0), 500);

    RenderStats::RemoveCounter("units");
    // Removing an unknown label does nothing.
    RenderStats::RemoveCounter("not there");
    ASSERT_EQ(RenderStats::CounterCount(), 1);
    EXPECT_EQ(RenderStats::CounterLabel(0), "gates");
}

TEST(RenderStats, TheBusiestFrameIsKeptBesideTheLast) {
    RenderStats::RecordFrame(12, 100);
    RenderStats::RecordFrame(31, 100);
    RenderStats::RecordFrame(14, 100);
    EXPECT_EQ(RenderStats::DrawCalls(), 14);
    EXPECT_EQ(RenderStats::MaxDrawCalls(), 31);
    EXPECT_EQ(RenderStats::Frames(), 3);
}
