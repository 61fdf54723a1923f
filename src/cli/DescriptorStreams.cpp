/*
 * Stream buffers that call read and write on a descriptor directly, each through its own 64 KiB
 * buffer. Input is refilled once the buffered bytes are used up; output collects until it no
 * longer fits or the stream is flushed. Interrupted calls are retried, and the first lasting errno
 * stays in error_ and stops further reads or writes. Destruction does not flush, so the owner must
 * do that first.
 */
#include "cli/DescriptorStreams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t pieceSize = 64 * 1024;

// A descriptor inherited in non-blocking mode (some shells leave a terminal
// so) says EAGAIN instead of waiting; wait for it here.
bool waitFor(int fd, short events) {
    pollfd polled{fd, events, 0};
    while (::poll(&polled, 1, -1) < 0)
        if (errno != EINTR)
            return false;
    // Also reached on a hangup or error event; the retried read or write then reports it.
    return true;
}

} // namespace

tDescriptorInputBuffer::tDescriptorInputBuffer(int fd) : fd_(fd), buffer_(pieceSize) {}

tDescriptorInputBuffer::int_type tDescriptorInputBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (error_ != 0)
        return traits_type::eof();
    for (;;) {
        const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
        if (count > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
            return traits_type::to_int_type(*gptr());
        }
        // End of file is not remembered, so a later call reads again.
        if (count == 0)
            return traits_type::eof();
        if (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd_, POLLIN)))
            continue;
        // After a failed wait this is the errno of poll.
        error_ = errno;
        return traits_type::eof();
    }
}

tDescriptorOutputBuffer::tDescriptorOutputBuffer(int fd) : fd_(fd), buffer_(pieceSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool tDescriptorOutputBuffer::writeAll(const char* text, std::size_t count) {
    while (count > 0 && error_ == 0) {
        const ssize_t written = ::write(fd_, text, count);
        // A write may be partial: with 60 of 100 bytes taken, the next round sends the last 40.
        if (written >= 0) {
            text += written;
            count -= static_cast<std::size_t>(written);
        } else if (errno != EINTR &&
                   !((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd_, POLLOUT))) {
            error_ = errno;
        }
    }
    return error_ == 0;
}

bool tDescriptorOutputBuffer::writePending() {
    const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Emptied even after a failure, which drops the pending bytes.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

tDescriptorOutputBuffer::int_type tDescriptorOutputBuffer::overflow(int_type c) {
    if (!writePending())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// Large pieces go straight to the descriptor rather than through the buffer.
std::streamsize tDescriptorOutputBuffer::xsputn(const char* text, std::streamsize count) {
    // Without this check, small pieces would still be accepted into the emptied buffer after a
    // failure.
    if (error_ != 0)
        return 0;
    const std::size_t size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(count));
        return count;
    }
    // Pending bytes go first to keep the order.
    if (!writePending() || !writeAll(text, size))
        return 0;
    return count;
}

int tDescriptorOutputBuffer::sync() {
    return writePending() ? 0 : -1;
}
