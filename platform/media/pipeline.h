#pragma once
// Work on several cores inside one platform call: `produce` runs for items
// 0 ... count - 1 in order on the calling thread, `consume(i)` runs once
// `produce(i)` has finished, on another core or on the calling thread once it
// has produced everything. Returns when every item is consumed; an exception
// of `produce` is rethrown then (the items it did not produce are consumed
// as they are). `consume` must not throw.

#include <cstddef>
#include <functional>

void media_pipeline(size_t count, const std::function<void(size_t)>& produce,
                    const std::function<void(size_t)>& consume);
