#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/pdv/components/abertura_caixa/abertura_caixa_dialog.h"
#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"

// The counter's dialogs as the sale screen shows them, over the screen it is given (the main
// window until then).
class PdvDialogos : public IPdvDialogos {
public:
    void setContexto(QWidget* contexto) { contexto_ = contexto; }
    // What the opening dialog opens the register through.
    void setAbertura(AberturaCaixaDialog::Servicos abertura) { abertura_ = std::move(abertura); }

    QCoro::Task<std::optional<double>> informarQuantidade(
        std::shared_ptr<VendaItemStore> copia, std::function<std::optional<QString>(double)> verificar) override;
    QCoro::Task<std::optional<double>> confirmarQuantidade(double quantidade) override;
    QCoro::Task<std::optional<double>> confirmarPrecoVenda(std::shared_ptr<VendaItemStore> item) override;
    QCoro::Task<double> pesando(std::function<QCoro::Task<double>()> leitura) override;
    QCoro::Task<OpcaoFalhaBalanca> falhaBalanca(const QString& mensagem) override;
    QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& mensagem, const QString& textoPermissao,
                                                               EnumTipoAutenticacao tipo) override;
    QCoro::Task<> aberturaCaixa() override;

private:
    QPointer<QWidget> contexto_;
    AberturaCaixaDialog::Servicos abertura_;
};
