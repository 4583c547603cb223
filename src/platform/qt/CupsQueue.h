// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabrix {

// How long the print system may stay silent before it counts as not responding: long enough
// for a busy spooler, short enough that no window waits noticeably for a dead one.
inline constexpr int PrintSystemTimeoutMs = 5000;

enum class PrintSystemState {
    Answers,
    NotRunning,    // nothing listens where it would: only files can be printed
    NotResponding, // something listens but does not answer in time
};

// A question with a short answer gets less time than a job, which carries a file.
inline constexpr int PrintSystemQuestionTimeoutMs = 2000;

// Asks the print system (CUPS, where CUPS_SERVER or the client configuration points) for
// its default printer, waiting at most twice `timeoutMs`.
PrintSystemState AskPrintSystem(int timeoutMs = PrintSystemQuestionTimeoutMs);

// The names of the print queues (printers and classes) of the print system, sorted; nothing
// when it does not answer within twice `timeoutMs`.
std::optional<std::vector<std::string>>
PrintQueueNames(int timeoutMs = PrintSystemQuestionTimeoutMs);

// What to say of a queue the print system does not know: that it does not exist, and the
// queues it has (or that it has none).
std::string NoSuchQueueText(const std::string& queue, const std::vector<std::string>& queues);

// Points this process's print system at nothing, for a program that prints to files only:
// Qt's printer support asks the print system for its printers as a QPrinter is made, with
// no deadline, which a print system that takes calls and never answers turns into minutes.
void LeavePrintSystemAlone();

// Hands jobs to CUPS queues. Each request runs on a thread of its own, so that a print
// system that stops answering holds the caller no longer than twice the timeout.
class CupsQueue {
  public:
    explicit CupsQueue(int timeoutMs = PrintSystemTimeoutMs) : timeoutMs_(timeoutMs) {}

    enum class Outcome {
        Queued,        // the queue took the job
        QueueFull,     // refused for now: the queue holds as many jobs as it may
        Refused,       // refused for good (the queue rejects jobs, no such queue, ...)
        NotResponding, // the print system did not answer in time
    };
    struct Submission {
        Outcome outcome;
        int jobId = 0;
        std::string message; // the print system's reason, for a job not queued
    };
    // Hands the PDF file `path` to the queue `queue` as the job `title` (UTF-8), with CUPS
    // job options (name, value). `whileWaiting` is called now and then until the print
    // system has answered (to keep a window painted).
    Submission Submit(const std::string& queue, const std::string& path, const std::string& title,
                      const std::vector<std::pair<std::string, std::string>>& options,
                      const std::function<void()>& whileWaiting = {});

  private:
    int timeoutMs_;
};

} // namespace tabrix
