#include "app/shared/dtos/uuid.h"

#include <uuid/uuid.h>

QString Uuid::v1() {
    uuid_t value;
    uuid_generate_time(value);
    char text[37];
    uuid_unparse_lower(value, text);
    return QString::fromLatin1(text, 36);
}
