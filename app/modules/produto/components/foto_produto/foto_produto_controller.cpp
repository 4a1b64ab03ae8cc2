/*
 * Turns a product's stored photo, or bytes handed in directly, into a thumbnail pixmap. The
 * service is read on the calling thread, the image is decoded on the computing pool, and a watcher
 * brings it back to this object, where it becomes a QPixmap. One watcher serves all loads, so an
 * earlier decode is cancelled before another begins and its result is ignored when it finishes.
 */
#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrentRun>

#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/worker_pool.h"

namespace {

// Decodes straight to the thumbnail's size, the whole picture fitted inside it (a wide one
// is scaled to the box's width, never cropped), which for a JPEG reads only the scale it
// needs.
QImage decodificarMiniaturaFotoProduto(QByteArray bytes, QSize tamanho) {
    // The buffer reads from this function's own copy of the bytes, which must outlive the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize original = reader.size();
    // A picture of 800x600 for a 160x160 box is decoded at 160x120. When the format does not tell
    // its size beforehand, no scaling is set.
    if (original.isValid() && !original.isEmpty()) reader.setScaledSize(original.scaled(tamanho, Qt::KeepAspectRatio));
    return reader.read();
}

}  // namespace

FotoProdutoController::FotoProdutoController(std::shared_ptr<ProdFotoService> service, QSize tamanho, QObject* parent)
    : QObject(parent), service_(std::move(service)), tamanho_(tamanho) {
    connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] {
        // A cancelled future still reports finished, but has no result to read.
        if (watcher_.isCanceled()) return;
        foto_ = QPixmap::fromImage(watcher_.result());
        emit fotoCarregada();
    });
}

FotoProdutoController::~FotoProdutoController() { dispose(); }

void FotoProdutoController::setIdProduto(const QString& idProduto) {
    // Repeating the id is free while its photo is shown or decoding; otherwise the service is
    // asked again.
    if (idProduto == idProduto_ && (!foto_.isNull() || watcher_.isRunning())) return;
    idProduto_ = idProduto;
    foto_ = QPixmap();
    bytes_.clear();
    // Without this, the previous product's picture could arrive and be shown under the new id.
    if (watcher_.isRunning()) watcher_.cancel();
    if (!service_ || idProduto.isEmpty()) return;
    std::optional<ProdFotoDto> registro;
    try {
        registro = service_->getFotoPrincipalByIdProduto(idProduto);
    } catch (const std::exception& e) {
        // A failed read is logged and leaves the product without a picture; the exception does not
        // reach the caller.
        Logger::saveLogFile(QStringLiteral("Falha ao carregar a foto do produto: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (!registro || registro->foto.isEmpty()) return;
    bytes_ = registro->foto;
    decodificar(bytes_);
}

void FotoProdutoController::setFoto(const QByteArray& bytes) {
    if (watcher_.isRunning()) watcher_.cancel();
    bytes_ = bytes;
    foto_ = QPixmap();
    if (bytes.isEmpty())
        emit fotoCarregada();
    else
        decodificar(bytes);
    if (onFotoCarregada_) onFotoCarregada_(bytes_);
}

void FotoProdutoController::decodificar(const QByteArray& bytes) {
    // The future is set before the signal, so a slot that asks carregando() sees this decode and
    // not the last one.
    watcher_.setFuture(QtConcurrent::run(computePool(), decodificarMiniaturaFotoProduto, bytes, tamanho_));
    emit carregandoIniciado();
}

void FotoProdutoController::dispose() {
    if (watcher_.isRunning()) {
        watcher_.cancel();
        // Cancelling does not interrupt a decode already under way, so this blocks until it ends.
        watcher_.waitForFinished();
    }
    foto_ = QPixmap();
}
