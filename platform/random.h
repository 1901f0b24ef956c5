#pragma once
// Random numbers (Park-Miller minimal standard generator) and maths in degrees.

#include <cstdint>

// Seeds the generator: state = seed & 0x7FFFFFFF; the two fixed points 0 and
// 2^31 - 1 are replaced by a fixed non-zero state, so any seed is usable.
void math_set_seed(int32_t seed);

// A uniform double in [min(a, b), max(a, b)): the bounds may come in either
// order. Callers truncate the double itself, never a float rounding of it.
double math_random_between(double a, double b);

// The generator's raw next state in [1, 2^31 - 2] (one step).
int32_t math_random_step();

double math_sin(double degrees);
double math_cos(double degrees);
double math_atan2(double y, double x);  // result in degrees
double math_sqrt(double v);
double math_pow(double base, double exponent);
double math_abs(double v);
