// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// A handheld for the tests of the network HotSync: it connects to the desktop as a device's
// Network HotSync does, goes through the opening exchange and serves DLP requests from
// databases it holds in memory, with faults injected on a chosen call. Its parsing and
// building of frames, messages and .pdb files are its own, so that a fault of the desktop's
// code is not mirrored here.

struct SimRecord {
    std::uint32_t id = 0;
    std::uint8_t attributes = 0; // DLP's: 0x80 deleted, 0x40 dirty, 0x10 secret, 0x08 archived
    std::uint8_t category = 0;
    std::string data;
};

struct SimResource {
    std::string type;
    std::uint16_t id = 0;
    std::string data;
};

struct SimDatabase {
    std::string name;
    std::uint16_t flags = 0;
    std::uint16_t version = 0;
    std::uint32_t modificationNumber = 0;
    std::string type = "Tbx1", creator = "Tbx1";
    std::string created = std::string(8, '\0'), modified = std::string(8, '\0'),
                backedUp = std::string(8, '\0'); // DLP dates
    std::string appInfo, sortInfo;
    std::vector<SimRecord> records;
    std::vector<SimResource> resources;

    // A .pdb file as the handheld would hold it (header dates turned into DLP dates).
    static SimDatabase FromPdb(const std::string& bytes);
    // The database as a .pdb file (the unique-id seed is the largest record id).
    std::string ToPdb() const;
};

// A DLP date for the tests.
std::string SimDate(int year, int month, int day, int hour, int minute, int second);

struct SimFault {
    enum class Kind {
        None,
        Close,            // closes the connection in place of the reply
        NeverReply,       // sends nothing more (a reply delayed past any deadline)
        Error,            // replies with `error`
        TruncatedFrame,   // half of the reply's frame, then closes
        HalfFrameStays,   // half of the reply's frame, then stays connected and silent
        OversizedLength,  // a header that announces a payload of 2 GiB
        WrongFunction,    // the reply of another call
        TickleBefore,     // a keep-alive frame before the reply (no fault: to be skipped)
        SecondConnection, // tries a second connection to the desktop before replying
        CloseInRitual,    // closes after the first packet of the opening exchange
    };
    Kind kind = Kind::None;
    std::uint8_t function = 0; // the call it happens on
    int occurrence = 1;        // the n-th such call
    std::uint16_t error = 1;
};

class SimulatedHandheld {
  public:
    ~SimulatedHandheld();

    // Connects to 127.0.0.1:`port` and runs the sync on a thread of its own.
    void Connect(std::uint16_t port);
    // Waits for the session to end.
    void Join();

    // Set before Connect.
    std::vector<SimDatabase> databases;
    std::string userName = "Pat";
    std::uint32_t userId = 4711;
    std::string password = "S3CR3T-PW"; // the bytes ReadUserInfo sends after the name
    int dlpMajor = 1, dlpMinor = 2;     // 1.1: no FindDB, one list entry per reply
    std::size_t pageSize = 20;          // list entries per ReadDBList reply
    std::uint16_t indexGap = 0;         // the indexes of the list are i * (gap + 1)
    std::uint32_t maxRecordSize = 0xFFE1;
    bool headerlessFirstPacket = false;
    std::vector<SimFault> faults;

    // Read after Join.
    std::vector<std::uint8_t> calls;             // the function id of every request
    std::optional<std::uint16_t> endOfSync;      // the termination code, when it came
    std::string syncLog;                         // AddSyncLogEntry texts
    bool openAtEnd = false;                      // a database was left open
    std::optional<bool> secondConnectionRefused; // SecondConnection: whether it was let in
    int tickles = 0;                             // tickles the desktop sent
    double cpuSeconds = 0;                       // the processor time the handheld's thread took

    SimDatabase* Find(const std::string& name);

  private:
    void Run(std::uint16_t port);
    bool Serve(int fd);
    std::string Handle(std::uint8_t function, const std::vector<std::string>& arguments,
                       std::uint8_t argumentId);

    std::thread thread_;
    std::map<std::uint8_t, int> seen_;
    int openHandle_ = 0;
    std::string openName_;
    std::unordered_map<std::uint32_t, std::size_t> recordIds_; // of the open database
    int nextHandle_ = 1;
    std::uint16_t port_ = 0;
};
