#pragma once
// Errors of the save writer and reader.

#include <string>

#include "platform/exceptions.h"

class TObject;

// A save document that cannot be written or read as the game's object graph.
class TPersistException : public TRuntimeException {
public:
  explicit TPersistException(std::string error) : TRuntimeException(std::move(error)) {
  }
};

// A ref that already stands for a different object of the same document.
class TPersistCollisionException : public TPersistException {
public:
  TPersistCollisionException(std::string ref, const TObject* obj1, const TObject* obj2)
      : TPersistException("Persist Collision. Matching ref '" + ref + "' for different objects"),
        ref(std::move(ref)), obj1(obj1), obj2(obj2) {}

  static TPersistCollisionException CreateException(std::string ref, const TObject* obj1,
                                                    const TObject* obj2) {
    return TPersistCollisionException(std::move(ref), obj1, obj2);
  }

  std::string ref;
  const TObject* obj1;  // the object being written
  const TObject* obj2;  // the object that already holds the ref
};
