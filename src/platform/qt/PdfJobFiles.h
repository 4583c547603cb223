// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/File.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tabrix {

// Puts the PDF file a job was written to (`temporary`) in place of `file`, through the safe
// writer: only a file that ends as a PDF ends counts, as the PDF engine reports no write
// error of its own. The temporary is deleted either way. False when `file` was not written,
// with the system's reason in `error` where it is known (0 otherwise).
bool PlacePdfJob(const std::string& temporary, const std::string& file, int& error);

// The PDF jobs of a run, placed in their files one after another on a thread of their own:
// the next page is drawn while the disk takes the last one. Jobs are placed in the order
// they came; after one fails, the later ones are dropped, as a run that printed page by page
// would never have begun them.
class PdfJobFiles {
  public:
    PdfJobFiles() = default;
    // Places the jobs still waiting first.
    ~PdfJobFiles();
    PdfJobFiles(const PdfJobFiles&) = delete;
    PdfJobFiles& operator=(const PdfJobFiles&) = delete;

    // `drawn`: whether the PDF engine ended the job without an error; a job that was not is
    // never placed.
    void Add(TemporaryFile temporary, std::string file, bool drawn);

    struct Done {
        std::vector<std::string> placed;   // in order, since the last Take
        std::optional<std::string> failed; // the file of the job that failed
        int failedError = 0;               // and the system's reason, where it is known
    };
    // The jobs done so far, without waiting for the others.
    Done Take();
    // Waits until every job added is placed or dropped.
    Done TakeAll();

  private:
    struct Job {
        TemporaryFile temporary; // locked until placed
        std::string file;
        bool drawn;
    };
    void Run();
    Done TakeLocked();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    bool busy_ = false; // a job is being placed
    bool stopping_ = false;
    Done done_;
    bool failed_ = false; // since the last TakeAll: the jobs that follow a failure are dropped
    std::thread thread_;
};

} // namespace tabrix
