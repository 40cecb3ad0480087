#pragma once

#include "samples/generator/sample_packages.h"
#include "shell/nodes/native_node_info.h"

namespace quorva::samples {

/// Gives each node what a host would know of it: its depth (but a sub node's, which the menu gives) and order, its
/// packages' records and their size, and the usual flags where it names none. Throws for a parent, a package or an
/// object that does not exist.
void CompleteMenu(shell::NativeNodeInfoDataset& menu, const Products& products);

}  // namespace quorva::samples
