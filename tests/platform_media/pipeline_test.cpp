// Work on several cores inside one call: every item is consumed once and only
// after it was produced, production runs in order on the calling thread, and a
// failing production is rethrown once every item is consumed.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/media/pipeline.h"

namespace {

struct Item {
  std::atomic<int> produced{0};
  std::atomic<int> consumed{0};
  std::atomic<bool> consumedBeforeProduced{false};
};

TEST(MediaPipeline, EveryItemIsConsumedOnceAfterItsProduction) {
  for (const size_t count : {0u, 1u, 2u, 7u, 51u, 300u}) {
    std::vector<Item> items(count);
    std::vector<size_t> order;
    const std::thread::id caller = std::this_thread::get_id();
    bool producedElsewhere = false;
    media_pipeline(
        count,
        [&](size_t i) {
          if (std::this_thread::get_id() != caller) producedElsewhere = true;
          order.push_back(i);
          if (i % 5 == 0) std::this_thread::yield();  // helpers catch up and wait
          items[i].produced = 1;
        },
        [&](size_t i) {
          if (items[i].produced == 0) items[i].consumedBeforeProduced = true;
          ++items[i].consumed;
        });
    EXPECT_FALSE(producedElsewhere) << count;
    ASSERT_EQ(order.size(), count);
    for (size_t i = 0; i < count; ++i) {
      EXPECT_EQ(order[i], i) << count;
      EXPECT_EQ(items[i].consumed, 1) << "item " << i << " of " << count;
      EXPECT_FALSE(items[i].consumedBeforeProduced) << "item " << i << " of " << count;
    }
  }
}

TEST(MediaPipeline, AFailingProductionIsRethrownAfterEveryItemIsConsumed) {
  constexpr size_t kCount = 40;
  constexpr size_t kFailing = 13;
  std::vector<Item> items(kCount);
  EXPECT_THROW(media_pipeline(
                   kCount,
                   [&](size_t i) {
                     if (i == kFailing) throw std::runtime_error("cut read");
                     items[i].produced = 1;
                   },
                   [&](size_t i) { ++items[i].consumed; }),
               std::runtime_error);
  for (size_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(items[i].produced, i < kFailing ? 1 : 0) << i;  // nothing produced after the failure
    EXPECT_EQ(items[i].consumed, 1) << i;                      // the rest consumed as they are
  }
}

}  // namespace
