#pragma once

#include <QByteArray>
#include <functional>

#include "app/shared/services/i_import_file_download_service.h"

// Downloads into the application's temporary folder as "download_<yyyyMMdd_HHmmss>.<kind>"
// (with "_<n>" when that name is taken), the kind told by the file's first bytes: a database,
// a PNG or JPEG image, a zip or an XML file.
class ImportFileDownloadService : public IImportFileDownloadService {
public:
    // A file is no API answer: a shop's database or archive may be large and slow to come.
    static constexpr qint64 kMaxBytes = qint64(512) * 1024 * 1024;
    static constexpr int kTimeoutMs = 30 * 60 * 1000;

    using OnlineCheck = std::function<bool()>;
    explicit ImportFileDownloadService(OnlineCheck online = {});

    std::optional<QString> download(const QString& url) override;

    // "db", "png", "jpeg", "zip" or "xml" from the first bytes of a file; empty when none fits.
    static QString tipoPeloConteudo(const QByteArray& inicio);

private:
    OnlineCheck online_;
};
