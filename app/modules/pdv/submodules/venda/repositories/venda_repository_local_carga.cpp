#include <QHash>
#include <QSet>

#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_full_load.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

template <typename T>
QString idDe(const T& record) {
    const BaseDtoFields* base = RecordBase::of(record);
    return base ? base->id : QString();
}

template <typename T>
bool contem(const QList<T>& lista, const QString& id) {
    for (const T& r : lista)
        if (idDe(r) == id) return true;
    return false;
}

// What a sale gathers while its rows are walked: where each child already sits, so a child that
// the joins repeat on many rows is added once.
struct Montagem {
    VendaDto venda;
    QHash<QString, qsizetype> itens, composicoes, taxas;
    QSet<QString> devolvidos, recebimentos, contas, pagamentos, ordens;
};

int comparaSemAcento(const QString& a, const QString& b) {
    const auto normal = [](const QString& s) { return s.isNull() ? QString() : removerAcentos(s).toLower(); };
    return QString::compare(normal(a), normal(b));
}

}  // namespace

QList<VendaDto> VendaRepositoryLocal::getFull(const ReadOptions<VendaDto>& options) const {
    VendaReadOptions vendas;
    vendas.deleted = options.deleted;
    vendas.id = options.id;
    vendas.limit = options.limit;
    vendas.offset = options.offset;
    vendas.test = options.test;
    vendas.txn = options.txn;
    vendas.where = options.where;
    vendas.whereArgs = options.whereArgs;
    return getFullVendas(vendas);
}

