#include "app/shared/plugins/disk_space_service.h"

#include <QStorageInfo>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/working_folder.h"

namespace disk_space_service {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

QStorageInfo measuredDisk() {
    QStorageInfo storage(WorkingFolder::path());
    if (!storage.isValid() || !storage.isReady()) {
        throw AppException(QStringLiteral("Não foi possível consultar o armazenamento do dispositivo."));
    }
    return storage;
}

}  // namespace disk_space_service

const DiskSpaceService& DiskSpaceService::device() {
    static const DiskSpaceServiceQt platform;
    return platform;
}

double DiskSpaceServiceQt::getFreeDiskSpaceMegabytes() const {
    return double(disk_space_service::measuredDisk().bytesAvailable()) /
           disk_space_service::kBytesPerMegabyte;
}

double DiskSpaceServiceQt::getTotalDiskSpaceMegabytes() const {
    return double(disk_space_service::measuredDisk().bytesTotal()) /
           disk_space_service::kBytesPerMegabyte;
}
