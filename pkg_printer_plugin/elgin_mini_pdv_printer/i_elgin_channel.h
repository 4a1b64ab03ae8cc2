#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// The named channel to the terminal's native printer library: a method name and its argument
// map, answered with an integer or nothing.
class IElginChannel {
public:
    virtual ~IElginChannel() = default;
    virtual std::optional<int> invokeMethod(const QString& method, const QVariantMap& arguments) = 0;
};

// This platform has no mini-PDV terminal: every method answers the library's "function not
// supported" code (-401).
class ElginChannelIndisponivel : public IElginChannel {
public:
    std::optional<int> invokeMethod(const QString&, const QVariantMap&) override { return -401; }
};
