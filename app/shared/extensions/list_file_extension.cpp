#include "app/shared/extensions/list_file_extension.h"

#include <QFileInfo>

#include "pkg_utils/exceptions/app_exception.h"

namespace list_file_extension_detail {

QFileInfo existingFile(const QString& path) {
    QFileInfo info(path);
    if (!info.exists()) {
        throw AppException(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    }
    return info;
}

// The first file whose measure no later file beats.
template <class Measure>
QString firstWithLargest(const QStringList& files, Measure measure) {
    QString best;
    decltype(measure(QFileInfo())) bestValue{};
    for (const QString& file : files) {
        const auto value = measure(existingFile(file));
        if (best.isNull() || bestValue < value) {
            best = file;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace list_file_extension_detail

namespace ListFileExtension {

QString mostRecent(const QStringList& files) {
    return list_file_extension_detail::firstWithLargest(
        files, [](const QFileInfo& info) { return info.lastModified(); });
}

QString biggest(const QStringList& files) {
    return list_file_extension_detail::firstWithLargest(
        files, [](const QFileInfo& info) { return info.size(); });
}

}  // namespace ListFileExtension
