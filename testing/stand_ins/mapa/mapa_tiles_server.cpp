/*
 * Answers tile requests on a loopback HTTP server with generated PNGs, counting requests per tile
 * key and refusing or failing some on demand. The route handler and the accessors share one
 * mutex-guarded state.
 */
#include "testing/stand_ins/mapa/mapa_tiles_server.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace mapa_tiles_server {
namespace {

QByteArray png(const QString& chave) {
    QImage imagem(256, 256, QImage::Format_RGB32);
    const size_t h = qHash(chave);
    // Reducing the hash before the cast keeps the hue within 0 to 359: 725 gives 5.
    imagem.fill(QColor::fromHsv(static_cast<int>(h % 360), 40, 235));
    imagem.setText(QStringLiteral("tile"), chave);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

}  // namespace
}  // namespace mapa_tiles_server

MapaTilesServer::MapaTilesServer(LoopbackHttpServer& server, QString root)
    : estado_(std::make_shared<Estado>()), server_(server), root_(std::move(root)) {
    // The root is matched literally and must carry its own trailing slash, since the digits follow
    // it directly.
    const QString pattern = QRegularExpression::escape(root_) + QStringLiteral("(\\d+)/(\\d+)/(\\d+)\\.png");
    // Capturing the shared pointer, not `this`, keeps the state alive as long as the handler.
    server_.routePattern(QStringLiteral("GET"), pattern, [estado = estado_](const LoopbackRequest& request) {
        const QString chave = request.captures.mid(0, 3).join(u'/');
        {
            const std::lock_guard lock(estado->mutex);
            // Counted before either refusal, so a 403 also uses up one of the key's failures.
            const int n = ++estado->pedidos[chave];
            if (request.header("User-Agent").isEmpty()) {
                ++estado->semUserAgent;
                return LoopbackResponse::of(403);
            }
            // With falhas at 2, a key's requests 1 and 2 get 500 and the third gets the image.
            if (n <= estado->falhas) return LoopbackResponse::of(500);
        }
        LoopbackResponse resposta = LoopbackResponse::of(200, mapa_tiles_server::png(chave));
        resposta.contentType = "image/png";
        return resposta;
    });
}

void MapaTilesServer::falhas(int k) {
    const std::lock_guard lock(estado_->mutex);
    // Counts are not reset: a key already at 3 fails twice more if k is 5.
    estado_->falhas = k;
}

int MapaTilesServer::pedidosDe(const QString& chave) const {
    const std::lock_guard lock(estado_->mutex);
    // A key such as "3/4/2" that was never requested yields 0.
    return estado_->pedidos.value(chave);
}

int MapaTilesServer::pedidosSemUserAgent() const {
    const std::lock_guard lock(estado_->mutex);
    return estado_->semUserAgent;
}
