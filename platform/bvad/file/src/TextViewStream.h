// An input stream over text held elsewhere, read in place without a copy.
#pragma once

#include <istream>
#include <streambuf>
#include <string_view>

namespace bvdb_file {

class TextViewStream : public std::istream {
public:
  explicit TextViewStream(std::string_view text) : std::istream(&buffer_), buffer_(text) {}

private:
  class Buffer : public std::streambuf {
  public:
    // The stream only reads: the get area never writes through its pointers.
    explicit Buffer(std::string_view text) {
      char* begin = const_cast<char*>(text.data());
      setg(begin, begin, begin + text.size());
    }
  };

  Buffer buffer_;
};

}  // namespace bvdb_file
