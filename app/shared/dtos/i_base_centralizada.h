#pragma once

#include <QString>

// What records, repositories and services need to know of the centralised base at the start
// of each write; the application's centralised-base store answers it.
class IBaseCentralizada {
public:
    // This device's id before it joins a centralised base.
    inline static const QString kIdDispositivoZero = QStringLiteral("00000000-0000-0000-0000-000000000000");

    virtual ~IBaseCentralizada() = default;

    // Each is read on any worker while the interface thread may rewrite the state: a copy,
    // never a reference into it.
    // Records are written through to the central server right now.
    virtual bool ativada() const = 0;
    // This device's id in the centralised base.
    virtual QString idDispositivo() const = 0;
    // This device's numeric code, which numbers its sales apart from other devices'.
    virtual qint64 codigoDispositivo() const = 0;
};
