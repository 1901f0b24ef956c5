/*
 * Keeps one process-wide Park-Miller generator that math_set_seed restarts and every random call
 * steps, beside trigonometry in degrees and thin wrappers over <cmath>.
 */
#include "platform/random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {
constexpr int64_t kModulus = std::minstd_rand0::modulus;  // 2^31 - 1
constexpr uint32_t kFallbackState = 1;
std::minstd_rand0 gEngine{kFallbackState};  // Park-Miller: x = 16807 x mod (2^31 - 1)
}  // namespace

void math_set_seed(int32_t seed) {
  // Only the low 31 bits count: seed -1 masks to 2^31 - 1, the modulus itself, and like 0 it
  // becomes state 1, since both are 0 modulo the modulus.
  uint32_t s = static_cast<uint32_t>(seed) & 0x7FFFFFFFu;
  if (s == 0 || s == kModulus) s = kFallbackState;
  gEngine.seed(s);
}

int32_t math_random_step() { return static_cast<int32_t>(gEngine()); }

double math_random_between(double a, double b) {
  const double lo = a < b ? a : b;
  const double hi = a < b ? b : a;
  // The engine gives 1 to 2^31 - 2, so r lies strictly between 0 and 1, and lo and hi are met only
  // through rounding.
  const double r = static_cast<double>(math_random_step()) / static_cast<double>(kModulus);
  return lo + r * (hi - lo);
}

double math_sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double math_cos(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }
double math_atan2(double y, double x) { return std::atan2(y, x) * 180.0 / std::numbers::pi; }
double math_sqrt(double v) { return std::sqrt(v); }
double math_pow(double base, double exponent) { return std::pow(base, exponent); }
double math_abs(double v) { return std::fabs(v); }
