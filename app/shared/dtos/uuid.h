#pragma once

#include <QDateTime>
#include <QString>

namespace Uuid {
// A new time-based (version 1) UUID in its 36-character lower-case text form. Records get
// their identifiers on the device, never from the database.
QString v1();

// The clock of a version-1 UUID at `quando`: 100-nanosecond steps from the start of the
// Gregorian calendar (1582-10-15).
quint64 momento(const QDateTime& quando);

// The text of the version-1 UUID of `momento` (60 bits), the clock sequence `sequencia`
// (14 bits) and the node `no` (48 bits), laid out as libuuid writes it: the moment's low 32
// bits first, so ids made one after another are far apart in an index on them.
QString v1(quint64 momento, quint16 sequencia, quint64 no);
}  // namespace Uuid
