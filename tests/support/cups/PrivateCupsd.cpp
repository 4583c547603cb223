// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/cups/PrivateCupsd.h"

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs cupsd as a child process on a socket in a temporary folder. The constructor writes the
// configuration, forks, and points both CUPS_SERVER and the CUPS library at the socket, so that
// commands and in-process calls reach the same server. It then waits for an answer, or leaves the
// reason in `problem_`, which a test reads before using the rest. The destructor ends the child
// before the folder member is removed.
constexpr const char* Cupsd = "/usr/sbin/cupsd";

// Makes one shell word of the text. A quote inside closes the quoting, adds an escaped quote and
// reopens it: a'b becomes 'a'\''b'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

PrivateCupsd::PrivateCupsd(int maxJobs) {
    if (::access(Cupsd, X_OK) != 0 || std::system("command -v lpadmin >/dev/null") != 0) {
        problem_ = "cupsd or lpadmin is not installed";
        return;
    }
    // mkdtemp creates the folder with mode 0700, which would shut out another account.
    const std::string root = folder_.path();
    ::chmod(root.c_str(), 0755); // the scheduler's helpers run as lp
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"}) {
        std::filesystem::create_directories(root + "/" + sub);
    }
    const std::string socket = root + "/cups.sock";
    {
        // The enclosing block closes both streams, so the files are completely written before
        // cupsd reads them.
        std::ofstream files(root + "/cups-files.conf");
        files << "ServerRoot " << root << "\nRequestRoot " << root << "/spool\nTempDir " << root
              << "/spool/tmp\nCacheDir " << root << "/cache\nStateDir " << root
              << "/state\nErrorLog " << root << "/log/error_log\nAccessLog " << root
              << "/log/access_log\nPageLog " << root << "/log/page_log\nFileDevice Yes\n";
        // Only root can switch to another account, so these lines are left out for an ordinary
        // user.
        if (::geteuid() == 0) {
            files << "User lp\nGroup lp\nSystemGroup root\n";
        }
        std::ofstream conf(root + "/cupsd.conf");
        conf << "Listen " << socket << "\nBrowsing Off\nLogLevel warn\nWebInterface No\n"
             << "MaxJobs " << maxJobs << "\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
             << "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    }
    const std::string conf = root + "/cupsd.conf";
    const std::string files = root + "/cups-files.conf";
    // With -f cupsd stays in the foreground, so `pid_` is the scheduler itself and can be
    // signalled and waited for.
    pid_ = ::fork();
    // execl returns only on failure. _exit then ends the child without running the exit handlers
    // or flushing the buffers it inherited from the test program.
    if (pid_ == 0) {
        ::execl(Cupsd, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Copied before setenv replaces the value, since that may invalidate the pointer.
    if (const char* previous = std::getenv("CUPS_SERVER")) {
        hadServer_ = true;
        previousServer_ = previous;
    }
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    cupsSetServer(socket.c_str()); // the library keeps the server it found first
    // Up to 100 tries with 100 ms pauses, so at least ten seconds before giving up. The socket
    // check spares starting lpstat too early.
    for (int wait = 0; wait < 100; ++wait) {
        if (std::filesystem::exists(socket) && Run("lpstat -r >/dev/null 2>&1")) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    problem_ = "cupsd did not start";
}

PrivateCupsd::~PrivateCupsd() {
    // A frozen scheduler can't act on SIGTERM, and waitpid would then block forever, so SIGCONT
    // goes first.
    if (pid_ > 0) {
        ::kill(pid_, SIGCONT);
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (hadServer_) {
        ::setenv("CUPS_SERVER", previousServer_.c_str(), 1);
    } else {
        ::unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
}

bool PrivateCupsd::Run(const std::string& command) const {
    return std::system(command.c_str()) == 0;
}

// Here -E follows -p, which enables the queue and lets it accept jobs; in front of -p it would ask
// for encryption instead.
bool PrivateCupsd::AddQueue(const std::string& name) const {
    return Run("lpadmin -p " + Quoted(name) + " -E -v file:/dev/null >/dev/null 2>&1");
}

void PrivateCupsd::Freeze() const {
    ::kill(pid_, SIGSTOP);
}

void PrivateCupsd::Thaw() const {
    ::kill(pid_, SIGCONT);
}

std::vector<PrivateCupsd::Job> PrivateCupsd::Jobs(const std::string& queue) const {
    // Both an empty list and a failed request end the wait. When the tries run out, the full list
    // is still read below.
    for (int wait = 0; wait < 100; ++wait) {
        cups_job_t* active = nullptr;
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &active, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(count, active);
        if (count <= 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> found;
    for (int i = 0; i < count; ++i) {
        char document[32];
        // The name cupsd gives a job's first document: job 7 is in /spool/d00007-001.
        std::snprintf(document, sizeof document, "/spool/d%05d-001", jobs[i].id);
        found.push_back({jobs[i].id, jobs[i].title, folder_.path() + document});
    }
    cupsFreeJobs(count, jobs);
    std::sort(found.begin(), found.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return found;
}
