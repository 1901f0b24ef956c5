#pragma once
// TMap: an ordered map from text keys to objects. In a document it is a
// balanced tree of TMapNode objects under its field "root"; every missing
// child is the one end node all maps share, which the document names once
// (the "nil" attribute of its first TMap) and refers to after that.

#include <map>
#include <memory>
#include <string>

#include "persist/persist_class.h"

class TMapNode : public TObject {
public:
  const TClassInfo& classInfo() const override;

  std::string key;
  std::shared_ptr<TObject> value;
  std::shared_ptr<TMapNode> left;
  std::shared_ptr<TMapNode> right;
};

class TMap : public TObject {
public:
  const TClassInfo& classInfo() const override;

  // Enters or replaces the key's object (null is a value like any other).
  void Put(const std::string& key, std::shared_ptr<TObject> value);
  // The key's object; null when the key is absent.
  std::shared_ptr<TObject> Get(const std::string& key) const;
  size_t Count() const { return entries_.size(); }
  const std::map<std::string, std::shared_ptr<TObject>>& entries() const { return entries_; }

  // The end node every map's tree shares.
  static const std::shared_ptr<TMapNode>& endNode();

  // The tree of the entries (the end node for an empty map); built anew on
  // every call.
  std::shared_ptr<TMapNode> tree() const;
  // Replaces the entries with those of a tree, in key order; a node met a
  // second time is skipped, and of equal keys the first in order counts.
  void setTree(const std::shared_ptr<TMapNode>& root);
  // A tree built anew that lives until the next call, for the writer.
  const TMapNode* writtenTree() const;

private:
  std::map<std::string, std::shared_ptr<TObject>> entries_;
  mutable std::shared_ptr<TMapNode> written_;
};

// Registers TMap and TMapNode with the reader (done by every TPersist).
void persist_register_map_classes();
