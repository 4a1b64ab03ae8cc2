/*
 * Makes, finds and withdraws the receivables of sales on account, and refuses those that may not
 * be received yet. An open receivable is one without a live row in recebimento_pagamento: get
 * tests this in SQL, and desfazerContasPagarReceberVenda takes its rows from get, so both share
 * one rule. gerarContasReceberVenda saves nothing, so its caller has to store the result. The
 * check before a receipt reads the sales through vendas_ and takes no transaction.
 */
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"

#include <QSet>
#include <algorithm>

#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/app_exception.h"

ContaPagarReceberService::ContaPagarReceberService(std::shared_ptr<ContaPagarReceberRepositoryLocal> repository,
                                                   std::shared_ptr<VendaRepositoryLocal> vendas)
    : BaseService(std::move(repository)),
      vendas_(vendas ? std::move(vendas) : std::make_shared<VendaRepositoryLocal>()) {}

QList<ContaPagarReceberDto> ContaPagarReceberService::get(const QString& idCliente, const QString& idVenda,
                                                          DatabaseExecutor* txn) const {
    // With neither id the query would have no owner condition and would return the open
    // receivables of everyone.
    if (idCliente.isEmpty() && idVenda.isEmpty()) return {};
    ReadOptions<ContaPagarReceberDto> options;
    options.txn = txn;
    // Only the conditions given, so the sale's or the customer's index finds the rows.
    QStringList condicoes;
    // The placeholders are positional, so each condition and its argument are appended together,
    // the sale before the customer.
    if (!idVenda.isEmpty()) {
        condicoes << QStringLiteral("id_venda = ?");
        options.whereArgs << idVenda;
    }
    if (!idCliente.isEmpty()) {
        condicoes << QStringLiteral("id_cliente = ?");
        options.whereArgs << idCliente;
    }
    // A soft-deleted receipt does not count, so removing a receipt opens its receivable again.
    condicoes << QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM recebimento_pagamento r WHERE r.id_conta_pagar_receber = "
        "conta_pagar_receber.id_conta_pagar_receber AND r.data_hora_deletado IS NULL)");
    options.where = condicoes.join(QStringLiteral(" AND "));
    options.orderBy = QStringLiteral("vencimento");
    return repository().getAll(options);
}

QList<ContaPagarReceberDto> ContaPagarReceberService::gerarContasReceberVenda(const VendaDto& venda) {
    QList<VendaFormaPagamentoDto> crediario;
    for (const VendaFormaPagamentoDto& f : venda.pagamento.formasPagamento())
        if (f.formaPagamento == EnumFormaPagamento::crediario && !(f.base && f.base->isDeleted())) crediario << f;
    // Removed payments are gone before the numbering, so n counts live instalments. The stable
    // sort keeps payments due at the same moment in the sale's order.
    std::stable_sort(crediario.begin(), crediario.end(),
                     [](const auto& a, const auto& b) { return a.vencimento < b.vencimento; });
    // Device 1 and sale 42 give "001.42-"; three digits is a minimum width, so device 1234 stays
    // whole, and a missing code counts as 0.
    const QString prefixo = QStringLiteral("%1.%2-")
                                .arg(venda.codigoDispositivo.value_or(0), 3, 10, QLatin1Char('0'))
                                .arg(venda.codigoVenda.value_or(0));
    QList<ContaPagarReceberDto> contas;
    for (qsizetype k = 0; k < crediario.size(); ++k) {
        ContaPagarReceberDto conta;
        conta.base = BaseDtoFields();
        // Each call gives new ids, so two calls for one sale make two separate sets;
        // temContasVenda tells whether a set was already stored.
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
    // Reading through txn lets get see what this transaction already wrote. Received instalments
    // are not in the list and stay.
    for (const ContaPagarReceberDto& conta : get(QString(), venda.base->id, &txn))
        repository().deleteInTransaction(conta, txn);
}

bool ContaPagarReceberService::temContasVenda(const QString& idVenda, DatabaseExecutor* txn) const {
    if (idVenda.isEmpty()) return false;
    ReadOptions<ContaPagarReceberDto> options;
    options.txn = txn;
    options.where = QStringLiteral("id_venda = ?");
    options.whereArgs = {idVenda};
    options.limit = 1;
    return !repository().getAll(options).isEmpty();
}

void ContaPagarReceberService::validarContasPagarReceberSelecionadas(const QList<ContaPagarReceberDto>& contas) const {
    QStringList ids;
    // Three instalments of one sale ask for that sale once.
    for (const ContaPagarReceberDto& conta : contas)
        if (!conta.idVenda.isEmpty() && !ids.contains(conta.idVenda)) ids << conta.idVenda;
    if (ids.isEmpty()) return;
    QHash<QString, VendaSimpleDto> vendas;
    for (const VendaSimpleDto& venda : vendas_->getVendasSimpleByIdList(ids)) vendas.insert(venda.id, venda);
    const QString negociacao = EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower();
    for (const ContaPagarReceberDto& conta : contas) {
        // The iterator is dereferenced only past the constEnd test below.
        const auto venda = vendas.constFind(conta.idVenda);
        if (conta.idVenda.isEmpty() || venda == vendas.constEnd()) continue;
        // A delivery must pass both checks: a finish date does not help while its status is
        // another, and a finished status still needs the date.
        if (venda->tipoVenda == EnumTipoVenda::delivery && venda->statusDelivery != EnumDeliveryPedidoStatus::finalizado)
            throw AppException(QStringLiteral("Não é possível selecionar um recebimento de um delivery não finalizado.\n"
                                              "Recebimento: ") +
                               conta.documento + QLatin1Char('.'));
        if (venda->dataHoraFinalizada.isNull())
            throw AppException(QStringLiteral("Não é possível selecionar um recebimento de uma ") + negociacao +
                               QStringLiteral(" não finalizada.\nRecebimento: ") + conta.documento + QLatin1Char('.'));
    }
}
