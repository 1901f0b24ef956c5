#pragma once
// Location ids the code names, with the location's name. Location ids run
// from 0 to kNumberOfLocations - 1 (logic/game_ids.h).

#include <cstdint>

inline constexpr int32_t kLocationFrontGate = 0;      // "Front Gate": where a new game starts
inline constexpr int32_t kLocationBedroom2Past = 36;  // "Bedroom 2 Past": the way back in time
inline constexpr int32_t kLocationBoat = 41;          // "Boat"
