#pragma once

#include <QString>

namespace Uuid {
// A new time-based (version 1) UUID in its 36-character lower-case text form. Records get
// their identifiers on the device, never from the database.
QString v1();
}  // namespace Uuid
