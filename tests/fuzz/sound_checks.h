#pragma once
// What the sound targets do with whatever decoded: its length, and its
// frames read from the start (a bounded number of them).

#include <memory>

class TSoundData;

// `exact`: every sample lies in -1 ... 1 and the reader gives the sound's
// length in frames.
void fuzz_use_sound(const std::shared_ptr<TSoundData>& sound, bool exact = false);
