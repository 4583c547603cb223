// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CupsQueue.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tabrix {

namespace {

// Where the print system is, as the calling thread finds it: the library keeps its settings
// per thread, and a request runs on a thread of its own.
struct Server {
    std::string name = cupsServer();
    int port = ippPort();
    http_encryption_t encryption = cupsEncryption();
};

// Gives up a request the print system has left unanswered for the connection's timeout.
int GiveUp(http_t*, void*) {
    return 0;
}

http_t* Connect(const Server& server, int timeoutMs) {
    http_t* http = httpConnect2(server.name.c_str(), server.port, nullptr, AF_UNSPEC,
                                server.encryption, 1, timeoutMs, nullptr);
    if (http != nullptr) {
        httpSetTimeout(http, timeoutMs / 1000.0, GiveUp, nullptr);
    }
    return http;
}

// Runs `request` on a thread of its own and waits for it at most `deadlineMs`, calling
// `whileWaiting` now and then. The library retries a request the server leaves unanswered,
// for minutes; past the deadline the request is left to end on its own, and `abandon` then
// undoes what it did.
template <typename Result>
std::optional<Result> RunWithDeadline(std::function<Result()> request,
                                      std::function<void(const Result&)> abandon, int deadlineMs,
                                      const std::function<void()>& whileWaiting) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
        bool abandoned = false;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, request = std::move(request), abandon = std::move(abandon)] {
        Result result = request();
        std::unique_lock lock(shared->mutex);
        if (shared->abandoned) {
            lock.unlock();
            if (abandon) {
                abandon(result);
            }
            return;
        }
        shared->result = std::move(result);
        shared->done.notify_all();
    }).detach();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    std::unique_lock lock(shared->mutex);
    while (!shared->result) {
        if (std::chrono::steady_clock::now() >= deadline) {
            shared->abandoned = true;
            return std::nullopt;
        }
        shared->done.wait_for(lock, std::chrono::milliseconds(50));
        if (!shared->result && whileWaiting) {
            lock.unlock();
            whileWaiting();
            lock.lock();
        }
    }
    return std::move(shared->result);
}

// A request may take this long in all, against the timeout for each silence.
int DeadlineFor(int timeoutMs) {
    return 2 * timeoutMs;
}

} // namespace

PrintSystemState AskPrintSystem(int timeoutMs) {
    const Server server;
    const std::optional<PrintSystemState> state = RunWithDeadline<PrintSystemState>(
        [server, timeoutMs] {
            http_t* http = Connect(server, timeoutMs);
            if (http == nullptr) {
                // A connection that timed out meets a server that does not take calls.
                return errno == ETIMEDOUT ? PrintSystemState::NotResponding
                                          : PrintSystemState::NotRunning;
            }
            ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
            const bool answered =
                response != nullptr || cupsLastError() < IPP_STATUS_ERROR_INTERNAL;
            ippDelete(response);
            httpClose(http);
            return answered ? PrintSystemState::Answers : PrintSystemState::NotResponding;
        },
        nullptr, DeadlineFor(timeoutMs), nullptr);
    return state.value_or(PrintSystemState::NotResponding);
}

std::optional<std::vector<std::string>> PrintQueueNames(int timeoutMs) {
    const Server server;
    using Names = std::optional<std::vector<std::string>>;
    const std::optional<Names> names = RunWithDeadline<Names>(
        [server, timeoutMs]() -> Names {
            http_t* http = Connect(server, timeoutMs);
            if (http == nullptr) {
                return std::nullopt;
            }
            ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         nullptr, "printer-name");
            ipp_t* response = cupsDoRequest(http, request, "/");
            const ipp_status_t status = cupsLastError();
            httpClose(http);
            std::vector<std::string> found;
            for (ipp_attribute_t* name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME);
                 name != nullptr;
                 name = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME)) {
                found.emplace_back(ippGetString(name, 0, nullptr));
            }
            ippDelete(response);
            // No queue at all is an answer too ("not found").
            if (response == nullptr && status != IPP_STATUS_ERROR_NOT_FOUND) {
                return std::nullopt;
            }
            std::sort(found.begin(), found.end());
            return found;
        },
        nullptr, DeadlineFor(timeoutMs), nullptr);
    return names.value_or(std::nullopt);
}

void LeavePrintSystemAlone() {
    // No socket can exist below a file: a connection there fails at once.
    constexpr const char* Nowhere = "/dev/null/no-print-system";
    ::setenv("CUPS_SERVER", Nowhere, 1);
    cupsSetServer(Nowhere);
}

std::string NoSuchQueueText(const std::string& queue, const std::vector<std::string>& queues) {
    std::string text = "There is no print queue \"" + queue + "\"";
    if (queues.empty()) {
        return text + ": the printing system has no queues.";
    }
    text += queues.size() == 1 ? "; the queue is: " : "; the queues are: ";
    for (std::size_t i = 0; i < queues.size(); ++i) {
        text += (i > 0 ? ", " : "") + queues[i];
    }
    return text + ".";
}

CupsQueue::Submission
CupsQueue::Submit(const std::string& queue, const std::string& path, const std::string& title,
                  const std::vector<std::pair<std::string, std::string>>& options,
                  const std::function<void()>& whileWaiting) {
    const Server server;
    const int timeoutMs = timeoutMs_;
    auto send = [=]() -> Submission {
        http_t* http = Connect(server, timeoutMs);
        if (http == nullptr) {
            return {errno == ETIMEDOUT ? Outcome::NotResponding : Outcome::Refused, 0,
                    "The printing system cannot be reached."};
        }
        cups_option_t* cupsOptions = nullptr;
        int optionCount = 0;
        for (const auto& [name, value] : options) {
            optionCount = cupsAddOption(name.c_str(), value.c_str(), optionCount, &cupsOptions);
        }
        const int jobId = cupsPrintFile2(http, queue.c_str(), path.c_str(), title.c_str(),
                                         optionCount, cupsOptions);
        cupsFreeOptions(optionCount, cupsOptions);
        httpClose(http);
        if (jobId > 0) {
            return {Outcome::Queued, jobId, {}};
        }
        const ipp_status_t status = cupsLastError();
        const char* reason = cupsLastErrorString();
        std::string message = reason != nullptr ? reason : "";
        // The scheduler refuses a job for a full queue with "Too many active jobs." (or,
        // for a limit per printer or per user, "Quota limit reached."): room comes as jobs
        // finish.
        if (status == IPP_STATUS_ERROR_NOT_POSSIBLE &&
            (message.find("Too many") != std::string::npos ||
             message.find("Quota limit") != std::string::npos)) {
            return {Outcome::QueueFull, 0, message};
        }
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL) {
            return {Outcome::NotResponding, 0, message};
        }
        return {Outcome::Refused, 0, message};
    };
    // A job the print system took after all, once the wait for it was given up, would print
    // a page reported as not printed: it is cancelled.
    auto cancelLate = [server, queue, timeoutMs](const Submission& late) {
        if (late.outcome != Outcome::Queued) {
            return;
        }
        if (http_t* http = Connect(server, timeoutMs)) {
            cupsCancelJob2(http, queue.c_str(), late.jobId, 0);
            httpClose(http);
        }
    };
    const std::optional<Submission> sent =
        RunWithDeadline<Submission>(send, cancelLate, DeadlineFor(timeoutMs), whileWaiting);
    return sent.value_or(Submission{Outcome::NotResponding, 0, {}});
}

} // namespace tabrix
