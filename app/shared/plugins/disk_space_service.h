#pragma once

// Free and total space of the disk that holds the application's data, in megabytes.
class DiskSpaceService {
public:
    virtual ~DiskSpaceService() = default;

    // Both throw AppException when the disk cannot be measured.
    virtual double getFreeDiskSpaceMegabytes() const = 0;
    virtual double getTotalDiskSpaceMegabytes() const = 0;

    // The service of this platform, measuring the working folder's disk.
    static const DiskSpaceService& device();
};

class DiskSpaceServiceQt : public DiskSpaceService {
public:
    double getFreeDiskSpaceMegabytes() const override;
    double getTotalDiskSpaceMegabytes() const override;
};
