#pragma once
// One thread in the background that reads and decodes what a set-up is going
// to load while the game thread does other work. It holds the streams while
// it runs (io_streams_background_begin).

#include <functional>

// Runs `job` on the background thread after the jobs given before it. When no
// thread can be started, or the job throws, the job is dropped: the loads then
// do the work. A job keeps what it made only once it has made all of it.
void media_preload(std::function<void()> job);
// Returns once every job given so far has run (the game thread, before a load
// takes what they made).
void media_preload_wait();

// Each kind forgets what its loads keep from one to the next (for
// media_forget_loads in platform/headless.h, while no preload runs).
void image_forget_loads();
void font_forget_loads();
void snd_forget_loads();
