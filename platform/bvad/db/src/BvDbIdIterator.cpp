// Walking a list of object ids.
#include <bvad/BvDbIdIterator.h>

BvDbIdIterator::BvDbIdIterator(std::vector<BvDbObjectId> ids, bool atBeginning, bool skipErased)
    : ids_(std::move(ids)), skipErased_(skipErased) {
  start(atBeginning);
}

void BvDbIdIterator::start(bool atBeginning) {
  index_ = atBeginning ? 0 : static_cast<std::ptrdiff_t>(ids_.size()) - 1;
  skip(atBeginning);
}

bool BvDbIdIterator::done() const {
  return index_ < 0 || index_ >= static_cast<std::ptrdiff_t>(ids_.size());
}

void BvDbIdIterator::step(bool forward) {
  if (done())
    return;
  index_ += forward ? 1 : -1;
  skip(forward);
}

void BvDbIdIterator::skip(bool forward) {
  while (skipErased_ && !done() && currentId().isErased())
    index_ += forward ? 1 : -1;
}

BvDbObjectId BvDbIdIterator::currentId() const {
  return done() ? BvDbObjectId() : ids_[static_cast<std::size_t>(index_)];
}
