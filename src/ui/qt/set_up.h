#pragma once

namespace ondivar::view {

// The view's whole set-up, once a process, after the application is made and
// before any window (set_up.cpp lists its steps in the order they run). The
// tutor's main, the screen tour, the benchmarks and the view tests call it.
void setUp();

}  // namespace ondivar::view
