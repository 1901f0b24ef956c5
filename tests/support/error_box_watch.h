#pragma once
// While it lives, each error box asked for records its text and what standard
// error had received by then. Standard error must be captured
// (testing::internal::CaptureStderr) whenever a box is asked for; the capture
// goes on after the box with only what comes later.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"

class ErrorBoxWatch {
public:
  struct Box {
    std::string text;
    std::string errBefore;  // standard error when the box was shown
  };

  ErrorBoxWatch() {
    sys_set_error_box_hook([this](const std::string&, const std::string& text, bool) {
      boxes.push_back({text, testing::internal::GetCapturedStderr()});
      testing::internal::CaptureStderr();
    });
  }
  ~ErrorBoxWatch() { sys_set_error_box_hook(nullptr); }
  ErrorBoxWatch(const ErrorBoxWatch&) = delete;
  ErrorBoxWatch& operator=(const ErrorBoxWatch&) = delete;

  std::vector<Box> boxes;
};
