// Opening database objects by id: the open functions, the scoped pointer and the open count.
#pragma once

#include <bvad/BvDb.h>
#include <bvad/BvDbObject.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>

#include <cstddef>
#include <ostream>
#include <utility>

// Opens the object of id. Rules: many readers, or one writer when nobody has it open; notify
// opens are always granted. An erased object opens only with openErased. An entity on a locked
// layer does not open for write (eOnLockedLayer). On failure object is null.
[[nodiscard]] Bvad::ErrorStatus bvdbOpenObject(BvDbObject*& object, BvDbObjectId id,
                                               BvDb::OpenMode mode, bool openErased = false);

// The same, and the object must be a kind of T (else eNotThatKindOfClass and nothing stays open).
template <typename T>
[[nodiscard]] Bvad::ErrorStatus bvdbOpenObject(T*& object, BvDbObjectId id, BvDb::OpenMode mode,
                                               bool openErased = false) {
  object = nullptr;
  BvDbObject* opened = nullptr;
  if (const Bvad::ErrorStatus status = bvdbOpenObject(opened, id, mode, openErased);
      status != Bvad::eOk)
    return status;
  if (!opened->isKindOf(T::desc())) {
    opened->close();
    return Bvad::eNotThatKindOfClass;
  }
  object = static_cast<T*>(opened);
  return Bvad::eOk;
}

// The number of opens not yet closed, over all databases of the process.
std::size_t bvdbOpenObjectCount();
// One line per object left open: handle, class, open modes.
void bvdbReportOpenObjects(std::ostream& out);

// Opens an object as T for the life of the pointer and closes it on every path. Move-only.
template <typename T>
class BvDbObjectPointer {
public:
  BvDbObjectPointer() = default;
  BvDbObjectPointer(BvDbObjectId id, BvDb::OpenMode mode, bool openErased = false) {
    open(id, mode, openErased);
  }
  ~BvDbObjectPointer() { close(); }

  BvDbObjectPointer(BvDbObjectPointer&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)),
        status_(std::exchange(other.status_, Bvad::eNullObjectPointer)) {}
  BvDbObjectPointer& operator=(BvDbObjectPointer&& other) noexcept {
    if (this != &other) {
      close();
      object_ = std::exchange(other.object_, nullptr);
      status_ = std::exchange(other.status_, Bvad::eNullObjectPointer);
    }
    return *this;
  }
  BvDbObjectPointer(const BvDbObjectPointer&) = delete;
  BvDbObjectPointer& operator=(const BvDbObjectPointer&) = delete;

  // Closes what was open and opens id.
  Bvad::ErrorStatus open(BvDbObjectId id, BvDb::OpenMode mode, bool openErased = false) {
    close();
    status_ = bvdbOpenObject(object_, id, mode, openErased);
    return status_;
  }
  // Closes the object now; the pointer is empty afterwards.
  Bvad::ErrorStatus close() {
    if (object_ == nullptr)
      return Bvad::eOk;
    const Bvad::ErrorStatus status = std::exchange(object_, nullptr)->close();
    status_ = Bvad::eNullObjectPointer;
    return status;
  }
  // Hands the open object to the caller, who closes it; the pointer is empty afterwards.
  [[nodiscard]] T* release() {
    status_ = Bvad::eNullObjectPointer;
    return std::exchange(object_, nullptr);
  }

  // eOk while an object is open, otherwise why not.
  Bvad::ErrorStatus openStatus() const { return status_; }
  bool isOpen() const { return object_ != nullptr; }
  explicit operator bool() const { return isOpen(); }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }

private:
  T* object_ = nullptr;
  Bvad::ErrorStatus status_ = Bvad::eNullObjectPointer;
};
