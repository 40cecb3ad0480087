#include <cstdlib>

/// Leaves a trace in the process that loads this module.
[[maybe_unused]] static const int kLoaded = setenv("QUORVA_TEST_MODULE", "loaded", 1);
