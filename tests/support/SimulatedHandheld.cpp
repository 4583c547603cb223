// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SimulatedHandheld.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Plays the handheld's end of a sync over a loopback connection, on a thread of its own, with
// databases held in memory. Connect starts the thread; Run opens the socket and passes it to
// Serve, which goes through the opening exchange, then unpacks each call, applies a scripted fault
// if one matches and sends the reply that Handle builds. Handle works on `databases` and on a
// single open handle, which calls on a database's contents must quote. FromPdb and ToPdb convert
// between database files and these objects. Numbers travel high byte first.
void Put16(std::string& out, unsigned value) {
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}
// A position past the end reads as 0, so Get16 and Get32 accept short input too: the single byte
// 07 read as 16 bits gives 0x0700.
unsigned Get8(const std::string& s, std::size_t at) {
    return at < s.size() ? static_cast<unsigned char>(s[at]) : 0;
}
unsigned Get16(const std::string& s, std::size_t at) {
    return (Get8(s, at) << 8) | Get8(s, at + 1);
}
std::uint32_t Get32(const std::string& s, std::size_t at) {
    return (std::uint32_t{Get16(s, at)} << 16) | Get16(s, at + 2);
}
// Ends at the first zero byte, or at the end of `s` if there is none. A start past the end gives
// an empty text, where substr would throw.
std::string CString(const std::string& s, std::size_t at) {
    if (at >= s.size()) {
        return {};
    }
    const std::size_t nul = s.find('\0', at);
    return s.substr(at, nul == std::string::npos ? std::string::npos : nul - at);
}

// Civil date arithmetic of its own: days since 1970-01-01.
long long Days(long long y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. For 2000-03-01 the era is 5 and the day within it 0, so the result is 5 *
    // 146097 - 719468 = 11017.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * months + 2) / 5 is the number of days before a month counted from March: 0 for March,
    // 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

long long EpochOffset(const std::string& type, const std::string& creator) {
    // A Tabrix table counts its seconds from 1970-01-01 01:00:00, any other from 1904.
    return type == "Tbx1" && creator == "Tbx1" ? 3600 : Days(1904, 1, 1) * 86400;
}

// Gives the eight bytes of SimDate, or eight zero bytes for 0, which stands for no date. With the
// offset 3600, 946681200 becomes 946684800: day 10957, second 0, so 2000-01-01 00:00:00.
std::string DateFromSeconds(std::uint32_t raw, long long offset, bool isSigned) {
    if (raw == 0) {
        return std::string(8, '\0');
    }
    long long t = (isSigned ? static_cast<long long>(static_cast<std::int32_t>(raw))
                            : static_cast<long long>(raw)) +
                  offset;
    // Rounds down, so that times before 1970 keep a positive time of day: -1 gives day -1 and
    // second 86399, which is 23:59:59.
    long long z = (t >= 0 ? t : t - 86399) / 86400;
    const long long secs = t - z * 86400;
    // Undoes Days. Day 10957 becomes 730425, which is era 4, year 399 of it and day 306 counted
    // from March; that makes `mp` 10, so January, and the year 399 + 1600 + 1 = 2000.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
    return SimDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d),
                   static_cast<int>(secs / 3600), static_cast<int>(secs % 3600 / 60),
                   static_cast<int>(secs % 60));
}

// The reverse of DateFromSeconds. A time before the epoch wraps to a large unsigned value, which
// reading it as signed undoes. A date exactly on the epoch also gives 0 and so reads back as no
// date.
std::uint32_t SecondsFromDate(const std::string& date, long long offset) {
    const unsigned year = Get16(date, 0);
    if (year == 0) {
        return 0;
    }
    const long long t = Days(year, Get8(date, 2), Get8(date, 3)) * 86400 + Get8(date, 4) * 3600 +
                        Get8(date, 5) * 60 + Get8(date, 6) - offset;
    return static_cast<std::uint32_t>(t);
}

// Up to 255 bytes the length takes one byte after the id. Longer data sets the id's top bit and
// has a zero byte and a 16-bit length: 256 bytes under id 0x20 start with A0 00 01 00.
std::string Argument(std::uint8_t id, const std::string& data) {
    std::string out;
    if (data.size() < 256) {
        out += static_cast<char>(id);
        out += static_cast<char>(data.size());
    } else {
        out += static_cast<char>(id | 0x80);
        out += '\0';
        Put16(out, static_cast<unsigned>(data.size()));
    }
    return out + data;
}

