// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/hotsync/NetSyncChannel.h"

#include "sync/hotsync/DlpMessages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace tabrix {

namespace {

using Clock = std::chrono::steady_clock;

// The first byte of every header. ReceiveFrame lets just these two types through and turns any
// other into a Protocol error, so a new frame type has to be handled there as well.
constexpr std::uint8_t DataFrame = 0x01;
constexpr std::uint8_t TickleFrame = 0x02;
// Send wraps before it reaches this id, so a tickle cannot be mistaken for one of its data frames.
// ReceiveFrame also hands it out for a first packet without a header, which has no id of its own;
// Handshake then answers with 0xFF.
constexpr std::uint8_t TickleTxid = 0xFF;
// A first packet sent without its header starts with this byte and is this long.
constexpr char HeaderlessFirstByte = '\x90';
// ReceiveFrame has already read 6 of these bytes as a supposed header, which leaves 16 to fetch.
constexpr std::size_t HeaderlessFirstSize = 22;
// What one read takes from the socket at most beyond the frame it reads.
constexpr std::size_t ReceiveChunk = 64 * 1024;
// The waits are cut into slices this long, so that a cancel is seen soon.
constexpr int PollSliceMs = 100;

// The desktop's two packets of the opening exchange. Their fields have no documented
// meaning; these are the bytes every handheld on record accepts.
std::string RitualPacket(std::string_view prefix, std::string_view data) {
    return std::string(prefix) + std::string(data);
}
// The lengths are given to each string_view because the data holds zero bytes, and a plain C
// string would end at the first one. The packet is 14 + 36 = 50 bytes and is built once, on the
// first call.
const std::string& SecondPacket() {
    static const std::string packet = RitualPacket(
        std::string_view("\x12\x01\x00\x00\x00\x00\x00\x00\x00\x20\x00\x00\x00\x24", 14),
        std::string_view("\xff\xff\xff\xff\x3c\x00\x3c\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                         "\xc0\xa8\x01\x21\x04\x27\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                         "\x00\x00\x00\x00",
                         36));
    return packet;
}
const std::string& FourthPacket() {
    static const std::string packet = RitualPacket(
        std::string_view("\x13\x01\x00\x00\x00\x00\x00\x00\x00\x20\x00\x00\x00\x20", 14),
        std::string_view("\xff\xff\xff\xff\x00\x3c\x00\x3c\x00\x00\x00\x00\x00\x00\x00\x01"
                         "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                         32));
    return packet;
}

// The time to hand to poll: 30 s left gives 100, 40 ms left gives 40. A moment already past gives
// 0, since a negative timeout would make poll wait without end.
int MillisecondsLeft(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, PollSliceMs));
}

} // namespace

