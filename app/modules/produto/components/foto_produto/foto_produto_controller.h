#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <functional>
#include <memory>

class ProdFotoService;

// Loads a product's main photo for a thumbnail: the stored bytes are read on this thread and
// decoded, already shrunk to the thumbnail's size, on a computing worker, so a screen full of
// tiles never waits on a large picture, nor a picture on the network calls of other workers.
// A product without a photo loads nothing.
class FotoProdutoController : public QObject {
    Q_OBJECT
public:
    FotoProdutoController(std::shared_ptr<ProdFotoService> service, QSize tamanho, QObject* parent = nullptr);
    ~FotoProdutoController() override;

    // Starts loading that product's photo; the one loading for another product is dropped.
    void setIdProduto(const QString& idProduto);
    const QString& idProduto() const { return idProduto_; }
    // Shows these bytes (none: the stand-in picture) without asking the photo service,
    // decoded on a worker like a stored photo; `onFotoCarregada` hears of them at once.
    void setFoto(const QByteArray& bytes);
    const QByteArray& bytes() const { return bytes_; }
    void setOnFotoCarregada(std::function<void(const QByteArray&)> callback) { onFotoCarregada_ = std::move(callback); }
    // The photo loaded; null while loading and for a product without one.
    const QPixmap& foto() const { return foto_; }
    bool carregando() const { return watcher_.isRunning(); }
    void dispose();

signals:
    void fotoCarregada();
    // A photo started decoding: the thumbnail shimmers until fotoCarregada.
    void carregandoIniciado();

private:
    std::shared_ptr<ProdFotoService> service_;
    QSize tamanho_;
    QString idProduto_;
    QPixmap foto_;
    QFutureWatcher<QImage> watcher_;
    QByteArray bytes_;
    std::function<void(const QByteArray&)> onFotoCarregada_;
    // Starts decoding `bytes` on a worker; the one decoding before is dropped.
    void decodificar(const QByteArray& bytes);
};
