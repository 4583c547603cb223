// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ScriptedPlatform.h"

#include <string>
#include <sys/types.h>
#include <vector>

// A print system of the test's own: cupsd in the foreground on a socket in a temporary
// folder (no network port), with its configuration, spool and logs there too, and raw
// queues whose device is /dev/null. Documents are kept in the spool, so that a test can
// read what each job held. CUPS_SERVER points at it while it lives, so that neither the
// program nor lpadmin reaches a cupsd the machine may run.
class PrivateCupsd {
  public:
    explicit PrivateCupsd(int maxJobs = 500);
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Empty when it runs; otherwise why not, for a skip message.
    const std::string& problem() const { return problem_; }

    // Runs a CUPS command line (lpadmin, cupsreject ...) against this server.
    bool Run(const std::string& command) const;
    bool AddQueue(const std::string& name) const;
    // Stops and continues the scheduler, as a hung one.
    void Freeze() const;
    void Thaw() const;

    struct Job {
        int id;
        std::string title;
        std::string document; // the spooled file
    };
    // Every job the server still knows of on `queue`, by id; waits until none is pending,
    // at most a few seconds.
    std::vector<Job> Jobs(const std::string& queue) const;

  private:
    TempFolder folder_;
    std::string previousServer_;
    bool hadServer_ = false;
    pid_t pid_ = -1;
    std::string problem_;
};
