#pragma once

#include <QDateTime>
#include <QList>
#include <memory>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_forma_pagamento_store.h"

// A cash-register session on screen: its times, its totals (owned) and its movement lines.
class FechamentoCaixaStore : public ObservableStore {
    Q_OBJECT

public:
    explicit FechamentoCaixaStore(QObject* parent = nullptr) : ObservableStore(parent) {}

    BaseStoreFields base;
    QList<FechamentoCaixaOperacaoItem> operacoes;

    const QDateTime& dataAbertura() const { return dataAbertura_; }
    void setDataAbertura(const QDateTime& t) { set(dataAbertura_, t); }
    const QDateTime& dataFechamento() const { return dataFechamento_; }
    void setDataFechamento(const QDateTime& t) { set(dataFechamento_, t); }
    const QString& idDispositivo() const { return idDispositivo_; }
    void setIdDispositivo(const QString& id) { set(idDispositivo_, id); }
    const QList<FechamentoCaixaFormaPagamentoStore*>& formasPagamento() const { return formasPagamento_; }
    // Takes the totals over; the ones held before are freed.
    void setFormasPagamento(const QList<FechamentoCaixaFormaPagamentoStore*>& formas);

    double valorTotal() const;
    // The cash expected in the drawer: the sum of the cash totals.
    double valorEmCaixaDinheiro() const;
    QList<FechamentoCaixaOperacaoItem> operacoesCartaoCreditoSomadas() const;
    QList<FechamentoCaixaOperacaoItem> operacoesEmDinheiroSomadas() const;

    FechamentoCaixaDto toDto() const;
    QString toString() const;

    // None for none; the record must carry its device.
    static std::unique_ptr<FechamentoCaixaStore> fromDto(const std::optional<FechamentoCaixaDto>& dto);

private:
    QDateTime dataAbertura_;
    QDateTime dataFechamento_;
    QString idDispositivo_;
    QList<FechamentoCaixaFormaPagamentoStore*> formasPagamento_;
};
