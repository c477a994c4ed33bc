#pragma once
// The names that tie a patch directory together.
#include <QString>

namespace layoutfiles {

// The picture snapshot beside the layout files of a patch directory: a BMP picture, whatever its name
// says.
inline const QString snapshotname = QStringLiteral("cpdata.cpp");
// Always added to the typed name of a layout file, also when the name already ends in it.
inline const QString layoutextension = QStringLiteral(".vlk");

} // namespace layoutfiles
