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
// the next pages are drawn while the disk takes the last ones. A job is a document of one
// or more pages, each page going to a file of its own (split from the document). Pages are
// placed in the order they came; after one fails, the later ones are dropped, as a run that
// printed page by page would never have begun them.
class PdfJobFiles {
  public:
    PdfJobFiles() = default;
    // Places the jobs still waiting first.
    ~PdfJobFiles();
    PdfJobFiles(const PdfJobFiles&) = delete;
    PdfJobFiles& operator=(const PdfJobFiles&) = delete;

    // The document `temporary` of the pages for `files`, in order; `titles` holds the title
    // of each page's document as a PDF string (see SplitPdfPages). `drawn`: whether the PDF
    // engine ended the document without an error; one that was not is never placed.
    void Add(TemporaryFile temporary, std::vector<std::string> files,
             std::vector<std::string> titles, bool drawn);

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
        std::vector<std::string> files;
        std::vector<std::string> titles;
        bool drawn;
    };
    // Places the pages of `job` in their files, adding those placed to `placed`; false
    // when one cannot be, with that page's file in `failed` and the reason in `error`.
    static bool PlacePages(const Job& job, std::vector<std::string>& placed, std::string& failed,
                           int& error);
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
