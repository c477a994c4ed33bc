#pragma once
#include <QString>

namespace app {

// The program's website, named in the welcome message and the website notice.
inline const QString websiteaddress = QStringLiteral("http://www.velkaro.example");

} // namespace app
