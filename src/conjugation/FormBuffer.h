#pragma once
// The text of one form while the engine puts it together. A form is made
// of a few short pieces (a root, an ending, an auxiliary, a pronoun); they
// are copied into a buffer inside the object, without a call into the
// string library for each, and only a text longer than that buffer (a long
// suffix, a long stored infinitive) moves to the heap.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class tFormBuffer {
  public:
    tFormBuffer() = default;
    // The buffer points into itself: it stays where it was made.
    tFormBuffer(const tFormBuffer&) = delete;
    tFormBuffer& operator=(const tFormBuffer&) = delete;

    std::size_t size() const { return size_; }
    std::string_view view() const { return std::string_view(data_, size_); }
    // The text from position start on: the part a caller appended itself.
    std::string_view viewFrom(std::size_t start) const { return view().substr(start); }
    char& operator[](std::size_t position) { return data_[position]; }
    char& back() { return data_[size_ - 1]; }

    void append(std::string_view piece) {
        if (piece.size() > capacity_ - size_)
            grow(piece.size());
        copyBytes(data_ + size_, piece.data(), piece.size());
        size_ += piece.size();
    }
    void append(char letter) { append(std::string_view(&letter, 1)); }
    // Drops the last letters; count is at most size().
    void dropLast(std::size_t count) { size_ -= count; }

  private:
    static constexpr std::size_t localCapacity = 64;

    // Most pieces are a few letters long: two copies of a fixed size that
    // overlap in the middle cover them without a call to memcpy.
    static void copyBytes(char* to, const char* from, std::size_t count) {
        if (count >= 8 && count <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + count - 8, from + count - 8, 8);
        } else if (count >= 4 && count < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + count - 4, from + count - 4, 4);
        } else if (count > 0 && count < 4) {
            to[0] = from[0];
            to[count / 2] = from[count / 2];
            to[count - 1] = from[count - 1];
        } else if (count > 16) {
            std::memcpy(to, from, count);
        }
    }

    void grow(std::size_t needed) {
        std::size_t capacity = capacity_ * 2;
        if (capacity < size_ + needed)
            capacity = size_ + needed;
        std::unique_ptr<char[]> larger(new char[capacity]);
        std::memcpy(larger.get(), data_, size_);
        heap_ = std::move(larger);
        data_ = heap_.get();
        capacity_ = capacity;
    }

    char local_[localCapacity];
    std::unique_ptr<char[]> heap_;
    char* data_ = local_;
    std::size_t size_ = 0;
    std::size_t capacity_ = localCapacity;
};
