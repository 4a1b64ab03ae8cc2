#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <optional>

// An icon the tax-data service sends as Base64 image data, drawn `tamanho` wide and high and
// scaled to fit that square without cropping. Blank text, text that is not Base64, or bytes
// that are not an image show `iconePadrao` at that size instead.
class DorvakIconWidget : public QLabel {
public:
    DorvakIconWidget(const std::optional<QString>& imagemBase64, int tamanho, const QIcon& iconePadrao, QWidget* parent = nullptr);

    // Whether the service's image is shown (false: the fallback).
    bool mostraImagem() const { return mostraImagem_; }

    // The image of `imagemBase64` fitted into a `tamanho` square; null when the text is blank,
    // not Base64, or not an image.
    static QPixmap imagemDe(const QString& imagemBase64, int tamanho, qreal escala = 1.0);

private:
    bool mostraImagem_ = false;
};
