/*
 * Checks that RingQueue keeps first-in, first-out order when it grows after entries have been both
 * added and removed.
 */
#include <gtest/gtest.h>

#include "core/Helpers/RingQueue.h"

using Vosk::Core::Runtime::RingQueue;

// Growing must unwrap a buffer whose oldest entry sits past its end.
TEST(RingQueue, MakingRoomKeepsTheOrderOfAWrappedQueue) {
    RingQueue<int> queue;
    for (int i = 0; i < 16; ++i) queue.Enqueue(i);
    // Ten out and six more in leave the twelve values 10 to 21. Filling up to 109 then makes 100
    // entries, so index i must hold i + 10.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(queue.Dequeue(), i);
    for (int i = 16; i < 22; ++i) queue.Enqueue(i);
    queue.Reserve(100);
    for (int i = 22; i < 110; ++i) queue.Enqueue(i);
    ASSERT_EQ(queue.Count(), 100u);
    for (std::size_t i = 0; i < queue.Count(); ++i) EXPECT_EQ(queue[i], static_cast<int>(i) + 10);
    for (int i = 10; i < 110; ++i) EXPECT_EQ(queue.Dequeue(), i);
    EXPECT_TRUE(queue.Empty());
}
