#pragma once

#include <QColor>
#include <QPixmap>

class QWidget;

// The leading pictures of the settings menu: line symbols on a tile of the theme colour.
enum class ConfiguracoesIcone {
    empresa,
    sincronizacao,
    usuarios,
    cadeado,
    historico,
    documento,
    documentoCancelado,
    nuvemPendente,
    etiqueta,
    lupa,
    maquininha,
    enviar,
    banco,
    pix,
    calendario,
    loja,
    entregador,
    sacola,
    rota,
    balanca,
    qrCode,
    mesa,
    toque,
    pastas,
    regua,
    caminhao,
    mapa,
    impressora,
    recibo,
    dispositivo,
    backup,
    download,
};

namespace ConfiguracoesIcones {

// The symbol alone, `size` pixels square.
QPixmap pixmap(ConfiguracoesIcone icone, int size, const QColor& color);
// A 40-pixel tile of `color` at 12 % holding the symbol in `color`.
QWidget* tile(ConfiguracoesIcone icone, const QColor& color);

}  // namespace ConfiguracoesIcones
