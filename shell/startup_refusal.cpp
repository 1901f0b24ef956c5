/*
 * Ends a start-up that cannot go on with an error box under gAppTitle and exit status 1.
 */
#include "shell/startup_refusal.h"

#include "platform/gfx.h"
#include "platform/message_box.h"

namespace {
constexpr int kRefusedStatus = 1;
}  // namespace

void refuseStart(const std::string& text) {
  sys_fail_with_error_box(gAppTitle, text, kRefusedStatus);
}