// lastSent_ starts at the current time, so the first Tickle() counts its interval from the
// connection and not from the clock's zero.
NetSyncChannel::NetSyncChannel(int fd, std::chrono::milliseconds deadline,
                               const std::atomic<bool>* cancel)
    : fd_(fd), deadline_(deadline), cancel_(cancel), lastSent_(Clock::now()) {
    // Requests are small and each waits for its reply; without TCP_NODELAY the kernel could hold a
    // short frame back to join it with later data.
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A read waits a slice at most, so that the deadline and a cancel are looked at; a reply
    // that is on its way costs one call, not a poll and a read.
    const timeval slice{0, PollSliceMs * 1000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
}

NetSyncChannel::~NetSyncChannel() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The first failure is the one kept: what fails afterwards is mostly its consequence and would
// hide the cause. SendFrame and ReceiveFrame refuse to work once an error is set, so it stays for
// the life of the channel; only SendLast lifts it, for one frame.
void NetSyncChannel::Fail(ChannelError error, std::string detail) {
    if (error_ == ChannelError::None) {
        error_ = error;
        detail_ = std::move(detail);
    }
}

// The details passed to Fail must fit these sentences: for Closed and Timeout they are empty or
// begin with a space, for Protocol they are the object of "sent", as in "the handheld sent a frame
// of unknown type 7".
std::string NetSyncChannel::ErrorText() const {
    switch (error_) {
    case ChannelError::None:
        return {};
    case ChannelError::Closed:
        return "the handheld closed the connection" + detail_;
    case ChannelError::Timeout:
        return "the handheld did not answer in time" + detail_;
    case ChannelError::Cancelled:
        return "the sync was cancelled";
    case ChannelError::Protocol:
        return "the handheld sent " + detail_;
    case ChannelError::System:
        return "the connection failed: " + detail_;
    }
    return detail_;
}

// Fills `into` from received_ first and goes to the socket only for what is missing. If a 6-byte
// header and its 20-byte payload arrive together, one recv puts 26 bytes in the buffer, this call
// copies 6, and the next call takes the other 20 without a system call.
bool NetSyncChannel::ReadExact(char* into, std::size_t count, bool frameBegun) {
    const Clock::time_point until = Clock::now() + deadline_;
    std::size_t got = 0;
    for (;;) {
        // What already arrived first: a reply usually comes in one piece with its header.
        const std::size_t take = std::min(count - got, receivedEnd_ - receivedAt_);
        if (take > 0) {
            std::memcpy(into + got, received_.data() + receivedAt_, take);
            receivedAt_ += take;
            got += take;
        }
        if (got == count) {
            return true;
        }
        const bool inside = frameBegun || got > 0;
        // Looked at only after the buffer was used, so a read that received bytes can complete
        // still succeeds after a cancel.
        if (cancel_ && cancel_->load()) {
            Fail(ChannelError::Cancelled, {});
            return false;
        }
        // Everything received was taken. A long rest of a frame goes straight where it
        // belongs; a short one comes with whatever follows it, up to a buffer's worth.
        receivedAt_ = receivedEnd_ = 0;
        // A direct read asks for no more than the missing bytes, so it cannot swallow the start of
        // the next frame. A buffered read may, and that is why its surplus stays in received_ for
        // the next call.
        const bool direct = count - got >= ReceiveChunk;
        if (!direct && received_.size() < ReceiveChunk) {
            received_.resize(ReceiveChunk);
        }
        const ssize_t n = direct ? ::recv(fd_, into + got, count - got, 0)
                                 : ::recv(fd_, received_.data(), received_.size(), 0);
        if (n > 0) {
            // Bytes read directly are already in place and are counted here; buffered ones are
            // counted when the next pass copies them out.
            if (direct) {
                got += static_cast<std::size_t>(n);
            } else {
                receivedEnd_ = static_cast<std::size_t>(n);
            }
            continue;
        }
        if (n == 0) {
            Fail(ChannelError::Closed, inside ? " inside a frame" : "");
            return false;
        }
        if (errno == ECONNRESET) {
            Fail(ChannelError::Closed, "");
            return false;
        }
        // EAGAIN or EWOULDBLOCK means that the receive slice ran out with nothing read, and EINTR
        // that a signal came in between. Neither is a failure: the loop goes round again while the
        // deadline allows.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            Fail(ChannelError::System, std::strerror(errno));
            return false;
        }
        if (Clock::now() >= until) {
            Fail(ChannelError::Timeout, inside ? " (a frame stopped halfway)" : "");
            return false;
        }
    }
}

// send may take only part of the bytes, so the loop goes on from `sent`. MSG_DONTWAIT makes a full
// socket buffer return EAGAIN instead of blocking, and the waiting is left to poll, where it is
// bounded.
bool NetSyncChannel::WriteAll(std::string_view bytes) {
    const Clock::time_point until = Clock::now() + deadline_;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (Clock::now() >= until) {
            Fail(ChannelError::Timeout, " (it took nothing more)");
            return false;
        }
        // No SIGPIPE for a peer that went away: that is an error to report, not an end.
        const ssize_t n =
            ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd wait{fd_, POLLOUT, 0};
                // A poll that times out is no error; the next pass checks the deadline and tries
                // again.
                if (::poll(&wait, 1, MillisecondsLeft(until)) < 0 && errno != EINTR) {
                    Fail(ChannelError::System, std::strerror(errno));
                    return false;
                }
                continue;
            }
            if (errno == EPIPE || errno == ECONNRESET) {
                Fail(ChannelError::Closed, "");
            } else {
                Fail(ChannelError::System, std::strerror(errno));
            }
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    // Set by data frames and tickles alike, and only once the whole frame was handed over. Tickle
    // measures the silence from here.
    lastSent_ = Clock::now();
    return true;
}

// Header and payload are joined so that they go out together: a 50-byte packet becomes a frame of
// 56 bytes, with the type at offset 0, the id at 1 and the length at 2 to 5.
bool NetSyncChannel::SendFrame(std::uint8_t type, std::uint8_t txid, std::string_view payload) {
    if (error_ != ChannelError::None) {
        return false;
    }
    std::string frame;
    frame.reserve(NetSyncHeaderSize + payload.size());
    AppendU8(frame, type);
    AppendU8(frame, txid);
    AppendU32(frame, static_cast<std::uint32_t>(payload.size()));
    frame += payload;
    return WriteAll(frame);
}

