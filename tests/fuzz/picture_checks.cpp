/*
 * Runs a loaded picture through the graphics calls. Its size and frame count are checked against
 * bounds, and up to eight frames are locked and read inside and just outside. Each frame is tested
 * against itself shifted by half its width, and the last frame is drawn and flipped.
 */
#include "picture_checks.h"

#include "fuzz_support.h"
#include "platform/gfx.h"

void fuzz_use_picture(const Image& image) {
  if (!image) return;
  const int w = gfx_image_width(image), h = gfx_image_height(image), frames = gfx_image_frames(image);
  fuzz_check(w >= 1 && h >= 1 && w <= kMaxImageSide && h <= kMaxImageSide && frames >= 1, "picture size in range");
  // At most eight frames are visited, however many the picture has.
  for (int frame = 0; frame < frames && frame < 8; ++frame) {
    const Pixmap pixmap = gfx_lock_image(image, frame, 1, 0);
    fuzz_check(pixmap != nullptr, "every frame can be read");
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, h - 1}, {w / 2, h / 3}, {w - 1, 0}})
      (void)gfx_pixmap_read_pixel(pixmap, x, y);
    fuzz_check(gfx_pixmap_read_pixel(pixmap, -1, 0) == 0 && gfx_pixmap_read_pixel(pixmap, w, h) == 0,
               "pixels outside read 0");
    (void)gfx_images_collide(image, 0, 0, frame, image, static_cast<float>(w / 2), 0, 0);
  }
  gfx_draw_image(image, 10, 10, frames - 1);
  gfx_flip(0);
}
