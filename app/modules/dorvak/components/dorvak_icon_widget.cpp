#include "app/modules/dorvak/components/dorvak_icon_widget.h"

#include <QImage>

QPixmap DorvakIconWidget::imagemDe(const QString& imagemBase64, int tamanho, qreal escala) {
    const QString texto = imagemBase64.trimmed();
    if (texto.isEmpty()) return {};
    const auto bytes = QByteArray::fromBase64Encoding(texto.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QImage imagem;
    if (!bytes || !imagem.loadFromData(*bytes)) return {};
    QPixmap desenho = QPixmap::fromImage(imagem.scaled(QSize(tamanho, tamanho) * escala, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    desenho.setDevicePixelRatio(escala);
    return desenho;
}

DorvakIconWidget::DorvakIconWidget(const std::optional<QString>& imagemBase64, int tamanho, const QIcon& iconePadrao, QWidget* parent)
    : QLabel(parent) {
    setFixedSize(tamanho, tamanho);
    setAlignment(Qt::AlignCenter);
    const qreal escala = devicePixelRatioF();
    QPixmap desenho = imagemDe(imagemBase64.value_or(QString()), tamanho, escala);
    mostraImagem_ = !desenho.isNull();
    if (!mostraImagem_) desenho = iconePadrao.pixmap(QSize(tamanho, tamanho), escala);
    setPixmap(desenho);
}
