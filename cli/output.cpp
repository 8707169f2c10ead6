#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace gascalc::cli {

int writeFailed(std::ostream& err, int error, std::string_view what) {
    err << "gascalc-cli: cannot write " << what << ": "
        << (error != 0 ? std::strerror(error) : "the output refused them") << '\n';
    return kWriteFailed;
}

// A stream that failed earlier keeps errno as its failed write left it.
int flushed(std::ostream& out, std::ostream& err, int status, std::string_view what) {
    if (status == kWriteFailed) return status;
    if (out) {
        errno = 0;
        out.flush();
    }
    return out ? status : writeFailed(err, errno, what);
}

int closeStandardOutput(int status) {
    status = flushed(std::cout, std::cerr, status);
    errno = 0;
    // Closing a standard output that was never open loses nothing: any write
    // to it has failed already.
    if (std::fclose(stdout) != 0 && errno != EBADF && status != kWriteFailed) return writeFailed(std::cerr, errno);
    return status;
}

}  // namespace gascalc::cli
