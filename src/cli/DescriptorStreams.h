#pragma once
// Stream buffers over the program's standard input and output descriptors.
// Unlike std::cin and std::cout they keep the errno of a failed read or
// write, so the tool can say why ("No space left on device").

#include <streambuf>
#include <vector>

// Reads a descriptor in large pieces. A failed read ends the input like
// the end of the file would; error() then tells it apart.
class tDescriptorInputBuffer : public std::streambuf {
  public:
    explicit tDescriptorInputBuffer(int fd);

    int error() const { return error_; } // errno of the failed read, 0 if none

  protected:
    int_type underflow() override;

  private:
    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// Writes a descriptor in large pieces. After a failed write every later
// write fails too, so nothing is written out of order.
class tDescriptorOutputBuffer : public std::streambuf {
  public:
    explicit tDescriptorOutputBuffer(int fd);

    int error() const { return error_; } // errno of the failed write, 0 if none

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    bool writeAll(const char* text, std::size_t count);
    bool writePending();

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};
