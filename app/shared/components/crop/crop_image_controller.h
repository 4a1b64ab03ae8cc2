#pragma once

#include <QCoroTask>

#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QString>

#include "app/shared/components/crop/crop_image_store.h"
#include "app/shared/components/crop/crop_view.h"

// The crop page's state: the picked pictures in picking order, and whether files are being
// read or a cut is running.
class CropImageController : public QObject {
    Q_OBJECT
public:
    explicit CropImageController(QObject* parent = nullptr) : QObject(parent) {}

    // Leaving the page asks first while this is set.
    bool confirmarAoSair = true;

    const QList<CropImageStore*>& images() const { return images_; }
    bool loading() const { return loading_; }
    bool isCropping() const { return isCropping_; }
    CropView::Status status() const { return status_; }
    const QString& mensagem() const { return mensagem_; }
    // The first selected picture; null when none.
    CropImageStore* imagemSelecionado() const;
    int indiceSelecionado() const;

    // Every picture as it is now, ready to be compressed away from the page.
    QList<CropImageStore::ParaComprimir> paraComprimir() const;
    // Each picture made ready for storage, in order; a failure is thrown.
    static QByteArrayList comprimir(const QList<CropImageStore::ParaComprimir>& imagens);
    // The same on a worker thread, so the page keeps turning its loop meanwhile; the failure is
    // rethrown on the awaiting thread.
    static QCoro::Task<QByteArrayList> comprimirEmSegundoPlano(QList<CropImageStore::ParaComprimir> imagens);

    // The controller takes the store.
    void addImage(CropImageStore* store);
    void removeImage(int index);
    void setLoading(bool loading);
    void setCropping(bool cropping);
    void setStatus(CropView::Status status);

signals:
    void changed();

private:
    QList<CropImageStore*> images_;
    bool loading_ = false;
    bool isCropping_ = false;
    CropView::Status status_ = CropView::Status::nothing;
    QString mensagem_ = QStringLiteral("Processando imagem...");
};
