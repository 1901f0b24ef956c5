// JPEG pictures, loaded and used.

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "picture_checks.h"
#include "platform/image.h"

// Loads the input as the stream "fuzz::picture" and hands the result to the shared picture checks.
FUZZ_TARGET(jpeg) {
  fuzz_headless();
  fuzz_put("picture", std::string(reinterpret_cast<const char*>(data), size));
  fuzz_use_picture(gfx_load_image("fuzz::picture", -1));
  return 0;
}