// Nothing means that an error is set. A data frame of length 0 is valid and gives an empty string,
// so callers must check for that before they look at the first byte. `txid` is written only when a
// frame is returned.
std::optional<std::string> NetSyncChannel::ReceiveFrame(std::uint8_t* txid, bool allowHeaderless) {
    if (error_ != ChannelError::None) {
        return std::nullopt;
    }
    for (;;) {
        char header[NetSyncHeaderSize];
        if (!ReadExact(header, sizeof header, false)) {
            return std::nullopt;
        }
        // The first byte is enough to tell: 0x90 is neither frame type. The 6 bytes read are then
        // the packet's own beginning and are kept in front of the rest.
        if (allowHeaderless && header[0] == HeaderlessFirstByte) {
            std::string packet(header, sizeof header);
            packet.resize(HeaderlessFirstSize);
            if (!ReadExact(packet.data() + sizeof header, HeaderlessFirstSize - sizeof header,
                           true)) {
                return std::nullopt;
            }
            *txid = TickleTxid;
            return packet;
        }
        const std::string_view view(header, sizeof header);
        const auto type = static_cast<std::uint8_t>(header[0]);
        const std::uint32_t length = U32At(view, 2);
        if (type == TickleFrame) {
            if (length != 0) {
                Fail(ChannelError::Protocol, "a keep-alive frame with a length");
                return std::nullopt;
            }
            continue; // the handheld is alive; the deadline starts again
        }
        if (type != DataFrame) {
            Fail(ChannelError::Protocol, "a frame of unknown type " + std::to_string(type));
            return std::nullopt;
        }
        // Checked before the payload is allocated, as the length field could ask for nearly 4 GiB.
        // Exactly 1048576 bytes still pass.
        if (length > MaxNetSyncPayload) {
            Fail(ChannelError::Protocol,
                 "a frame of " + std::to_string(length) + " bytes, more than allowed");
            return std::nullopt;
        }
        std::string payload(length, '\0');
        if (length > 0 && !ReadExact(payload.data(), length, true)) {
            return std::nullopt;
        }
        *txid = static_cast<std::uint8_t>(header[1]);
        return payload;
    }
}

// Strictly alternating: receive, send, receive, send, receive. It calls SendFrame directly with
// the handheld's id and leaves txid_ at 0, so the first Send after it uses id 1. Of each packet
// received only the first byte is checked: 0x90, 0x92, 0x93.
bool NetSyncChannel::Handshake() {
    std::uint8_t txid = 0;
    const std::optional<std::string> first = ReceiveFrame(&txid, true);
    if (!first) {
        return false;
    }
    if (first->empty() || (*first)[0] != HeaderlessFirstByte) {
        Fail(ChannelError::Protocol, "no HotSync opening");
        return false;
    }
    // The handheld's packets are answered with its own transaction id.
    if (!SendFrame(DataFrame, txid, SecondPacket())) {
        return false;
    }
    const std::optional<std::string> third = ReceiveFrame(&txid, false);
    if (!third) {
        return false;
    }
    // The cast matters: where char is signed, this byte reads as -110 and would never equal 0x92.
    if (third->empty() || static_cast<std::uint8_t>((*third)[0]) != 0x92) {
        Fail(ChannelError::Protocol, "an unknown opening packet");
        return false;
    }
    if (!SendFrame(DataFrame, txid, FourthPacket())) {
        return false;
    }
    const std::optional<std::string> fifth = ReceiveFrame(&txid, false);
    if (!fifth) {
        return false;
    }
    if (fifth->empty() || static_cast<std::uint8_t>((*fifth)[0]) != 0x93) {
        Fail(ChannelError::Protocol, "an unknown opening packet");
        return false;
    }
    return true;
}

// From 0 the id goes to 1, from 253 to 254, and from 254 back to 1, so 0 and the tickles' 0xFF are
// not used.
bool NetSyncChannel::Send(std::string_view payload) {
    txid_ = static_cast<std::uint8_t>(txid_ >= 0xFE ? 1 : txid_ + 1);
    return SendFrame(DataFrame, txid_, payload);
}

// Refuses on a healthy channel, where Send is the way, and after Closed or System, where there is
// no usable connection left.
bool NetSyncChannel::SendLast(std::string_view payload) {
    if (error_ != ChannelError::Cancelled && error_ != ChannelError::Timeout &&
        error_ != ChannelError::Protocol) {
        return false;
    }
    // SendFrame does nothing while an error is set, so it is lifted for this one frame and put
    // back afterwards; Error() goes on naming what ended the sync. WriteAll does not look at the
    // cancel flag, so one that is still set does not stop the frame.
    const ChannelError error = error_;
    error_ = ChannelError::None;
    txid_ = static_cast<std::uint8_t>(txid_ >= 0xFE ? 1 : txid_ + 1);
    // A handheld that has stopped reading should not hold up the end of the sync for the full
    // reply deadline. The shorter deadline stays in force afterwards.
    deadline_ = std::min(deadline_, std::chrono::milliseconds(2000));
    const bool sent = SendFrame(DataFrame, txid_, payload);
    error_ = error;
    return sent;
}

