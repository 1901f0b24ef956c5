// Picture strips: the cell size, first cell, count and flags from the input's
// first bytes, then any picture (PNG checksums made right).
//
// Input: cell width, cell height (two bytes each), first, count, flags
// (a byte each), then the picture.

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "picture_checks.h"
#include "platform/gfx.h"
#include "platform/image.h"

FUZZ_TARGET(strips) {
  fuzz_headless();
  FuzzInput in(data, size);
  const int cellW = in.u16() % 2048 - 2, cellH = in.u16() % 2048 - 2;
  const int first = in.byte() % 40 - 2, count = in.byte() % 40 - 2;
  const int flags = in.byte() % 4;
  gfx_set_auto_center_handle(flags & 1);
  fuzz_put("strip", fuzz_fix_png_crcs(in.rest()));
  const Image image = gfx_load_anim_image("fuzz::strip", cellW, cellH, first, count, flags);
  if (image) fuzz_check(gfx_image_frames(image) == count, "a strip has the frames asked for");
  fuzz_use_picture(image);
  gfx_set_auto_center_handle(0);
  return 0;
}
