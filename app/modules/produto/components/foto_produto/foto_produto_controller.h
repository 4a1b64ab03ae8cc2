#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <memory>

class ProdFotoService;

// Loads a product's main photo for a thumbnail: the stored bytes are read on this thread and
// decoded, already shrunk to the thumbnail's size, on a worker, so a screen full of tiles
// never waits on a large picture. A product without a photo loads nothing.
class FotoProdutoController : public QObject {
    Q_OBJECT
public:
    FotoProdutoController(std::shared_ptr<ProdFotoService> service, QSize tamanho, QObject* parent = nullptr);
    ~FotoProdutoController() override;

    // Starts loading that product's photo; the one loading for another product is dropped.
    void setIdProduto(const QString& idProduto);
    const QString& idProduto() const { return idProduto_; }
    // The photo loaded; null while loading and for a product without one.
    const QPixmap& foto() const { return foto_; }
    bool carregando() const { return watcher_.isRunning(); }
    void dispose();

signals:
    void fotoCarregada();

private:
    std::shared_ptr<ProdFotoService> service_;
    QSize tamanho_;
    QString idProduto_;
    QPixmap foto_;
    QFutureWatcher<QImage> watcher_;
};
