#pragma once
// A temporary that another running instance is writing: a file at a host path, held under the lock that
// a writer keeps on its temporaries, for as long as the object lives.
#include <string>

namespace testing_support {

class LiveTemporary {
  public:
    explicit LiveTemporary(const std::string& hostPath);
    ~LiveTemporary();
    LiveTemporary(const LiveTemporary&) = delete;
    LiveTemporary& operator=(const LiveTemporary&) = delete;

  private:
    int fd_;
};

} // namespace testing_support
