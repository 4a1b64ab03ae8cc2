#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

// Whether the machine can reach the internet, asked before an online operation (fiscal
// transmission, cloud operations) so that the operator gets a clear message instead of a
// long network timeout. Name resolution alone is the test: no request goes to the hosts.
class ConnectivityUtils {
public:
    // The raw addresses a host name resolves to; throws when the resolution fails.
    using Resolver = std::function<QList<QByteArray>(const QString& host)>;

    struct ProbeHost {
        QString name;
        std::chrono::milliseconds wait;
    };

    struct Probe {
        // Tried in turn, each only when the one before it did not answer in time.
        std::vector<ProbeHost> hosts;
        Resolver resolve;
    };

    // Three well-known public hosts, waited for 10, 5 and 5 seconds, on the system resolver; or
    // the one host the deployment setting names, waited for 5 seconds.
    static Probe defaultProbe();

    // Blocks for at most the sum of the waits; never throws. Run it off the UI thread.
    static bool isOnline();
    static bool isOnline(const Probe& probe);

    static QList<QByteArray> resolveWithSystem(const QString& host);
};
