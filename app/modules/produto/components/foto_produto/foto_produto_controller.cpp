#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"

#include <QBuffer>
#include <QImageReader>
#include <QtConcurrent>

#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/worker_pool.h"

namespace {

// Decodes straight to the thumbnail's size (cropped to fill it), which for a JPEG reads only
// the scale it needs.
QImage decodificarMiniaturaFotoProduto(QByteArray bytes, QSize tamanho) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize original = reader.size();
    if (original.isValid() && !original.isEmpty())
        reader.setScaledSize(original.scaled(tamanho, Qt::KeepAspectRatioByExpanding));
    QImage imagem = reader.read();
    if (imagem.isNull()) return imagem;
    const QRect centro((imagem.width() - tamanho.width()) / 2, (imagem.height() - tamanho.height()) / 2,
                       tamanho.width(), tamanho.height());
    return imagem.copy(centro.intersected(imagem.rect()));
}

}  // namespace

FotoProdutoController::FotoProdutoController(std::shared_ptr<ProdFotoService> service, QSize tamanho, QObject* parent)
    : QObject(parent), service_(std::move(service)), tamanho_(tamanho) {
    connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] {
        if (watcher_.isCanceled()) return;
        foto_ = QPixmap::fromImage(watcher_.result());
        emit fotoCarregada();
    });
}

FotoProdutoController::~FotoProdutoController() { dispose(); }

void FotoProdutoController::setIdProduto(const QString& idProduto) {
    if (idProduto == idProduto_ && (!foto_.isNull() || watcher_.isRunning())) return;
    idProduto_ = idProduto;
    foto_ = QPixmap();
    if (watcher_.isRunning()) watcher_.cancel();
    if (!service_ || idProduto.isEmpty()) return;
    std::optional<ProdFotoDto> registro;
    try {
        registro = service_->getFotoPrincipalByIdProduto(idProduto);
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Falha ao carregar a foto do produto: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (!registro || registro->foto.isEmpty()) return;
    watcher_.setFuture(QtConcurrent::run(workerPool(), decodificarMiniaturaFotoProduto, registro->foto, tamanho_));
}

void FotoProdutoController::dispose() {
    if (watcher_.isRunning()) {
        watcher_.cancel();
        watcher_.waitForFinished();
    }
    foto_ = QPixmap();
}
