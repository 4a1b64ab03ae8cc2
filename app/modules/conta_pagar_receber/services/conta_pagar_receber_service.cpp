#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"

#include <algorithm>

#include "app/shared/dtos/uuid.h"

QList<ContaPagarReceberDto> ContaPagarReceberService::get(const QString& idCliente, const QString& idVenda,
                                                          DatabaseExecutor* txn) const {
    if (idCliente.isEmpty() && idVenda.isEmpty()) return {};
    ReadOptions<ContaPagarReceberDto> options;
    options.txn = txn;
    options.where = QStringLiteral(
        "(? IS NULL OR id_cliente = ?) AND (? IS NULL OR id_venda = ?) AND NOT EXISTS (SELECT 1 FROM "
        "recebimento_pagamento r WHERE r.id_conta_pagar_receber = conta_pagar_receber.id_conta_pagar_receber "
        "AND r.data_hora_deletado IS NULL)");
    const QVariant cliente = idCliente.isEmpty() ? QVariant() : QVariant(idCliente);
    const QVariant venda = idVenda.isEmpty() ? QVariant() : QVariant(idVenda);
    options.whereArgs = {cliente, cliente, venda, venda};
    options.orderBy = QStringLiteral("vencimento");
    return repository().getAll(options);
}

QList<ContaPagarReceberDto> ContaPagarReceberService::gerarContasReceberVenda(const VendaDto& venda) {
    QList<VendaFormaPagamentoDto> crediario;
    for (const VendaFormaPagamentoDto& f : venda.pagamento.formasPagamento())
        if (f.formaPagamento == EnumFormaPagamento::crediario && !(f.base && f.base->isDeleted())) crediario << f;
    std::stable_sort(crediario.begin(), crediario.end(),
                     [](const auto& a, const auto& b) { return a.vencimento < b.vencimento; });
    const QString prefixo = QStringLiteral("%1.%2-")
                                .arg(venda.codigoDispositivo.value_or(0), 3, 10, QLatin1Char('0'))
                                .arg(venda.codigoVenda.value_or(0));
    QList<ContaPagarReceberDto> contas;
    for (qsizetype k = 0; k < crediario.size(); ++k) {
        ContaPagarReceberDto conta;
        conta.base = BaseDtoFields();
        conta.base->id = Uuid::v1();
        conta.tipoConta = EnumTipoConta::crediario;
        conta.idCliente = venda.idCliente();
        conta.idVenda = venda.base ? venda.base->id : QString();
        conta.idVendaFormaPagamento = crediario[k].base ? crediario[k].base->id : QString();
        conta.positivaNegativa = true;
        conta.valor = crediario[k].valor;
        conta.vencimento = crediario[k].vencimento;
        conta.documento = prefixo + QString::number(k + 1) + QLatin1Char('/') + QString::number(crediario.size());
        contas << conta;
    }
    return contas;
}

void ContaPagarReceberService::desfazerContasPagarReceberVenda(const VendaDto& venda, DatabaseExecutor& txn) const {
    if (!venda.base || venda.base->id.isEmpty()) return;
    for (const ContaPagarReceberDto& conta : get(QString(), venda.base->id, &txn))
        repository().deleteInTransaction(conta, txn);
}