// A reply repeats the call's function with the top bit set, so 0x17 is answered by 0x97. An error
// reply drops its arguments and counts 0 of them; otherwise their ids run upwards from 0x20.
std::string Reply(std::uint8_t function, std::uint16_t error,
                  const std::vector<std::string>& arguments = {}) {
    std::string out;
    out += static_cast<char>(function | 0x80);
    out += static_cast<char>(error ? 0 : arguments.size());
    Put16(out, error);
    if (!error) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            out += Argument(static_cast<std::uint8_t>(0x20 + i), arguments[i]);
        }
    }
    return out;
}

// Six bytes go before the payload: type, transaction id and a 32-bit length that leaves these six
// out.
std::string Frame(std::uint8_t type, std::uint8_t txid, const std::string& payload) {
    std::string out;
    out += static_cast<char>(type);
    out += static_cast<char>(txid);
    Put32(out, static_cast<std::uint32_t>(payload.size()));
    return out + payload;
}

bool SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the desktop into a failed call instead of a SIGPIPE that would end the test
        // program.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, char* into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        // A frame can arrive in pieces, so this reads on until `count` bytes are there. A result
        // of 0 means the other side has closed, which counts as failure even after part of the
        // data.
        const ssize_t n = ::recv(fd, into + got, count - got, 0);
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Waits until the desktop closes the connection.
void WaitForClose(int fd) {
    char byte;
    while (::recv(fd, &byte, 1, 0) > 0) {
    }
}

// Returns a connected socket that the caller must close, or -1 with nothing left open.
int ConnectTo(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One database as the list and find replies describe it. The fixed part is 44 bytes, provided type
// and creator have four characters and the dates eight bytes; the name and its zero byte follow,
// padded to an even size. "Test" makes 44 + 5 = 49, so 50.
std::string DbInfoEntry(const SimDatabase& db, std::uint16_t index) {
    std::string entry;
    entry += '\0'; // size, filled in below
    entry += '\x40';
    Put16(entry, db.flags);
    entry += db.type.substr(0, 4);
    entry += db.creator.substr(0, 4);
    Put16(entry, db.version);
    Put32(entry, db.modificationNumber);
    entry += db.created + db.modified + db.backedUp;
    Put16(entry, index);
    entry += db.name;
    entry += '\0';
    if (entry.size() % 2) {
        entry += '\0';
    }
    // Only now is the size known, padding included.
    entry[0] = static_cast<char>(entry.size());
    return entry;
}

} // namespace

// Year in two bytes, then month, day, hour, minute, second and a zero byte: 2027-01-04 03:00:00 is
// 07 EB 01 04 03 00 00 00.
std::string SimDate(int year, int month, int day, int hour, int minute, int second) {
    std::string out;
    Put16(out, static_cast<unsigned>(year));
    for (const int part : {month, day, hour, minute, second, 0}) {
        out += static_cast<char>(part);
    }
    return out;
}

