#pragma once
// Shared set-up of the media tests: the headless backend on a virtual clock,
// a fixture folder for picture files, and pixel helpers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/headless.h"
#include "support/temp_dir.h"

class HeadlessTest : public ::testing::Test {
protected:
  void SetUp() override {
    sys_clock_use_virtual(true);
    sys_clock_set_ms(1000);
    headless_init();
  }
  void TearDown() override {
    media_forget_loads();
    headless_shutdown();
    sys_clock_use_virtual(false);
  }
  // Writes a fixture file and returns its full path (a plain stream address).
  std::string put(const std::string& name, const std::string& bytes) {
    dir.write(name, bytes);
    return dir.file(name);
  }

  TempDir dir;
};

// Each colour channel of `actual` within `tolerance` of `expected` (alpha ignored).
::testing::AssertionResult rgbNear(uint32_t actual, uint32_t expected, int tolerance = 2);
