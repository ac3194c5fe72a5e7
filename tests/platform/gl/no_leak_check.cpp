// Mesa's GL drivers keep allocations past exit, from libraries they have already unloaded, so the leak
// report cannot tell theirs from ours here; the other test programs keep the leak check.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