// Expects at least a whole header, since substr throws when its start lies past the end. Type and
// creator are read before the dates because they decide which epoch the seconds count from.
SimDatabase SimDatabase::FromPdb(const std::string& bytes) {
    SimDatabase db;
    db.name = CString(bytes.substr(0, 32), 0);
    db.flags = static_cast<std::uint16_t>(Get16(bytes, 32));
    db.version = static_cast<std::uint16_t>(Get16(bytes, 34));
    db.type = bytes.substr(60, 4);
    db.creator = bytes.substr(64, 4);
    const long long offset = EpochOffset(db.type, db.creator);
    // The 1904 offset is negative, so 3600 can only mean a Tabrix table.
    const bool isSigned = offset == 3600;
    db.created = DateFromSeconds(Get32(bytes, 36), offset, isSigned);
    db.modified = DateFromSeconds(Get32(bytes, 40), offset, isSigned);
    db.backedUp = DateFromSeconds(Get32(bytes, 44), offset, isSigned);
    db.modificationNumber = Get32(bytes, 48);
    const std::uint32_t app = Get32(bytes, 52), sort = Get32(bytes, 56);
    const unsigned count = Get16(bytes, 76);
    const bool resource = db.flags & 1;
    // A resource entry holds type, id and offset (4 + 2 + 4 bytes), a record entry offset,
    // attributes and id (4 + 1 + 3).
    const std::size_t entry = resource ? 10 : 8;
    std::vector<std::uint32_t> starts;
    for (unsigned i = 0; i < count; ++i) {
        starts.push_back(Get32(bytes, 78 + i * entry + (resource ? 6 : 0)));
    }
    // A part ends where the next one starts (the last at the end of the file).
    std::vector<std::uint32_t> sorted = starts;
    for (const std::uint32_t block : {app, sort}) {
        if (block) {
            sorted.push_back(block);
        }
    }
    std::sort(sorted.begin(), sorted.end());
    // Looks for the next start strictly greater than this one, so entries sharing an offset get
    // the same bytes. With starts 90, 100 and 100 in a file of 120 bytes, the first part ends at
    // 100 and both others at 120.
    auto endOf = [&](std::uint32_t start) {
        const auto next = std::upper_bound(sorted.begin(), sorted.end(), start);
        return next == sorted.end() ? static_cast<std::uint32_t>(bytes.size()) : *next;
    };
    if (app) {
        db.appInfo = bytes.substr(app, endOf(app) - app);
    }
    if (sort) {
        db.sortInfo = bytes.substr(sort, endOf(sort) - sort);
    }
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t at = 78 + i * entry;
        const std::string data = bytes.substr(starts[i], endOf(starts[i]) - starts[i]);
        if (resource) {
            db.resources.push_back(
                {bytes.substr(at, 4), static_cast<std::uint16_t>(Get16(bytes, at + 4)), data});
        } else {
            const unsigned attr = Get8(bytes, at + 4);
            SimRecord record;
            // The four bytes are the attributes and a 24-bit id; the mask removes the attributes.
            record.id = Get32(bytes, at + 4) & 0xFFFFFF;
            record.data = data;
            // The low four bits are a category only while neither 0x80 nor 0x20 is set: 0x43 gives
            // attributes 0x40 and category 3. With one of them set, 0x8B gives attributes 0x88 and
            // the category keeps its default.
            if (attr & 0xA0) {
                record.attributes = static_cast<std::uint8_t>(attr & 0xF8);
            } else {
                record.attributes = static_cast<std::uint8_t>(attr & 0xF0);
                record.category = static_cast<std::uint8_t>(attr & 0x0F);
            }
            db.records.push_back(record);
        }
    }
    return db;
}

// Writes header, entry list, two zero bytes, the two blocks and the data, in that order. Type and
// creator must have four characters each, or the fields after them shift.
std::string SimDatabase::ToPdb() const {
    const long long offset = EpochOffset(type, creator);
    const bool resource = flags & 1;
    const std::size_t count = resource ? resources.size() : records.size();
    std::string out = name;
    out.resize(32, '\0');
    Put16(out, flags);
    Put16(out, version);
    Put32(out, SecondsFromDate(created, offset));
    Put32(out, SecondsFromDate(modified, offset));
    Put32(out, SecondsFromDate(backedUp, offset));
    Put32(out, modificationNumber);
    // The first byte after the list and its two-byte gap: 78 + 2 * 8 + 2 = 96 for two records. An
    // empty block gets the offset 0 and takes no room, so `at` ends up where the first record's
    // data start.
    std::uint32_t at = static_cast<std::uint32_t>(78 + count * (resource ? 10 : 8) + 2);
    Put32(out, appInfo.empty() ? 0 : at);
    at += static_cast<std::uint32_t>(appInfo.size());
    Put32(out, sortInfo.empty() ? 0 : at);
    at += static_cast<std::uint32_t>(sortInfo.size());
    out += type + creator;
    std::uint32_t seed = 0;
    for (const SimRecord& record : records) {
        // The header carries the highest record id in use.
        seed = std::max(seed, record.id);
    }
    Put32(out, seed);
    Put32(out, 0);
    Put16(out, static_cast<unsigned>(count));
    std::string data;
    if (resource) {
        for (const SimResource& r : resources) {
            out += r.type;
            Put16(out, r.id);
            Put32(out, at + static_cast<std::uint32_t>(data.size()));
            data += r.data;
        }
    } else {
        for (const SimRecord& r : records) {
            // `data` holds what the earlier records contributed, so its size is this record's
            // distance from `at`.
            Put32(out, at + static_cast<std::uint32_t>(data.size()));
            const unsigned attr =
                r.attributes & 0xA0 ? (r.attributes & 0xF8) : ((r.attributes & 0xF0) | r.category);
            out += static_cast<char>(attr);
            out += static_cast<char>((r.id >> 16) & 0xFF);
            Put16(out, r.id & 0xFFFF);
            data += r.data;
        }
    }
    return out + std::string(2, '\0') + appInfo + sortInfo + data;
}

