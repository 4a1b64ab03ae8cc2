#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/dtos/total_por_forma_pagamento_rel_dto.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The operations of one payment method as the totals listed them, with the period and device
// of the filtering that found them, exported as "Operações por forma de pagamento".
class OperacoesPorFormaPagamentoRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
    };

    explicit OperacoesPorFormaPagamentoRelController(Servicos servicos, QObject* parent = nullptr);

    void init(QDateTime dataHoraInicial, QDateTime dataHoraFinal, QString dispositivo,
              TotalPorFormaPagamentoRelDto totalPorFormaPagamento);

    const TotalPorFormaPagamentoRelDto& totalPorFormaPagamento() const { return total_; }
    const QDateTime& dataHoraInicial() const { return inicio_; }
    const QDateTime& dataHoraFinal() const { return fim_; }
    const QString& dispositivo() const { return dispositivo_; }

    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    Report<FechamentoCaixaOperacaoItem> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    Servicos s_;
    TotalPorFormaPagamentoRelDto total_;
    QDateTime inicio_;
    QDateTime fim_;
    QString dispositivo_;
};
