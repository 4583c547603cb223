// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// NetSync: the framing of a network HotSync over one TCP connection. Each frame is a
// 6-byte header (type, transaction id, u32 payload length) and its payload; the handheld
// may split or join frames as it likes, so exactly the header and then exactly the
// payload are read, each within the deadline. The peer is anyone who connected: lengths are
// capped, a short frame or a closed connection is an error, never a wait.

inline constexpr std::uint16_t NetSyncPort = 14238;
inline constexpr std::size_t NetSyncHeaderSize = 6;
// Far above a 64 KiB record with its wrappers, far below what could hurt.
inline constexpr std::uint32_t MaxNetSyncPayload = 1u << 20;
// How long a reply may take: the handheld waits as long for the desktop's next request.
inline constexpr std::chrono::milliseconds DefaultReplyDeadline{30000};
// While the desktop works on its own for longer than this, it tells the handheld it is
// still there.
inline constexpr std::chrono::milliseconds TickleInterval{7000};

// Why the channel stopped.
enum class ChannelError {
    None,
    Closed,    // the peer closed the connection (also inside a frame)
    Timeout,   // nothing or too little arrived before the deadline
    Cancelled, // the user asked to stop
    Protocol,  // a frame the protocol does not allow (type, length)
    System,    // a socket error
};

class NetSyncChannel {
  public:
    // Takes over the connected socket `fd` (closed by the destructor). `cancel`, when
    // given, is watched during every wait.
    NetSyncChannel(int fd, std::chrono::milliseconds deadline,
                   const std::atomic<bool>* cancel = nullptr);
    ~NetSyncChannel();
    NetSyncChannel(const NetSyncChannel&) = delete;
    NetSyncChannel& operator=(const NetSyncChannel&) = delete;

    // The opening exchange of five packets before any DLP request. The handheld's packets
    // are not interpreted (nobody knows their fields); a first packet without its header
    // (some USB handhelds) is accepted too.
    bool Handshake();

    // Sends one data frame with the next transaction id (1 ... 254, then 1 again).
    bool Send(std::string_view payload);
    // Receives the next data frame, skipping tickles. A frame whose transaction id is not
    // the one sent last is taken all the same (handhelds are known to differ); it is
    // counted in MismatchedIds.
    std::optional<std::string> Receive();
    // Sends one last data frame after a cancel, a timeout or a frame the protocol does not
    // allow: the connection itself still stands, and the handheld reads whole frames. No
    // reply is waited for.
    bool SendLast(std::string_view payload);
    // Sends a tickle when nothing was sent for TickleInterval (or at once with `now`).
    bool Tickle(bool now = false);

    ChannelError Error() const { return error_; }
    // The error in words ("the handheld closed the connection"); empty while all is well.
    std::string ErrorText() const;
    // Whether requests can still be exchanged: the last failure, if any, left the stream
    // between frames (a reply of the wrong call, a DLP error).
    bool InStep() const { return error_ == ChannelError::None; }
    int MismatchedIds() const { return mismatchedIds_; }
    void SetDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }

  private:
    // `frameBegun`: bytes of this frame were read before, so an end here cuts a frame.
    bool ReadExact(char* into, std::size_t count, bool frameBegun);
    bool WriteAll(std::string_view bytes);
    bool SendFrame(std::uint8_t type, std::uint8_t txid, std::string_view payload);
    std::optional<std::string> ReceiveFrame(std::uint8_t* txid, bool allowHeaderless);
    void Fail(ChannelError error, std::string detail);

    int fd_;
    std::chrono::milliseconds deadline_;
    const std::atomic<bool>* cancel_;
    ChannelError error_ = ChannelError::None;
    std::string detail_;
    std::uint8_t txid_ = 0;
    int mismatchedIds_ = 0;
    std::chrono::steady_clock::time_point lastSent_;
    // Bytes received and not taken yet: received_[receivedAt_, receivedEnd_).
    std::vector<char> received_;
    std::size_t receivedAt_ = 0, receivedEnd_ = 0;
};

// A listening socket for one handheld at a time.
class NetSyncListener {
  public:
    NetSyncListener() = default;
    ~NetSyncListener();
    NetSyncListener(const NetSyncListener&) = delete;
    NetSyncListener& operator=(const NetSyncListener&) = delete;

    // Listens on the IPv4 or IPv6 address `address` and `port` (0: any free port). False,
    // with Problem() saying why, when the address is no address or cannot be bound.
    bool Listen(const std::string& address, std::uint16_t port);
    // The port listened on (the chosen one for port 0).
    std::uint16_t Port() const { return port_; }
    const std::string& Problem() const { return problem_; }
    // Waits for one connection until `cancel` is set (checked ten times a second) or, with
    // a `limit`, that long. The connected socket, or -1.
    int Accept(const std::atomic<bool>* cancel,
               std::optional<std::chrono::milliseconds> limit = std::nullopt);
    // Stops listening: while a session runs nobody else is let in.
    void Close();
    bool Listening() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::string problem_;
};

// "127.0.0.1" and "::1" and "localhost": the machine only. Anything else can be reached
// from a network.
bool IsLoopbackAddress(const std::string& address);

// Splits "ADDR[:PORT]" ("[v6]:PORT" for IPv6 with a port). Nothing for a bad port.
struct ListenAddress {
    std::string address;
    std::uint16_t port = NetSyncPort;
};
std::optional<ListenAddress> ParseListenAddress(std::string_view text);

} // namespace tabrix
