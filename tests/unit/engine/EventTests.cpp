/*
 * Checks that an event calls its handlers in the order they were added, and that adding one during
 * a raise does not disturb that raise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vosk/engine/Event.h"

using Vosk::Engine::Event;

TEST(Event, RaisesHandlersInSubscriptionOrderAndOnlyWhenSet) {
    Event<int> e;
    EXPECT_FALSE(e);
    std::vector<int> calls;
    e += [&](int v) { calls.push_back(v * 10 + 1); };
    const auto second = e += [&](int v) { calls.push_back(v * 10 + 2); };
    e(3);
    EXPECT_EQ(calls, (std::vector<int>{31, 32}));
    e -= second;
    e(4);
    EXPECT_EQ(calls, (std::vector<int>{31, 32, 41}));
}

TEST(Event, HandlerAddedWhileRaisingWaitsForTheNextRaise) {
    Event<> e;
    int late = 0;
    e += [&] { e += [&] { ++late; }; };
    e();
    EXPECT_EQ(late, 0);
    // The outer handler runs again and adds another inner one, but that one waits in its turn, so
    // late is 1 and not 2.
    e();
    EXPECT_EQ(late, 1);
}
