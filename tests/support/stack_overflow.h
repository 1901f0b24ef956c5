#pragma once
// A fault the fault handlers must still name: the stack of the calling thread
// overflowed by a recursion that no optimiser can drop.

// Recurses, a frame of 4 KiB each, until the stack overflows; never returns.
void overflow_the_stack();
