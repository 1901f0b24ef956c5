#pragma once
// Golden traces: a test writes what the game did as text, one event a line,
// and compares it byte for byte with a fixture kept in tests/fixtures/golden/.
// A line that begins with "== " opens a section (a walkthrough row, a screen,
// an area); a difference is reported with the section it stands in.
//
// After an intended change, `bash tools/rewrite_golden.sh` runs every test
// whose name holds "Golden" with GLIMMER_REWRITE_GOLDEN=1: each comparison
// then writes its fixture instead, and the change shows as the fixture's diff.

#include <gtest/gtest.h>

#include <string>

// The line that opens a section of a trace.
inline constexpr const char* kGoldenSection = "== ";

// Whether the comparisons write their fixtures (GLIMMER_REWRITE_GOLDEN=1).
bool golden_rewrite_mode();

// Compares `produced` with tests/fixtures/golden/<name> (name may hold
// subfolders). On a difference: the fixture's path, the first differing line's
// number, the section it stands in and both lines. In rewrite mode the fixture
// is written (folders made) and the result is success. Must be called from a
// test whose suite or case name holds "Golden", so the rewrite reaches it.
::testing::AssertionResult matches_golden(const std::string& name, const std::string& produced);

// The same comparison against a fixture at `path`, writing it when `rewrite`.
::testing::AssertionResult matches_golden_file(const std::string& path, const std::string& produced, bool rewrite);
