#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QUuid>
#include <optional>

#include "app/shared/components/crop/crop_view.h"
#include "app/shared/components/crop/enum_crop_image.h"

// One picked picture on the crop page: the picture as read, its current (cut) picture, the
// crop mode and what the crop view was told and reported.
class CropImageStore : public QObject {
    Q_OBJECT
public:
    // `decodificada`: the picture as decoded from `imagem`, kept so that neither the crop view
    // nor the compression decodes it again.
    explicit CropImageStore(const QByteArray& imagem, QImage decodificada = {}, QObject* parent = nullptr);

    const QUuid& key() const { return key_; }
    // The commands for this picture's crop view.
    const CropView::Settings& cropSettings() const { return settings_; }

    const QByteArray& imagemOriginal() const { return imagem_; }
    const QImage& decodificadaOriginal() const { return decodificada_; }
    QByteArray imagemCortada() const { return imagemCortada_ ? *imagemCortada_ : imagem_; }
    bool imagemAlterada() const { return imagemCortada() != imagem_; }
    bool alterado() const { return lastRect_ && lastRect_ != firstRect_; }
    bool selecionado() const { return selecionado_; }
    EnumCropImage modo() const { return cropImage_; }
    bool isLivre() const { return cropImage_ == EnumCropImage::livre; }
    bool isCircleUi() const { return cropImage_ == EnumCropImage::circulo; }
    bool isCrop_1_1() const { return cropImage_ == EnumCropImage::crop_square; }
    bool isCrop_5_4() const { return cropImage_ == EnumCropImage::crop_5_4; }
    bool isCrop_16_9() const { return cropImage_ == EnumCropImage::crop_16_9; }
    bool isCrop_7_5() const { return cropImage_ == EnumCropImage::crop_7_5; }
    bool isCrop_8_16() const { return cropImage_ == EnumCropImage::crop_8_16; }
    bool isCropCapa_16_4() const { return cropImage_ == EnumCropImage::crop_capa; }

    // The current picture decoded; null when only its bytes are known.
    const QImage& quadro() const { return quadro_; }

    // What compressing the current picture needs, apart from the store, so a worker can do it.
    struct ParaComprimir {
        QByteArray imagem;
        QImage decodificada;
        EnumCropImage modo = EnumCropImage::livre;
        QByteArray comprimida() const { return comprimir(imagem, modo, decodificada); }
    };
    ParaComprimir paraComprimir() const { return {imagemCortada(), quadro_, cropImage_}; }
    // The current picture made ready for storage by its mode (see comprimir).
    QByteArray imagemComprimida() const { return paraComprimir().comprimida(); }
    // Covers: under 120 KB or undecodable as they are, else PNG level 6 with the longer side at
    // most 1600. Others: under 25 KB as they are, else PNG level 5 with the longer side at most
    // 600; an undecodable one fails with "Erro ao decodificar a imagem.". `decodificada`, when
    // given, is `imagem` decoded already.
    static QByteArray comprimir(const QByteArray& imagem, EnumCropImage modo, const QImage& decodificada = {});
    // PNG at a zlib compression level (0 to 9).
    static QByteArray encodePng(const QImage& image, int level);

    void setImage(const QByteArray& imagem);
    // `decodificada`: `imagem` decoded, when at hand.
    void setImagemCortada(const std::optional<QByteArray>& imagem, QImage decodificada = {});
    // Sets the mode and configures the crop view as the mode's button does.
    void setModoCorte(EnumCropImage modo);
    void setSelecionado(bool selecionado);
    // Width ÷ height of the picture in `path`, at most 1; unchanged when it can't be read.
    void getAspectRatio(const QString& path);
    void setInitialSize(double size);

    // What the crop view reports: the first rectangle, then the latest.
    void reportRect(const QRectF& rect);
    void clearRects();
    void clearFirstRect() { firstRect_.reset(); }
    void clearLastRect() { lastRect_.reset(); }

signals:
    void changed();

private:
    QUuid key_;
    EnumCropImage cropImage_ = EnumCropImage::livre;
    CropView::Settings settings_;
    std::optional<QRectF> firstRect_;
    std::optional<QRectF> lastRect_;
    QByteArray imagem_;
    QImage decodificada_;
    std::optional<QByteArray> imagemCortada_;
    // The current picture (the cut one, else the picture as read) decoded.
    QImage quadro_;
    bool selecionado_ = false;
};
