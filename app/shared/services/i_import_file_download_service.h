#pragma once

#include <QString>
#include <optional>

// Downloads a file from a link the operator typed and names it by its content.
class IImportFileDownloadService {
public:
    virtual ~IImportFileDownloadService() = default;
    // The downloaded file, or none when the server answered a status without a meaning here.
    virtual std::optional<QString> download(const QString& url) = 0;
};
