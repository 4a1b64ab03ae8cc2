#include <QString>
#include <cstdint>

#include "app/shared/utils/log_redaction.h"
#include "testing/fuzz/fuzz_application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

// A logged text arrives as UTF-8 (an answer's body) or as UTF-16 of any form (a message built
// in the program, where a cut emoji leaves a lone surrogate); both readings are redacted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    LogRedaction::redact(utf8);
    const QString utf16(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    LogRedaction::redact(utf16);
    return 0;
}