std::optional<std::string> NetSyncChannel::Receive() {
    std::uint8_t txid = 0;
    std::optional<std::string> payload = ReceiveFrame(&txid, false);
    if (payload && txid != txid_) {
        ++mismatchedIds_;
    }
    return payload;
}

// Nothing here runs on a timer: whoever works for long without sending has to call this
// repeatedly. With 5 s since the last frame nothing is sent, and true then says only that the
// channel has no error.
bool NetSyncChannel::Tickle(bool now) {
    if (!now && Clock::now() - lastSent_ < TickleInterval) {
        return error_ == ChannelError::None;
    }
    return SendFrame(TickleFrame, TickleTxid, {});
}

NetSyncListener::~NetSyncListener() {
    Close();
}

// May be called repeatedly; the -1 keeps a second call from closing a descriptor number that has
// since been given to something else.
void NetSyncListener::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool NetSyncListener::Listen(const std::string& address, std::uint16_t port) {
    Close();
    problem_.clear();
    // inet_pton reads numeric addresses only and resolves no names, so "localhost" is translated
    // by hand.
    const std::string host = address == "localhost" ? "127.0.0.1" : address;
    sockaddr_storage storage{};
    socklen_t size = 0;
    int family = AF_INET;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        size = sizeof *v4;
    } else if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        family = AF_INET6;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        size = sizeof *v6;
    } else {
        problem_ = "\"" + address + "\" is not an IP address";
        return false;
    }
    fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        problem_ = std::strerror(errno);
        return false;
    }
    // Lets the port be bound again soon after a sync, while connections of the previous one still
    // linger in TIME_WAIT.
    const int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&storage), size) != 0 || ::listen(fd_, 1) != 0) {
        // The text is composed before Close(), which could overwrite errno.
        problem_ = "cannot listen on " + address + " port " + std::to_string(port) + ": " +
                   std::strerror(errno);
        Close();
        return false;
    }
    // With port 0 the system picks the port, and only the bound socket can tell which one.
    sockaddr_storage bound{};
    socklen_t boundSize = sizeof bound;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &boundSize);
    port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
    return true;
}

// The caller owns the socket returned and must close it or hand it to a NetSyncChannel, which
// does. Without a `limit` only `cancel` or a closed listener ends the wait.
int NetSyncListener::Accept(const std::atomic<bool>* cancel,
                            std::optional<std::chrono::milliseconds> limit) {
    const Clock::time_point until = limit ? Clock::now() + *limit : Clock::time_point::max();
    while (fd_ >= 0) {
        if (cancel && cancel->load()) {
            return -1;
        }
        if (limit && Clock::now() >= until) {
            return -1;
        }
        pollfd wait{fd_, POLLIN, 0};
        if (::poll(&wait, 1, PollSliceMs) <= 0) {
            continue;
        }
        // A failed accept, for instance because the peer has already gone, leads back to waiting.
        // The close-on-exec flag is asked for again because an accepted socket does not inherit it
        // from the listener.
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            return client;
        }
    }
    return -1;
}

bool IsLoopbackAddress(const std::string& address) {
    if (address == "localhost" || address == "::1") {
        return true;
    }
    in_addr v4{};
    return ::inet_pton(AF_INET, address.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// Only splits the text; whether the address is one is found out by Listen. "[::1]:5000" gives
// "::1" and 5000. A bare "::1" has more than one colon, so it is taken whole and keeps the default
// port.
std::optional<ListenAddress> ParseListenAddress(std::string_view text) {
    ListenAddress result;
    std::string_view port;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        result.address = std::string(text.substr(1, close - 1));
        std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return std::nullopt;
            }
            port = rest.substr(1);
            if (port.empty()) {
                return std::nullopt;
            }
        }
    } else if (std::count(text.begin(), text.end(), ':') == 1) {
        const std::size_t colon = text.find(':');
        result.address = std::string(text.substr(0, colon));
        port = text.substr(colon + 1);
        if (port.empty()) {
            return std::nullopt;
        }
    } else {
        result.address = std::string(text);
    }
    if (result.address.empty()) {
        return std::nullopt;
    }
    if (!port.empty()) {
        unsigned value = 0;
        for (const char c : port) {
            // Testing the value before each further digit keeps it from overflowing: it never
            // grows beyond 65535 * 10 + 9.
            if (c < '0' || c > '9' || value > 65535) {
                return std::nullopt;
            }
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        // Catches an excess that came with the last digit: "70000" gets through the loop and is
        // refused here.
        if (value > 65535) {
            return std::nullopt;
        }
        result.port = static_cast<std::uint16_t>(value);
    }
    return result;
}

} // namespace tabrix
