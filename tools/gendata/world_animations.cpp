#include "world.h"

namespace {

constexpr AnimKind S = AnimKind::Strip;
constexpr AnimKind F = AnimKind::Numbered;

// location, kind, slot, x, y, Frames, FrameTime, Alpha, LightBlend, Pause, Scale
constexpr AnimationRow kAnimationRows[] = {
    {0, S, 0, 560, 120, 60, 60, 1.0f, 1, 0, 1.0f},
    {18, S, 0, 300, 100, 60, 60, 0.5f, 1, 0, 1.0f},
    // Location 2 is a hidden-object location: its animations lie over objects
    // to find, so they are half see-through.
    {2, S, 2, 300, 300, 58, 50, 0.5f, 0, 0, 1.0f},
    {2, S, 3, 900, 250, 60, 50, 0.5f, 0, 1000, 1.0f},
    {4, S, 4, 200, 60, 10, 100, 1.0f, 0, 0, 1.0f},
    {4, S, 5, 1000, 100, 44, 60, 1.0f, 0, 2000, 1.0f},
    {4, F, 0, 700, 150, 75, 40, 1.0f, 0, 0, 1.0f},
    {9, F, 2, 600, 420, 30, 80, 1.0f, 0, 1500, 1.0f},
    {9, S, 8, 200, 100, 32, 70, 1.0f, 1, 0, 1.0f},
    {10, F, 4, 800, 380, 30, 80, 1.0f, 0, 0, 1.0f},
    {10, F, 5, 200, 250, 18, 100, 1.0f, 0, 0, 1.0f},
    {11, S, 8, 600, 120, 32, 70, 1.0f, 1, 0, 1.0f},
    {35, S, 8, 600, 120, 32, 70, 1.0f, 1, 0, 1.0f},
    {43, S, 8, 300, 150, 32, 70, 1.0f, 1, 0, 2.0f},
    {17, F, 7, 200, 150, 28, 80, 1.0f, 0, 0, 1.0f},
    {57, S, 7, 400, 200, 35, 50, 1.0f, 1, 0, 1.0f},
    {58, S, 7, 300, 200, 35, 50, 1.0f, 1, 0, 1.0f},
    {70, S, 7, 750, 150, 35, 50, 1.0f, 1, 0, 1.0f},
    {84, F, 11, 540, 250, 59, 60, 1.0f, 0, 0, 1.0f},
    {12, S, 1, 900, 450, 9, 100, 1.0f, 1, 500, 1.0f},
};

}  // namespace

std::span<const AnimationRow> world_animations() { return kAnimationRows; }
