#pragma once
#include "archive/zip_stream.h"

// Fills the table with the callbacks reading needs (the write entry stays
// unset) over `archiveStream`.
void zip_fill_read_functions(TZLibFileFuncDef& def, TStream* archiveStream);