QList<VendaDto> VendaRepositoryLocal::getFullVendas(const VendaReadOptions& o) const {
    QVariantList args;
    if (!o.idCliente.isNull()) args << o.idCliente;
    args << o.whereArgs;
    if (!o.id.isNull()) args << o.id;
    const QString sql = VendaFullLoad::sql(o.deleted, !o.idCliente.isNull(), o.where, !o.id.isNull(), o.orderByDesc,
                                           o.limit, o.offset);
    const QList<SqlRow> rows = o.txn ? o.txn->rawQuery(sql, args) : database()->rawQuery(sql, args);

    static const VendaItemRepositoryLocal itemRepo;
    static const VendaItemComposicaoRepositoryLocal composicaoRepo;
    static const VendaTaxaServicoRepositoryLocal taxaRepo;
    static const VendaItemPagamentoParcelaRepositoryLocal parcelaRepo;
    static const VendaItemComplementoItemRepositoryLocal complementoRepo;
    static const VendaItemTransferenciaRepositoryLocal transferenciaRepo;
    static const VendaFormaPagamentoRepositoryLocal pagamentoRepo;
    static const RecebimentoPagamentoRepositoryLocal recebimentoRepo;
    static const VendaAtendimentoChildRepositoryLocal atendimentoRepo;

    QList<Montagem> montagens;
    QHash<QString, qsizetype> porVenda;
    const auto presente = [](const SqlRow& row, const char* coluna) {
        return !row.value(QLatin1String(coluna)).isNull();
    };
    for (const SqlRow& row : rows) {
        const QString idVenda = row.value(QStringLiteral("id_venda")).toString();
        auto found = porVenda.constFind(idVenda);
        if (found == porVenda.constEnd()) {
            found = porVenda.insert(idVenda, montagens.size());
            montagens.append(Montagem{fromMap(row), {}, {}, {}, {}, {}, {}, {}, {}});
        }
        Montagem& m = montagens[*found];
        VendaDto& v = m.venda;

        const QString idItem = row.value(QStringLiteral("id_venda_item")).toString();
        if (!idItem.isNull() && !m.itens.contains(idItem)) {
            m.itens.insert(idItem, v.itens.size());
            v.itens.append(itemRepo.fromMapVenda(row));
        }
        const QString idDevolvido = row.value(QStringLiteral("id_venda_item_devolvido")).toString();
        if (!idDevolvido.isNull() && !m.devolvidos.contains(idDevolvido)) {
            m.devolvidos.insert(idDevolvido);
            v.itensDevolvidos.append(devolvidos_->fromMapVenda(row));
        }
        const QString idComposicao = row.value(QStringLiteral("id_venda_item_composicao")).toString();
        if (!idComposicao.isNull() && !m.composicoes.contains(idComposicao)) {
            m.composicoes.insert(idComposicao, v.composicoes.size());
            v.composicoes.append(composicaoRepo.fromMapVenda(row));
        }
        const QString idTaxa = row.value(QStringLiteral("id_venda_taxa_servico")).toString();
        if (!idTaxa.isNull() && !m.taxas.contains(idTaxa)) {
            m.taxas.insert(idTaxa, v.taxasServico.size());
            v.taxasServico.append(taxaRepo.fromMapVenda(row));
        }
        const QString idParcela = row.value(QStringLiteral("id_venda_item_pagamento_parcela")).toString();
        if (!idParcela.isNull()) {
            const auto item = m.itens.constFind(row.value(QStringLiteral("venda_item_pagamento_parcela_id_venda_item")).toString());
            const auto composicao = m.composicoes.constFind(
                row.value(QStringLiteral("venda_item_pagamento_parcela_id_venda_item_composicao")).toString());
            const auto taxa =
                m.taxas.constFind(row.value(QStringLiteral("venda_item_pagamento_parcela_id_venda_taxa_servico")).toString());
            if (item != m.itens.constEnd() && !contem(v.itens[*item].vendaItemPagamentoParcelas, idParcela))
                v.itens[*item].vendaItemPagamentoParcelas.append(parcelaRepo.fromMapVenda(row));
            else if (composicao != m.composicoes.constEnd()) {
                if (!contem(v.composicoes[*composicao].vendaItemPagamentoParcelas, idParcela))
                    v.composicoes[*composicao].vendaItemPagamentoParcelas.append(parcelaRepo.fromMapVenda(row));
            } else if (taxa != m.taxas.constEnd() && !contem(v.taxasServico[*taxa].parcelas, idParcela))
                v.taxasServico[*taxa].parcelas.append(parcelaRepo.fromMapVenda(row));
        }
        const QString idRecebimento = row.value(QStringLiteral("id_recebimento_pagamento")).toString();
        if (!idRecebimento.isNull() && !m.recebimentos.contains(idRecebimento)) {
            m.recebimentos.insert(idRecebimento);
            v.recebimentosPagamentos.append(recebimentoRepo.fromMapVenda(row));
        }
        const QString idConta = row.value(QStringLiteral("id_conta_pagar_receber_venda")).toString();
        if (!idConta.isNull() && !m.contas.contains(idConta)) {
            m.contas.insert(idConta);
            v.contasPagarReceber.append(contas_.fromMapVenda(row));
        }
        const QString idPagamento = row.value(QStringLiteral("id_venda_forma_pagamento")).toString();
        if (!idPagamento.isNull() && !m.pagamentos.contains(idPagamento)) {
            m.pagamentos.insert(idPagamento);
            v.pagamento.todas().append(pagamentoRepo.fromMapVenda(row));
        }
        if (presente(row, "id_venda_item_complemento_item")) {
            const auto item = m.itens.constFind(idItem);
            const QString idComplemento = row.value(QStringLiteral("id_venda_item_complemento_item")).toString();
            if (item != m.itens.constEnd() && !contem(v.itens[*item].vendaItemComplementoItems, idComplemento)) {
                QList<VendaItemComplementoItemDto>& complementos = v.itens[*item].vendaItemComplementoItems;
                complementos.append(complementoRepo.fromMapVenda(row));
                std::stable_sort(complementos.begin(), complementos.end(), [](const auto& a, const auto& b) {
                    const int grupo = comparaSemAcento(a.descricaoComplemento, b.descricaoComplemento);
                    return grupo != 0 ? grupo < 0 : comparaSemAcento(a.descricao, b.descricao) < 0;
                });
            }
        }
        if (presente(row, "id_venda_item_transferencia")) {
            const auto item = m.itens.constFind(idItem);
            if (item != m.itens.constEnd()) v.itens[*item].vendaItemTransferencia = transferenciaRepo.fromMapVendaItem(row);
        }
        if (presente(row, "id_venda_atendimento") && (!v.atendimento || !v.atendimento->base || v.atendimento->base->id.isEmpty()))
            v.atendimento = atendimentoRepo.fromMapVenda(row);
        const QString idOrdem = row.value(QStringLiteral("id_venda_ordem_pagamento")).toString();
        if (!idOrdem.isNull() && !m.ordens.contains(idOrdem)) {
            m.ordens.insert(idOrdem);
            v.ordensPagamento.append(ordens_->fromMapVenda(row));
        }
    }

    QList<VendaDto> vendas;
    vendas.reserve(montagens.size());
    for (Montagem& m : montagens) {
        if (o.test && !o.test(m.venda)) continue;
        for (VendaItemComposicaoDto& composicao : m.venda.composicoes)
            for (const VendaItemDto& item : m.venda.itens)
                if (item.idVendaItemComposicao == composicao.base.id) composicao.itens.append(item);
        vendas.append(std::move(m.venda));
    }
    return vendas;
}
