// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StandardOutput.h"

#include "cli/FileProblems.h"
#include "platform/File.h"

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace tabrix {

namespace {

// std::cout's buffer: whole blocks handed to write(2), the first error kept. After an error
// the rest is dropped, as the output is lost anyway.
class CheckedOutputBuffer : public std::streambuf {
  public:
    CheckedOutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
    int Error() const { return error_; }

  protected:
    int_type overflow(int_type c) override {
        if (!Drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

  private:
    bool Drain() {
        const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
        if (error_ == 0 && !pending.empty()) {
            errno = 0;
            if (!WriteAll(STDOUT_FILENO, pending)) {
                error_ = errno != 0 ? errno : EIO;
            }
        }
        return error_ == 0;
    }

    char buffer_[65536];
    int error_ = 0;
};

CheckedOutputBuffer& OutputBuffer() {
    // Never destroyed: std::cout is flushed once more when the program ends, after the
    // function's statics are gone.
    static CheckedOutputBuffer* const buffer = new CheckedOutputBuffer;
    return *buffer;
}

} // namespace

void CheckStandardOutput() {
    std::cout.rdbuf(&OutputBuffer());
}

int FinishStandardOutput(int exitCode, int trouble) {
    std::cout.flush();
    const int error = OutputBuffer().Error();
    if (error == 0 || error == EPIPE) {
        return exitCode;
    }
    ReportFileError("standard output", error);
    return trouble;
}

} // namespace tabrix
