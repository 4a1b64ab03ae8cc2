/*
 * Keeps the crop page's pictures and progress flags and emits changed from its setters.
 * Compression is split in two: paraComprimir copies what is needed out of the stores, then
 * comprimirEmSegundoPlano has a worker run comprimir on those copies, so the worker does not touch
 * a store.
 */
#include "app/shared/components/crop/crop_image_controller.h"

#include <memory>

#include "app/shared/components/dialogs/off_ui_thread.h"

CropImageStore* CropImageController::imagemSelecionado() const {
    for (CropImageStore* image : images_) {
        if (image->selecionado()) return image;
    }
    return nullptr;
}

int CropImageController::indiceSelecionado() const {
    for (int i = 0; i < images_.size(); ++i) {
        if (images_[i]->selecionado()) return i;
    }
    return -1;
}

void CropImageController::addImage(CropImageStore* store) {
    store->setParent(this);
    images_.append(store);
    emit changed();
}

void CropImageController::removeImage(int index) {
    if (index < 0 || index >= images_.size()) return;
    // Out of the list first, so that listeners to changed no longer find it; deleted later, so
    // that code still running in the store can finish.
    images_.takeAt(index)->deleteLater();
    emit changed();
}

void CropImageController::setLoading(bool loading) {
    loading_ = loading;
    emit changed();
}

void CropImageController::setCropping(bool cropping) {
    isCropping_ = cropping;
    emit changed();
}

void CropImageController::setStatus(CropView::Status status) {
    // Unlike the two setters above, a repeated status stays silent.
    if (status_ == status) return;
    status_ = status;
    emit changed();
}

QList<CropImageStore::ParaComprimir> CropImageController::paraComprimir() const {
    QList<CropImageStore::ParaComprimir> imagens;
    for (const CropImageStore* image : images_) imagens << image->paraComprimir();
    return imagens;
}

QByteArrayList CropImageController::comprimir(const QList<CropImageStore::ParaComprimir>& imagens) {
    QByteArrayList comprimidas;
    for (const CropImageStore::ParaComprimir& imagem : imagens) comprimidas << imagem.comprimida();
    return comprimidas;
}

QCoro::Task<QByteArrayList> CropImageController::comprimirEmSegundoPlano(QList<CropImageStore::ParaComprimir> imagens) {
    auto prontas = std::make_shared<QByteArrayList>();
    // The work returns nothing, so it leaves its result in a list shared with the coroutine.
    std::function<void()> trabalho = [imagens = std::move(imagens), prontas] { *prontas = comprimir(imagens); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    // Rethrown before the list is read, as a failed run leaves it empty.
    if (falha) std::rethrow_exception(falha);
    QByteArrayList copia = *prontas;
    co_return copia;
}
