/*
 * Persists TMap, whose entries live in a sorted std::map, as a balanced binary tree of TMapNode
 * objects. writtenTree builds the tree from the sorted entries for the writer, and setTree walks a
 * read tree back into entries. Empty subtrees point at the one shared endNode.
 * persist_register_map_classes registers both classes so the reader can create them by name; the
 * TPersist constructor calls it.
 */
#include "persist/persist_map.h"

#include <set>
#include <vector>

namespace {

using Entry = std::pair<const std::string, std::shared_ptr<TObject>>;

std::shared_ptr<TMapNode> build(const std::vector<const Entry*>& entries, size_t from, size_t to) {
  if (from == to) return TMap::endNode();
  // The middle entry of [from, to) becomes the node. For example, keys a, b, c give b with a on
  // the left and c on the right, and each leaf has endNode on both sides.
  const size_t middle = from + (to - from) / 2;
  auto node = std::make_shared<TMapNode>();
  node->key = entries[middle]->first;
  node->value = entries[middle]->second;
  node->left = build(entries, from, middle);
  node->right = build(entries, middle + 1, to);
  return node;
}

void collect(const std::shared_ptr<TMapNode>& node, std::set<const TMapNode*>& seen,
             std::map<std::string, std::shared_ptr<TObject>>& entries) {
  // The seen set stops a node reached twice, or a cycle, from being walked again. emplace keeps
  // the first value met for a repeated key.
  if (!node || node == TMap::endNode() || !seen.insert(node.get()).second) return;
  collect(node->left, seen, entries);
  entries.emplace(node->key, node->value);
  collect(node->right, seen, entries);
}

TClassInfo makeMapNodeClass() {
  TClassInfo c("TMapNode", [] { return std::make_unique<TMapNode>(); });
  c.addField(persist_string_field("key", &TMapNode::key));
  c.addField(persist_object_field("value", &TMapNode::value));
  c.addField(persist_object_field("left", &TMapNode::left, "TMapNode"));
  c.addField(persist_object_field("right", &TMapNode::right, "TMapNode"));
  return c;
}

TClassInfo makeMapClass() {
  TClassInfo c("TMap", [] { return std::make_unique<TMap>(); });
  TFieldInfo root;
  root.name = "root";
  root.type = &persist_object_type("TMapNode");
  root.getObject = [](const TObject& o) -> const TObject* { return static_cast<const TMap&>(o).writtenTree(); };
  root.setObject = [](TObject& o, std::shared_ptr<TObject> object) {
    std::shared_ptr<TMapNode> node = std::dynamic_pointer_cast<TMapNode>(object);
    if (object && !node) return false;
    // A null root is accepted and leaves the map empty, since collect stops at null.
    static_cast<TMap&>(o).setTree(node);
    return true;
  };
  c.addField(std::move(root));
  return c;
}

const TClassInfo& mapNodeClass() {
  static const TClassInfo info = makeMapNodeClass();
  return info;
}

const TClassInfo& mapClass() {
  static const TClassInfo info = makeMapClass();
  return info;
}

}  // namespace

const TClassInfo& TMapNode::classInfo() const { return mapNodeClass(); }
const TClassInfo& TMap::classInfo() const { return mapClass(); }

void TMap::Put(const std::string& key, std::shared_ptr<TObject> value) { entries_[key] = std::move(value); }

std::shared_ptr<TObject> TMap::Get(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

const std::shared_ptr<TMapNode>& TMap::endNode() {
  static const std::shared_ptr<TMapNode> node = std::make_shared<TMapNode>();
  return node;
}

std::shared_ptr<TMapNode> TMap::tree() const {
  std::vector<const Entry*> entries;
  for (const Entry& entry : entries_) entries.push_back(&entry);
  return build(entries, 0, entries.size());
}

void TMap::setTree(const std::shared_ptr<TMapNode>& root) {
  std::set<const TMapNode*> seen;
  entries_.clear();
  collect(root, seen, entries_);
}

const TMapNode* TMap::writtenTree() const {
  // The tree is kept in written_ so the raw pointer handed to the writer stays valid until the
  // next call rebuilds it.
  written_ = tree();
  return written_.get();
}

void persist_register_map_classes() {
  persist_register_class(mapClass());
  persist_register_class(mapNodeClass());
}
