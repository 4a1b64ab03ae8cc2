#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"

// The counter's dialogs as the sale screen shows them, over the screen it is given (the main
// window until then).
class PdvDialogos : public IPdvDialogos {
public:
    void setContexto(QWidget* contexto) { contexto_ = contexto; }

    QCoro::Task<std::optional<double>> informarQuantidade(
        std::shared_ptr<VendaItemStore> copia, std::function<std::optional<QString>(double)> verificar) override;
    QCoro::Task<std::optional<double>> confirmarQuantidade(double quantidade) override;
    QCoro::Task<std::optional<double>> confirmarPrecoVenda(std::shared_ptr<VendaItemStore> item) override;
    QCoro::Task<double> pesando(std::function<QCoro::Task<double>()> leitura) override;
    QCoro::Task<OpcaoFalhaBalanca> falhaBalanca(const QString& mensagem) override;

private:
    QPointer<QWidget> contexto_;
};
