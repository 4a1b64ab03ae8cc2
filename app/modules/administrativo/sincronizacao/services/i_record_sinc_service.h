#pragma once

// An entity's exchange with the centralised base that only posts new records and puts changed
// or deleted ones. Each call answers the record as the central server stored it; failures
// reach the caller as the client's exceptions.
template <typename T>
class IRecordSincService {
public:
    virtual ~IRecordSincService() = default;

    virtual T post(const T& record) = 0;
    virtual T put(const T& record) = 0;
};
