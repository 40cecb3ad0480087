/*
 * Completes a menu in place, in one pass over its nodes. Each node gets its place in the tree from
 * the nodes before it, then its blank flags, then the published record and size of each package it
 * lists. Parents must stand before their children, since a child's depth is read from a parent
 * that is already placed. A failure leaves the nodes before it changed.
 */
#include "samples/generator/sample_menu.h"

#include <algorithm>

namespace quorva::samples {
namespace {

using shell::NativeNodeInfo;

void Default(std::string& field, std::string_view value) {
  if (field.empty()) field = std::string(value);
}

void CompletePackage(shell::QELDataset& entry, const Products& products) {
  const auto product = products.find(entry.qelId);
  if (product == products.end()) Fail("the menu names the package \"{}\", which does not exist", entry.qelId);
  for (const shell::VopInfo& wanted : entry.myVopList) {
    // Only the first QEL of the product is searched.
    if (!product->second->qelList.front().FindObject(wanted.vopName)) {
      Fail("the package \"{}\" has no object \"{}\"", entry.qelId, wanted.vopName);
    }
  }
  Default(entry.qelName, product->second->name);
  Default(entry.qelTag, "Main QEL");
  entry.pdInfo = {entry.qelId, product->second};
}

void Place(NativeNodeInfo& node, std::span<const NativeNodeInfo> earlier) {
  const auto parent = std::ranges::find(earlier, node.parentId, &NativeNodeInfo::id);
  const bool isMain = node.parentId.empty();
  if (!isMain && parent == earlier.end()) Fail("the parent of the node \"{}\" does not stand before it", node.id);
  // A content's item, such as a frame sticker, stands in the host's tree as a sub node, at that depth whatever its
  // parent's.
  if (node.depth != NativeNodeInfo::kSubNodeDepth) node.depth = isMain ? 1 : parent->depth + 1;
  // Counts the siblings already placed: a node after two others with its `parentId` gets 3.
  node.order = 1 + static_cast<int>(std::ranges::count(earlier, node.parentId, &NativeNodeInfo::parentId));
  // Filled only when absent, so a given value stays.
  if (!node.isOverlap) node.isOverlap.emplace(isMain ? "N" : "Y");
}

}  // namespace

void CompleteMenu(shell::NativeNodeInfoDataset& menu, const Products& products) {
  constexpr double kBytesPerMegabyte = 1e6;
  for (NativeNodeInfo& node : menu.NodeDataset) {
    Place(node, {menu.NodeDataset.data(), &node});
    for (std::string* const flag : {&node.isChildDownload, &node.isDefault, &node.isLoadDefault}) Default(*flag, "N");
    Default(node.camMode, "b");
    for (shell::QELDataset& entry : node.qelList) {
      CompletePackage(entry, products);
      // Adds to what the node already holds: 2,500,000 bytes add 2.5, and a second run would count
      // them again.
      node.updateSize += entry.pdInfo->info->fileSize / kBytesPerMegabyte;
    }
  }
}

}  // namespace quorva::samples
