#include "pkg_utils/connectivity/connectivity_utils.h"

#include "pkg_utils/utils/deployment_settings.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <optional>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>

namespace connectivity_utils {

struct Resolution {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool failed = false;
    QList<QByteArray> addresses;
};

// The system resolver cannot be cancelled, so it runs on a thread of its own that is left
// to finish by itself when the probe stops waiting for it.
std::shared_ptr<Resolution> startResolution(const ConnectivityUtils::Resolver& resolve,
                                            const QString& host) {
    auto resolution = std::make_shared<Resolution>();
    std::thread([resolution, resolve, host] {
        QList<QByteArray> addresses;
        bool failed = false;
        try {
            addresses = resolve(host);
        } catch (...) {
            failed = true;
        }
        std::lock_guard lock(resolution->mutex);
        resolution->addresses = std::move(addresses);
        resolution->failed = failed;
        resolution->finished = true;
        resolution->done.notify_all();
    }).detach();
    return resolution;
}

}  // namespace connectivity_utils

ConnectivityUtils::Probe ConnectivityUtils::defaultProbe() {
    using std::chrono::seconds;
    const QString host = QString::fromUtf8(qgetenv(DeploymentSettings::kConnectivityProbeHost)).trimmed();
    if (!host.isEmpty()) return Probe{{{host, seconds(5)}}, &ConnectivityUtils::resolveWithSystem};
    return Probe{{{QStringLiteral("www.google.com"), seconds(10)},
                  {QStringLiteral("www.cloudflare.com"), seconds(5)},
                  {QStringLiteral("www.microsoft.com"), seconds(5)}},
                 &ConnectivityUtils::resolveWithSystem};
}

bool ConnectivityUtils::isOnline() { return isOnline(defaultProbe()); }

bool ConnectivityUtils::isOnline(const Probe& probe) {
    if (!probe.resolve) return false;
    try {
        for (const ProbeHost& host : probe.hosts) {
            const auto resolution = connectivity_utils::startResolution(probe.resolve, host.name);
            std::unique_lock lock(resolution->mutex);
            if (!resolution->done.wait_for(lock, host.wait, [&] { return resolution->finished; })) {
                continue;
            }
            if (resolution->failed) return false;
            for (const QByteArray& address : resolution->addresses) {
                if (!address.isEmpty()) return true;
            }
            return false;
        }
    } catch (...) {
        // A thread that cannot be started is as good as no answer.
    }
    return false;
}

QList<QByteArray> ConnectivityUtils::resolveWithSystem(const QString& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found);
    if (status != 0) throw std::runtime_error(gai_strerror(status));
    QList<QByteArray> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET) {
            const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            addresses.append(QByteArray(reinterpret_cast<const char*>(&ipv4->sin_addr),
                                        sizeof ipv4->sin_addr));
        } else if (entry->ai_family == AF_INET6) {
            const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
            addresses.append(QByteArray(reinterpret_cast<const char*>(&ipv6->sin6_addr),
                                        sizeof ipv6->sin6_addr));
        }
    }
    freeaddrinfo(found);
    return addresses;
}