// A std::thread destroyed while still joinable ends the program, so the destructor waits for the
// conversation to finish.
SimulatedHandheld::~SimulatedHandheld() {
    Join();
}

// The pointer leads into `databases` and must not be kept across adding or deleting one. Null when
// no name matches exactly.
SimDatabase* SimulatedHandheld::Find(const std::string& name) {
    for (SimDatabase& db : databases) {
        if (db.name == name) {
            return &db;
        }
    }
    return nullptr;
}

// `port_` is set before the thread starts, because the second-connection fault reads it there.
// Join must come before another Connect: assigning to a joinable std::thread ends the program.
void SimulatedHandheld::Connect(std::uint16_t port) {
    port_ = port;
    thread_ = std::thread([this, port] { Run(port); });
}

// Once this returns, the thread no longer touches `calls`, `databases` or the other results. It
// can be called again, or without any Connect.
void SimulatedHandheld::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SimulatedHandheld::Run(std::uint16_t port) {
    const int fd = ConnectTo(port);
    if (fd < 0) {
        return;
    }
    // The clock counts this thread's processor time only, so waiting for the desktop adds
    // practically nothing to `cpuSeconds`.
    timespec start{}, end{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    Serve(fd);
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    cpuSeconds = static_cast<double>(end.tv_sec - start.tv_sec) +
                 static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
    // Notes whether the desktop left a database open when the conversation ended, however it
    // ended.
    openAtEnd = openHandle_ != 0;
    ::close(fd);
}

// Returns true only after EndOfSync has been answered and the desktop has closed; every scripted
// break and lost connection gives false.
bool SimulatedHandheld::Serve(int fd) {
    // Counts the calls of each function and returns the fault set for this occurrence, 1 being the
    // first. Because looking also counts, it must run exactly once per call. The first match in
    // `faults` wins.
    auto fault = [&](std::uint8_t function) -> const SimFault* {
        const int count = ++seen_[function];
        for (const SimFault& f : faults) {
            if (f.function == function && f.occurrence == count) {
                return &f;
            }
        }
        return nullptr;
    };
    // The opening exchange: packets 1, 3 and 5 are the handheld's.
    const std::string first("\x90\x01\x00\x00\x00\x00\x00\x00\x00\x20\x00\x00\x00\x08"
                            "\x02\x00\x00\x00\x00\x00\x00\x00",
                            22);
    // With `headerlessFirstPacket` the opening packet goes out bare, without the six bytes Frame
    // would add.
    if (!SendAll(fd, headerlessFirstPacket ? first : Frame(1, 0xFF, first))) {
        return false;
    }
    // This fault needs no matching call: its presence in the list closes the connection right
    // after the first packet.
    for (const SimFault& f : faults) {
        if (f.kind == SimFault::Kind::CloseInRitual) {
            return false;
        }
    }
    std::uint8_t txid = 0;
    // Reads one frame and keeps its transaction id for the answer. Frames of type 2 are counted as
    // tickles and skipped, so callers see only real payloads; false means the connection ended.
    auto receive = [&](std::string& payload) {
        for (;;) {
            char header[6];
            if (!ReadAll(fd, header, 6)) {
                return false;
            }
            const std::string h(header, 6);
            txid = static_cast<std::uint8_t>(h[1]);
            payload.assign(Get32(h, 2), '\0');
            if (!payload.empty() && !ReadAll(fd, payload.data(), payload.size())) {
                return false;
            }
            if (h[0] == 2) {
                ++tickles;
                continue;
            }
            return true;
        }
    };
    std::string payload;
    if (!receive(payload) || Get8(payload, 0) != 0x12) {
        return false;
    }
    std::string third("\x92\x01\x00\x00\x00\x00\x00\x00\x00\x20\x00\x00\x00\x24", 14);
    third += std::string("\xff\xff\xff\xff\x00\x3c\x00\x3c\x40\x00\x00\x00\x02\x00\x00\x00"
                         "\xc0\xa8\x02\x04\xd1\xef\x00\x00",
                         24) +
             std::string(12, '\0');
    // The short-circuit keeps the order: the third packet must be sent before the desktop's 0x13
    // can be awaited.
    if (!SendAll(fd, Frame(1, txid, third)) || !receive(payload) || Get8(payload, 0) != 0x13) {
        return false;
    }
    if (!SendAll(fd, Frame(1, txid, std::string("\x93\x00\x00\x00\x00\x00\x00\x00", 8)))) {
        return false;
    }
    for (;;) {
        if (!receive(payload) || payload.size() < 2) {
            return false;
        }
        const auto function = static_cast<std::uint8_t>(payload[0]);
        // Recorded before any fault is applied, so calls that are made to fail are listed too.
        calls.push_back(function);
        // The arguments, in any wrapper.
        std::vector<std::string> arguments;
        std::uint8_t argumentId = 0x20;
        std::size_t at = 2;
        for (unsigned i = 0; i < Get8(payload, 1) && at < payload.size(); ++i) {
            // The top bits of the wrapper choose the length's form: 0x80 a 16-bit length after two
            // bytes, 0x40 a 32-bit one, neither a single byte. 20 03 and three data bytes give
            // length 3 and header 2, so the next argument starts 5 bytes on.
            const unsigned wrapper = Get8(payload, at);
            std::size_t length = 0, header = 2;
            if (wrapper & 0x80) {
                length = Get16(payload, at + 2);
                header = 4;
            } else if (wrapper & 0x40) {
                length = Get32(payload, at + 2);
                header = 6;
            } else {
                length = Get8(payload, at + 1);
            }
            if (i == 0) {
                // Only the first argument's id is kept; Handle uses it to tell variants of a call
                // apart.
                argumentId = static_cast<std::uint8_t>(wrapper & 0x3F);
            }
            arguments.push_back(payload.substr(at + header, length));
            at += header + length;
        }
        const SimFault* f = fault(function);
        const SimFault::Kind kind = f ? f->kind : SimFault::Kind::None;
        // A call that fails does nothing on the handheld.
        const bool fails = kind == SimFault::Kind::Close || kind == SimFault::Kind::Error ||
                           kind == SimFault::Kind::NeverReply;
        // For the remaining faults the call has already taken effect by the time its reply is
        // spoilt, so a database can be changed although the desktop never gets a proper answer.
        std::string reply = fails ? std::string() : Handle(function, arguments, argumentId);
        switch (kind) {
        case SimFault::Kind::Close:
            return false;
        case SimFault::Kind::NeverReply:
        case SimFault::Kind::HalfFrameStays:
            // Half a frame on an open connection leaves the desktop waiting for the rest;
            // NeverReply sends nothing at all. In both cases the desktop has to give up first, and
            // Join waits until it does.
            if (kind == SimFault::Kind::HalfFrameStays) {
                const std::string frame = Frame(1, txid, reply);
                SendAll(fd, frame.substr(0, frame.size() / 2));
            }
            WaitForClose(fd);
            return false;
        case SimFault::Kind::Error:
            reply = Reply(function, f->error);
            break;
        case SimFault::Kind::TruncatedFrame: {
            const std::string frame = Frame(1, txid, reply);
            // Unlike HalfFrameStays, this closes at once. A reply without arguments makes a frame
            // of 10 bytes, of which 5 are sent, so even the frame header is incomplete.
            SendAll(fd, frame.substr(0, std::max<std::size_t>(3, frame.size() / 2)));
            return false;
        }
        case SimFault::Kind::OversizedLength: {
            std::string header;
            header += '\x01';
            header += static_cast<char>(txid);
            // The header announces 2147483647 bytes but only the ordinary reply follows, so a
            // desktop relying on the length would wait for data that never come.
            Put32(header, 0x7FFFFFFF);
            SendAll(fd, header + reply);
            WaitForClose(fd);
            return false;
        }
        case SimFault::Kind::WrongFunction:
            // 0xAF is the reply code of 0x2F, so it does not fit any other call; the rest of the
            // reply stays as it was.
            reply[0] = static_cast<char>(0xAF);
            break;
        case SimFault::Kind::TickleBefore:
            // The real reply still follows, so the desktop has to pass over this empty frame to
            // reach it.
            SendAll(fd, Frame(2, 0xFF, {}));
            break;
        case SimFault::Kind::SecondConnection: {
            // Tries a further connection while the first is in use. The system can complete a
            // connect that the desktop has not accepted, so success here does not yet mean it was
            // let in.
            const int second = ConnectTo(port_);
            if (second < 0) {
                secondConnectionRefused = true;
            } else {
                // Let in only if the desktop ever sends it a byte of the opening exchange.
                pollfd wait{second, POLLIN, 0};
                char byte;
                // Silence for 200 ms and a close without data both count as refused. The pending
                // reply then goes out on the first connection as usual.
                secondConnectionRefused =
                    !(::poll(&wait, 1, 200) > 0 && ::recv(second, &byte, 1, 0) > 0);
                ::close(second);
            }
            break;
        }
        default:
            break;
        }
        if (!SendAll(fd, Frame(1, txid, reply))) {
            return false;
        }
        // The desktop closes after the last reply; waiting for that keeps this end from closing
        // first.
        if (function == 0x2F) {
            WaitForClose(fd);
            return true;
        }
    }
}

// Carries out one call and returns its whole reply. Error 5 answers a lookup that finds nothing, 6
// a call without the right open handle, 8 an attempt to open a second database, 9 a name already
// taken and 2 a call that is not offered.
std::string SimulatedHandheld::Handle(std::uint8_t function,
                                      const std::vector<std::string>& arguments,
                                      std::uint8_t argumentId) {
    const std::string none;
    const std::string& a = arguments.empty() ? none : arguments[0];
    // From version 1.2 on, the system info has a second argument, the list can hold several
    // entries per reply, and FindDB and SetDBInfo are offered.
    const bool dlp12 = dlpMajor > 1 || dlpMinor >= 2;
    SimDatabase* open = nullptr;
    // `open` stays null unless the first argument begins with the current handle, so each case
    // below can test it alone.
    if (openHandle_ != 0 && Get8(a, 0) == static_cast<unsigned>(openHandle_)) {
        open = Find(openName_);
    }
    switch (function) {
    case 0x12: { // ReadSysInfo
        std::string sys;
        Put32(sys, 0x04103000);
        Put32(sys, 0);
        sys += '\0';
        sys += '\x04';
        sys += "palm";
        if (!dlp12) {
            return Reply(function, 0, {sys});
        }
        std::string versions;
        Put16(versions, static_cast<unsigned>(dlpMajor));
        Put16(versions, static_cast<unsigned>(dlpMinor));
        Put16(versions, 3);
        Put16(versions, 0);
        Put32(versions, maxRecordSize);
        return Reply(function, 0, {sys, versions});
    }
    case 0x10: { // ReadUserInfo
        std::string info;
        Put32(info, userId);
        Put32(info, 0);
        Put32(info, 0x1234);
        info += SimDate(2026, 12, 1, 9, 0, 0) + SimDate(2026, 12, 1, 9, 0, 0);
        // The name's length includes its zero byte, so "Ann" counts 4 and no name 0; the
        // password's length is that of its bytes alone.
        info += static_cast<char>(userName.empty() ? 0 : userName.size() + 1);
        info += static_cast<char>(password.size());
        if (!userName.empty()) {
            info += userName + std::string(1, '\0');
        }
        info += password;
        return Reply(function, 0, {info});
    }
    case 0x16: { // ReadDBList
        const unsigned flags = Get8(a, 0);
        const unsigned start = Get16(a, 2);
        if (!(flags & 0x80)) {
            return Reply(function, 5);
        }
        // Several entries per reply need both the 0x20 flag and version 1.2; otherwise the desktop
        // gets them one at a time.
        const std::size_t perReply = (flags & 0x20) && dlp12 ? pageSize : 1;
        std::string list;
        unsigned count = 0, last = 0;
        for (std::size_t i = 0; i < databases.size() && count < perReply; ++i) {
            // `indexGap` leaves holes in the numbering: a gap of 2 gives 0, 3, 6. The desktop must
            // therefore go on from the last index plus one, not from the number of entries
            // received.
            const unsigned index = static_cast<unsigned>(i * (indexGap + 1u));
            if (index < start) {
                continue;
            }
            list += DbInfoEntry(databases[i], static_cast<std::uint16_t>(index));
            last = index;
            ++count;
        }
        if (count == 0) {
            return Reply(function, 5);
        }
        std::string page;
        Put16(page, last);
        // 0x80 asks the desktop to call again. Without gaps it is off at the last entry; with a
        // gap of 2 and three databases the last index is 6, 7 < 9 leaves it on, and the call from
        // 7 ends the list with error 5.
        page += static_cast<char>(last + 1 < databases.size() * (indexGap + 1u) ? 0x80 : 0);
        page += static_cast<char>(count);
        return Reply(function, 0, {page + list});
    }
    case 0x2E: // OpenConduit
    case 0x2A: // AddSyncLogEntry
        if (function == 0x2A) {
            syncLog += CString(a, 0);
        }
        return Reply(function, 0);
    case 0x2F: // EndOfSync
        endOfSync = static_cast<std::uint16_t>(Get16(a, 0));
        return Reply(function, 0);
    case 0x17: { // OpenDB
        if (openHandle_ != 0) {
            return Reply(function, 8);
        }
        const std::string name = CString(a, 2);
        if (!Find(name)) {
            return Reply(function, 5);
        }
        // Each open takes a new number, so a handle kept from a closed database does not match the
        // next one.
        openHandle_ = nextHandle_++;
        openName_ = name;
        // The id index describes the open database only and must not survive a change of database.
        recordIds_.clear();
        return Reply(function, 0, {std::string(1, static_cast<char>(openHandle_))});
    }
    case 0x18: { // CreateDB
        const std::string name = CString(a, 14);
        if (Find(name)) {
            return Reply(function, 9);
        }
        if (openHandle_ != 0) {
            return Reply(function, 8);
        }
        SimDatabase db;
        db.creator = a.substr(0, 4);
        db.type = a.substr(4, 4);
        db.flags = static_cast<std::uint16_t>(Get16(a, 10));
        db.version = static_cast<std::uint16_t>(Get16(a, 12));
        db.name = name;
        db.created = db.modified = SimDate(2027, 1, 4, 3, 0, 0); // the handheld's "now"
        db.modificationNumber = 1;
        databases.push_back(db);
        // A new database is left open, as if OpenDB had followed; that is why an open handle is
        // refused above.
        openHandle_ = nextHandle_++;
        openName_ = name;
        recordIds_.clear();
        return Reply(function, 0, {std::string(1, static_cast<char>(openHandle_))});
    }
    case 0x19: // CloseDB
        if (!open) {
            return Reply(function, 6);
        }
        openHandle_ = 0;
        return Reply(function, 0);
    case 0x1A: { // DeleteDB
        const std::string name = CString(a, 2);
        const auto it = std::find_if(databases.begin(), databases.end(),
                                     [&](const SimDatabase& db) { return db.name == name; });
        if (it == databases.end()) {
            return Reply(function, 5);
        }
        databases.erase(it);
        return Reply(function, 0);
    }
    case 0x39: { // FindDB by handle
        if (!dlp12) {
            return Reply(function, 2);
        }
        // Here the handle is the argument's second byte, not its first, so `open` cannot be used
        // and the handle is compared directly.
        if (argumentId != 0x21 || Get8(a, 1) != static_cast<unsigned>(openHandle_)) {
            return Reply(function, 5);
        }
        SimDatabase* db = Find(openName_);
        std::string found;
        found += '\0';
        found += '\0';
        Put32(found, 0x1000);
        Put32(found, 1);
        found += DbInfoEntry(*db, 0xFFFF);
        std::string sizes;
        // Bit 0 of the flags marks a resource database and decides which of the two lists is
        // counted.
        Put32(sizes, static_cast<std::uint32_t>((db->flags & 1) ? db->resources.size()
                                                                : db->records.size()));
        sizes += std::string(20, '\0');
        return Reply(function, 0, {found, sizes});
    }
    case 0x2B: { // ReadOpenDBInfo
        if (!open) {
            return Reply(function, 6);
        }
        std::string count;
        Put16(count, static_cast<unsigned>((open->flags & 1) ? open->resources.size()
                                                             : open->records.size()));
        return Reply(function, 0, {count});
    }
    case 0x1B:   // ReadAppBlock
    case 0x1D: { // ReadSortBlock
        if (!open) {
            return Reply(function, 6);
        }
        const std::string& block = function == 0x1B ? open->appInfo : open->sortInfo;
        // An empty block counts as absent.
        if (block.empty()) {
            return Reply(function, 5);
        }
        const unsigned offset = Get16(a, 2), count = Get16(a, 4);
        std::string out;
        Put16(out, static_cast<unsigned>(block.size()));
        // The whole block's size goes first, so the desktop can fetch it in parts: offset 400 and
        // count 100 in a block of 426 bytes return 426 and the last 26 bytes. The limit on the
        // offset keeps substr from throwing past the end.
        out += block.substr(std::min<std::size_t>(offset, block.size()), count);
        return Reply(function, 0, {out});
    }
    // The length is at byte 2 and the data start at byte 4; they replace the whole block, and a
    // length of 0 removes it.
    case 0x1C:   // WriteAppBlock
    case 0x1E: { // WriteSortBlock
        if (!open) {
            return Reply(function, 6);
        }
        (function == 0x1C ? open->appInfo : open->sortInfo) = a.substr(4, Get16(a, 2));
        return Reply(function, 0);
    }
    case 0x20: { // ReadRecord by index
        // Reading by index is recognised by the argument id 0x21; another id gives error 4,
        // provided a database is open.
        if (!open || argumentId != 0x21) {
            return Reply(function, open ? 4 : 6);
        }
        const unsigned index = Get16(a, 2), offset = Get16(a, 4), count = Get16(a, 6);
        if (index >= open->records.size()) {
            return Reply(function, 5);
        }
        const SimRecord& r = open->records[index];
        std::string out;
        Put32(out, r.id);
        Put16(out, index);
        // The full size, even when only a part of the data follows.
        Put16(out, static_cast<unsigned>(r.data.size()));
        out += static_cast<char>(r.attributes);
        out += static_cast<char>(r.category);
        out += r.data.substr(std::min<std::size_t>(offset, r.data.size()), count);
        return Reply(function, 0, {out});
    }
    case 0x23: { // ReadResource by index
        if (!open) {
            return Reply(function, 6);
        }
        const unsigned index = Get16(a, 2), offset = Get16(a, 4), count = Get16(a, 6);
        if (index >= open->resources.size()) {
            return Reply(function, 5);
        }
        const SimResource& r = open->resources[index];
        std::string out = r.type;
        Put16(out, r.id);
        Put16(out, index);
        Put16(out, static_cast<unsigned>(r.data.size()));
        out += r.data.substr(std::min<std::size_t>(offset, r.data.size()), count);
        return Reply(function, 0, {out});
    }
    case 0x21: { // WriteRecord
        if (!open) {
            return Reply(function, 6);
        }
        SimRecord r;
        r.id = Get32(a, 2);
        r.attributes = static_cast<std::uint8_t>(Get8(a, 6) & ~0x20); // busy is not stored
        r.category = static_cast<std::uint8_t>(Get8(a, 7));
        r.data = a.substr(8);
        // Id 0 asks the handheld to choose one. It comes from the record count, so the first
        // record of an empty database gets 0x4A7001; the reply tells the desktop which id was
        // used.
        if (r.id == 0) {
            r.id = 0x4A7000 + static_cast<std::uint32_t>(open->records.size()) + 1;
        }
        // A repeated id replaces its record; the index of ids keeps a long install linear.
        if (recordIds_.size() != open->records.size()) {
            // Needed on the first write to a database that already has records, as opening cleared
            // the index. Only sizes are compared, so code that changes ids in place must clear
            // `recordIds_` itself.
            recordIds_.clear();
            for (std::size_t i = 0; i < open->records.size(); ++i) {
                recordIds_[open->records[i].id] = i;
            }
        }
        if (const auto same = recordIds_.find(r.id); same != recordIds_.end()) {
            // The record keeps its place, so the order and the indices of the others do not
            // change.
            open->records[same->second] = r;
        } else {
            recordIds_[r.id] = open->records.size();
            open->records.push_back(r);
        }
        std::string id;
        Put32(id, r.id);
        return Reply(function, 0, {id});
    }
    case 0x24: { // WriteResource
        if (!open) {
            return Reply(function, 6);
        }
        // Always appends, even if the type and id are already there, unlike WriteRecord.
        open->resources.push_back(
            {a.substr(2, 4), static_cast<std::uint16_t>(Get16(a, 6)), a.substr(10, Get16(a, 8))});
        return Reply(function, 0);
    }
    case 0x3A: { // SetDBInfo
        if (!dlp12) {
            return Reply(function, 2);
        }
        if (!open) {
            return Reply(function, 6);
        }
        // Clears the bits of the first mask, then sets those of the second, so a bit in both ends
        // up set: flags 0x0009 with masks 0x0001 and 0x0040 become 0x0048.
        open->flags = static_cast<std::uint16_t>((open->flags & ~Get16(a, 2)) | Get16(a, 4));
        // 0xFFFF leaves the version as it is.
        if (Get16(a, 6) != 0xFFFF) {
            open->version = static_cast<std::uint16_t>(Get16(a, 6));
        }
        for (int i = 0; i < 3; ++i) {
            const std::string date = a.substr(8 + 8 * static_cast<std::size_t>(i), 8);
            // A year of 0 leaves that date unchanged; the three stand in the order created,
            // modified, backed up.
            if (Get16(date, 0) != 0) {
                (i == 0 ? open->created : i == 1 ? open->modified : open->backedUp) = date;
            }
        }
        return Reply(function, 0);
    }
    default:
        return Reply(function, 2);
    }
}
