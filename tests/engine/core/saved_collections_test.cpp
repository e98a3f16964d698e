/*
 * Pins down the bookkeeping of the list, queue and ordered map beside their contents: capacity,
 * ring positions, hash table size and a version that counts changes. The numbers are exact, so
 * another growth rule or an extra count would fail here.
 */
#include "engine/core/saved_collections.h"

#include <gtest/gtest.h>

#include "engine/core/ordered_map.h"

namespace engine {
namespace {

TEST(SavedCollectionsTest, AListsRoomGrowsFromFourByDoubling) {
  struct Case {
    int adds;
    std::size_t capacity;
  };
  for (const auto [adds, capacity] : {Case{0, 0}, Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{9, 16}, Case{20, 32}}) {
    List<int> list;
    for (int i = 0; i < adds; ++i) list.push_back(i);
    EXPECT_EQ(list.Capacity(), capacity) << adds;
    EXPECT_EQ(list.Version(), adds) << adds;
  }
}

TEST(SavedCollectionsTest, EveryChangeOfAListCountsAndClearingKeepsItsRoom) {
  List<int> list{1, 2, 3, 4, 5};
  list.Set(0, 7);
  EXPECT_TRUE(list.Remove(3));
  EXPECT_FALSE(list.Remove(9));
  EXPECT_EQ(list.RemoveAll([](int entry) { return entry > 100; }), 0u);
  // Five initial entries count as five adds, then Set and the successful Remove make 7. Removals
  // that find nothing do not count.
  EXPECT_EQ(list.Version(), 7);
  list.clear();
  EXPECT_EQ(list.Capacity(), 8u);
  EXPECT_EQ(list.Version(), 8);

  // Taking over a finished vector fits the room to its size and counts no adds.
  const List<int> made(std::vector<int>(3, 0));
  EXPECT_EQ(made.Capacity(), 3u);
  EXPECT_EQ(made.Version(), 0);
}

TEST(SavedCollectionsTest, AQueueRunsRoundItsRingAndGrowsFromTheStart) {
  Queue<int> queue(20);
  for (int i = 0; i < 20; ++i) queue.push_back(i);
  // Twenty entries fill the ring, so the tail wraps from 20 to 0.
  EXPECT_EQ(queue.Tail(), 0u);
  for (int i = 0; i < 18; ++i) queue.pop_front();
  for (int i = 0; i < 3; ++i) queue.push_back(i);
  EXPECT_EQ(queue.Head(), 18u);
  EXPECT_EQ(queue.Tail(), 3u);
  // That is 20 pushes, 18 pops and 3 pushes.
  EXPECT_EQ(queue.Version(), 41);

  for (int i = 0; i < 15; ++i) queue.push_back(i);
  EXPECT_EQ(queue.Capacity(), 20u);
  // The 2 entries at the end and 18 at the start fill all 20 slots. This push doubles the room and
  // lays the entries out from slot 0, oldest first, leaving the tail at 21.
  queue.push_back(99);
  EXPECT_EQ(queue.Capacity(), 40u);
  EXPECT_EQ(queue.Head(), 0u);
  EXPECT_EQ(queue.Tail(), 21u);
  EXPECT_EQ(queue.front(), 18);
  EXPECT_EQ(queue.back(), 99);

  Queue<int> unsized;
  unsized.push_back(1);
  EXPECT_EQ(unsized.Capacity(), 4u);
}

TEST(SavedCollectionsTest, AMapHasNoTableUntilItsFirstEntryAndGrowsItToPrimes) {
  OrderedMap<int, int> map;
  EXPECT_EQ(map.HashSize(), 0);
  map.erase(1);
  map.clear();
  EXPECT_EQ(map.Version(), 0);

  struct Step {
    int entries;
    int hashSize;
  };
  // The same map keeps growing through these steps. A full table moves to a prime at least twice
  // its size: 3, 7, 17, 37.
  for (const auto [entries, hashSize] : {Step{1, 3}, Step{3, 3}, Step{4, 7}, Step{8, 17}, Step{18, 37}}) {
    while (static_cast<int>(map.size()) < entries) map[static_cast<int>(map.size())] = 0;
    EXPECT_EQ(map.HashSize(), hashSize) << entries;
  }
  EXPECT_EQ(map.Version(), 18);

  // A freed slot is taken again before the table grows.
  map.erase(0);
  map[100] = 1;
  map[1] = 2;
  EXPECT_EQ(map.HashSize(), 37);
  // Erasing, inserting and overwriting an existing key count one each: 18 + 3.
  EXPECT_EQ(map.Version(), 21);
  map.clear();
  EXPECT_EQ(map.HashSize(), 37);
  EXPECT_EQ(map.Version(), 22);
}

}  // namespace
}  // namespace engine
