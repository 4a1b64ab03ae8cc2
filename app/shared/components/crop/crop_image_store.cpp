/*
 * Holds one picked picture both as bytes and decoded, with its crop settings, and makes it ready
 * for storage. setImagemCortada replaces the current picture while the one first read is kept, so
 * a cut can be undone. Compression works from the current bytes and quadro_, decoding the bytes
 * only when quadro_ is null.
 */
#include "app/shared/components/crop/crop_image_store.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"

// quadro_ copies the member, not the parameter, which has been moved from by then; this needs
// decodificada_ to be declared before it.
CropImageStore::CropImageStore(const QByteArray& imagem, QImage decodificada, QObject* parent)
    : QObject(parent),
      key_(QUuid::createUuid()),
      imagem_(imagem),
      decodificada_(std::move(decodificada)),
      imagemCortada_(imagem),
      quadro_(decodificada_) {}

// Rounding up makes the writer's division land on the level asked: level 6 gives 60.67, so 61 and
// quality 39, which turns back into 61 * 9 / 91 = 6.03. Rounded down, it would come out as 5.
QByteArray CropImageStore::encodePng(const QImage& image, int level) {
    // Qt's PNG writer takes a quality and turns it into (100 - quality) * 9 / 91.
    const int quality = 100 - static_cast<int>(std::ceil(level * 91.0 / 9.0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(quality);
    if (!writer.write(image)) throw AppException(QStringLiteral("Não foi possível gravar a imagem."));
    return png;
}

QByteArray CropImageStore::comprimir(const QByteArray& imagem, EnumCropImage modo, const QImage& decodificada) {
    const double kb = imagem.size() / 1024.0;
    if (modo == EnumCropImage::crop_capa) {
        if (kb < 120) return imagem;
        const QImage image = decodificada.isNull() ? QImage::fromData(imagem) : decodificada;
        if (image.isNull()) return imagem;
        if (image.width() <= 1600 && image.height() <= 1600) return encodePng(image, 6);
        const QImage resized = image.width() < image.height()
                                   ? image.scaledToHeight(1600, Qt::SmoothTransformation)
                                   : image.scaledToWidth(1600, Qt::SmoothTransformation);
        return encodePng(resized, 6);
    }
    if (kb < 25) return imagem;
    QImage image = decodificada.isNull() ? QImage::fromData(imagem) : decodificada;
    if (image.isNull()) throw AppException(QStringLiteral("Erro ao decodificar a imagem."));
    // 500 by 900 gives 333 by 600; a square over 600 takes this first branch, and a picture within
    // 600 keeps its size.
    if (image.width() >= image.height() && image.width() > 600) {
        image = image.scaledToWidth(600, Qt::SmoothTransformation);
    } else if (image.height() >= image.width() && image.height() > 600) {
        image = image.scaledToHeight(600, Qt::SmoothTransformation);
    }
    return encodePng(image, 5);
}

void CropImageStore::setImage(const QByteArray& imagem) {
    imagem_ = imagem;
    emit changed();
}

// Passing no bytes goes back to the picture as read. quadro_ is replaced as well and must show the
// same picture as the bytes, since comprimir encodes it in preference to them; left null, the
// bytes are decoded instead.
void CropImageStore::setImagemCortada(const std::optional<QByteArray>& imagem, QImage decodificada) {
    imagemCortada_ = imagem;
    quadro_ = std::move(decodificada);
    emit changed();
}

void CropImageStore::setModoCorte(EnumCropImage modo) {
    cropImage_ = modo;
    // The ratio stays as it was: after crop_16_9 the circle keeps 4.0.
    if (modo == EnumCropImage::circulo) {
        settings_.circle = true;
    } else {
        settings_.circle = false;
        settings_.aspectRatio = EnumCropImageValues::ratio(modo);
    }
    emit changed();
}

void CropImageStore::setSelecionado(bool selecionado) {
    selecionado_ = selecionado;
    emit changed();
}

void CropImageStore::getAspectRatio(const QString& path) {
    const QSize size = QImageReader(path).size();
    if (size.isValid() && size.height() > 0) setInitialSize(qMin(1.0, double(size.width()) / size.height()));
}

void CropImageStore::setInitialSize(double size) { settings_.initialSize = size; }

// The first report is the baseline for alterado(), which turns true only when a later one differs;
// a rectangle moved back to its start counts as unchanged.
void CropImageStore::reportRect(const QRectF& rect) {
    if (!firstRect_) {
        firstRect_ = rect;
    } else {
        lastRect_ = rect;
    }
}

void CropImageStore::clearRects() {
    firstRect_.reset();
    lastRect_.reset();
}
