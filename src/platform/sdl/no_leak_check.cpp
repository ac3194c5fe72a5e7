// Compiled into every sanitized program that opens a host. Mesa's GL drivers keep allocations past exit,
// from libraries they have already unloaded, so the leak report cannot tell theirs from ours there; the
// programs without a host keep the leak check.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
