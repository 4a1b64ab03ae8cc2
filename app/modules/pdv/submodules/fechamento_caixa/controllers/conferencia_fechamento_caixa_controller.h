#pragma once

#include <QList>
#include <functional>
#include <memory>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"
#include "app/shared/reports/report.h"

// The check of one payment method of a session: its movement lines in time order, printed on
// the receipt printer or exported as the report "Conferência de Caixa".
class ConferenciaFechamentoCaixaController : public ObservableStore {
    Q_OBJECT
public:
    ConferenciaFechamentoCaixaController(std::shared_ptr<IDadosEmpresaService> dadosEmpresaService,
                                         std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService,
                                         QObject* parent = nullptr);

    // Keeps the session's record, the method and the device name, and lists the method's lines.
    void setInfo(const FechamentoCaixaDto& fechamentoCaixa, EnumFormaPagamento formaPagamento,
                 const QString& nomeDispositivo);

    const QList<FechamentoCaixaOperacaoItem>& operacoes() const { return operacoes_; }
    EnumFormaPagamento formaPagamento() const { return formaPagamento_; }

    // The printing of the check, to run off the interface thread; refuses an empty list now.
    std::function<void()> impressaoConferencia() const;
    Report<FechamentoCaixaOperacaoItem> gerarReport() const;

    // "Troco/Saída da " for a negative sale line, the kind, and ": " with the sale's identifier.
    static QString descricao(const FechamentoCaixaOperacaoItem& operacao);
    // "em 3X" from two instalments up; empty otherwise.
    static QString parcelasToDisplay(const FechamentoCaixaOperacaoItem& operacao);

private:
    void validarOperacoes() const;

    std::shared_ptr<IDadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService_;
    FechamentoCaixaDto fechamento_;
    EnumFormaPagamento formaPagamento_ = EnumFormaPagamento::dinheiro;
    QString nomeDispositivo_;
    QList<FechamentoCaixaOperacaoItem> operacoes_;
};
