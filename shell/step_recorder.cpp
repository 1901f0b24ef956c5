/*
 * Holds the test step recorder in a function-local static, which is built on first use whatever
 * the order of static initialisation.
 */
#include "shell/step_recorder.h"

namespace {
std::function<void(const std::string&)>& stepRecorder() {
  static std::function<void(const std::string&)> recorder;
  return recorder;
}
}  // namespace

void game_set_step_recorder(std::function<void(const std::string&)> recorder) { stepRecorder() = std::move(recorder); }

void game_record_step(const char* step) {
  // The char pointer becomes a string for the call.
  if (stepRecorder()) stepRecorder()(step);
}

void game_record_step(const std::string& step) {
  if (stepRecorder()) stepRecorder()(step);
}
