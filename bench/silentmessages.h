#pragma once
// A message service that shows nothing and answers OK: the benchmarks and the crash loop drive the
// program with no one to read its messages.
#include "platform/messages.h"

namespace bench {

class SilentMessages : public platform::MessageService {
  public:
    platform::MessageButton show(const QString&, platform::MessageStyle, const QString&) override {
        return platform::MessageButton::Ok;
    }
};

} // namespace bench
