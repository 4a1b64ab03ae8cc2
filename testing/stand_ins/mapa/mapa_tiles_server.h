#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

#include "testing/loopback_http_server.h"

// The map-tile service below its own root on a loopback stand-in: "<root><z>/<x>/<y>.png"
// answers a 256×256 PNG of a colour of its own whose text "tile" holds its key ("z/x/y"). A
// request without a User-Agent is refused with 403; with falhas(k), the first k requests of
// every tile are answered 500. Counts what it served. Thread-safe.
class MapaTilesServer {
public:
    MapaTilesServer(LoopbackHttpServer& server, QString root = QStringLiteral("/tiles/"));

    // The address template the map is configured with: "<server><root>{z}/{x}/{y}.png".
    QString urlModelo() const { return server_.baseUrl() + root_ + QStringLiteral("{z}/{x}/{y}.png"); }
    void falhas(int k);
    // Requests that reached a tile, answered or not.
    int pedidosDe(const QString& chave) const;
    int pedidosSemUserAgent() const;

private:
    struct Estado {
        mutable std::mutex mutex;
        int falhas = 0;
        QHash<QString, int> pedidos;
        int semUserAgent = 0;
    };
    std::shared_ptr<Estado> estado_;
    LoopbackHttpServer& server_;
    QString root_;
};
