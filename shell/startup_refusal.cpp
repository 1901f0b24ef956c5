#include "shell/startup_refusal.h"

#include "platform/gfx.h"
#include "platform/message_box.h"
#include "platform/system.h"

namespace {
constexpr int kRefusedStatus = 1;
}  // namespace

void refuseStart(const std::string& text) {
  sys_show_error_box(gAppTitle, text);
  sys_fail(text, kRefusedStatus);
}
