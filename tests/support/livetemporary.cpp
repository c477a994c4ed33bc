#include "tests/support/livetemporary.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

LiveTemporary::LiveTemporary(const std::string& hostPath) {
    std::ofstream(hostPath) << "live";
    fd_ = ::open(hostPath.c_str(), O_RDWR | O_CLOEXEC);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    if (fd_ < 0 || fcntl(fd_, F_OFD_SETLK, &whole) != 0)
        ADD_FAILURE() << "could not hold " << hostPath;
}

LiveTemporary::~LiveTemporary() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace testing_support
