#pragma once

#include <QWidget>

#include "app/shared/time/app_timer.h"

class PdvController;
class QLabel;

// The kiosk's order-done page: the check mark, "Atendimento finalizado!", the attendance number
// when the receipts carry one, "NOVO" and a countdown from 10. It closes once, with true for
// "NOVO" or a tap anywhere (a new order), or with false a second after the count reached 0; the
// back key does nothing.
class AutoatendimentoPedidoRealizadoPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSegundos = 10;

    explicit AutoatendimentoPedidoRealizadoPage(PdvController& controller, QWidget* parent = nullptr);

    int contagem() const { return contagem_; }
    // "Fechando em N..." while the count runs, "Fechando..." at 0.
    static QString textoContagem(int segundos);

signals:
    // The page closes with `novoPedido` (once).
    void fechado(bool novoPedido);

private:
    void tique();
    void fechar(bool novoPedido);

    AppTimer timer_;
    QLabel* contador_;
    int contagem_ = kSegundos;
    bool fechado_ = false;
};
