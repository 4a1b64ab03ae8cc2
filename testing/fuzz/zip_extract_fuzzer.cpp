#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdlib>
#include <csignal>

#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/fuzz/fuzz_application.h"

// An archive that inflates past this fails its write instead of filling the machine's disk.
constexpr rlim_t kMaxFileBytes = 64 * 1024 * 1024;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kMaxFileBytes, kMaxFileBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    return 0;
}

// A downloaded restore archive: extraction writes only inside the temporary folder, or
// refuses with an AppException.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString temporary = QDir::cleanPath(getCustomTemporaryDirectory());
    const QString archive = QDir(temporary).absoluteFilePath(QStringLiteral("../fuzz.zip"));
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        for (const QString& written : ZipUtils::extract(archive)) {
            if (!QFileInfo(written).absoluteFilePath().startsWith(temporary + QLatin1Char('/'))) std::abort();
        }
    } catch (const AppException&) {
    }
    QDir(temporary).removeRecursively();
    QFile::remove(archive);
    return 0;
}
