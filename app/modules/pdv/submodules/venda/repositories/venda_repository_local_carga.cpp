/*
 * Turns the rows of one wide joined statement into complete sales, each holding its lines,
 * returns, compositions, service fees, payments, receivables and other children. The joins repeat
 * a sale and its children over many rows, so a per-sale working record remembers which ids were
 * already taken. Within a row the order of steps matters: the sale is found or opened first, then
 * its lines, compositions and fees, and only then the instalments, add-ons and transfers that hang
 * from them. Once the last row is read, add-ons are sorted, the caller's test is applied, and
 * lines are copied into their compositions.
 */
#include <QHash>
#include <QSet>

#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_full_load.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_full_load_colunas.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// Gives a null string for a record that has no base, so callers can compare ids without checking
// for one first.
template <typename T>
QString idDe(const T& record) {
    const BaseDtoFields* base = RecordBase::of(record);
    return base ? base->id : QString();
}

// A linear scan, used for the instalments of one parent, whose ids are not kept in a set of the
// working record.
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
    // Positions in the sale's lists rather than pointers: a list may move its elements as it
    // grows, while an index stays right because the walk only appends. Removing or reordering a
    // child during the walk would send instalments and add-ons to the wrong parent.
    QHash<QString, qsizetype> itens, composicoes, taxas;
    // Nothing is attached to these children later in the walk, so knowing that an id was seen is
    // enough and no position is kept.
    QSet<QString> devolvidos, recebimentos, contas, pagamentos, ordens, complementos;
};

// A line's add-ons by group, then by name, accents and case aside. Each key is made once: a
// marketplace line can carry thousands of add-ons.
void ordenarComplementos(QList<VendaItemComplementoItemDto>& complementos) {
    if (complementos.size() < 2) return;
    const auto normal = [](const QString& s) { return s.isNull() ? QString() : removerAcentos(s).toLower(); };
    QList<std::pair<std::pair<QString, QString>, qsizetype>> chaves;
    chaves.reserve(complementos.size());
    // The position travels with its key, so the sort moves small pairs instead of whole add-ons.
    // The null test in the key function keeps a missing group or name as an empty key, which sorts
    // first.
    for (qsizetype i = 0; i < complementos.size(); ++i)
        chaves.append({{normal(complementos[i].descricaoComplemento), normal(complementos[i].descricao)}, i});
    // Stable, so add-ons with equal group and name keep the order in which the rows brought them.
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) {
        const int grupo = QString::compare(a.first.first, b.first.first);
        return grupo != 0 ? grupo < 0 : QString::compare(a.first.second, b.first.second) < 0;
    });
    QList<VendaItemComplementoItemDto> ordenados;
    ordenados.reserve(complementos.size());
    // Each position occurs once among the keys, so no add-on is read again after being moved out.
    for (const auto& chave : chaves) ordenados.append(std::move(complementos[chave.second]));
    complementos = std::move(ordenados);
}

}  // namespace

// The generic read of the parent class, carried over to the sale's own options. The customer
// filter and the descending order keep their defaults here; a caller that needs either goes to
// getFullVendas.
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
    // The values are bound by position, so customer, row condition and id must be added in the
    // order their conditions take in the statement. Null, not empty, means no filter: an empty but
    // non-null id still adds its condition.
    if (!o.idCliente.isNull()) args << o.idCliente;
    args << o.whereArgs;
    if (!o.id.isNull()) args << o.id;
    // The page goes into the statement while the caller's test runs on the loaded sales, so a page
    // can come back short: with a limit of 15 and a test that refuses 4 of the sales read, 11 are
    // returned.
    const QString sql = VendaFullLoad::sql(o.deleted, !o.idCliente.isNull(), o.where, !o.id.isNull(), o.orderByDesc,
                                           o.limit, o.offset);
    static const VendaItemComposicaoRepositoryLocal composicaoRepo;
    static const VendaTaxaServicoRepositoryLocal taxaRepo;
    static const VendaItemPagamentoParcelaRepositoryLocal parcelaRepo;
    static const VendaItemComplementoItemRepositoryLocal complementoRepo;
    static const VendaItemTransferenciaRepositoryLocal transferenciaRepo;
    static const VendaFormaPagamentoRepositoryLocal pagamentoRepo;
    static const RecebimentoPagamentoRepositoryLocal recebimentoRepo;
    static const VendaAtendimentoChildRepositoryLocal atendimentoRepo;

    // Sales stay in the order of their first row, which becomes the order of the result. The hash
    // finds a sale again by id, so its rows need not be adjacent.
    QList<Montagem> montagens;
    QHash<QString, qsizetype> porVenda;
    std::shared_ptr<const VendaFullLoadColunas> c;
    // The ids of the row's children, by position.
    struct Ids {
        int venda, item, devolvido, composicao, taxa, parcela, parcelaItem, parcelaComposicao, parcelaTaxa, recebimento,
            conta, pagamento, complemento, transferencia, atendimento, ordem;
    };
    Ids p{};
    std::optional<VendaItemRepositoryLocal::Colunas> colunasItem;
    const auto ler = [&](const SqlRowCursor& row) {
        // Column positions are the same for the whole statement, so they are looked up by name on
        // the first row only. With no rows, none of this is filled or used.
        if (!c) {
            c = VendaFullLoadColunas::de(row);
            // Filled by position, so this list must follow the declaration order of Ids. Every
            // member is an int: two swapped entries would still compile and file children under
            // the wrong ids.
            p = Ids{c->posicao("id_venda"),
                    c->posicao("id_venda_item"),
                    c->posicao("id_venda_item_devolvido"),
                    c->posicao("id_venda_item_composicao"),
                    c->posicao("id_venda_taxa_servico"),
                    c->posicao("id_venda_item_pagamento_parcela"),
                    c->posicao("venda_item_pagamento_parcela_id_venda_item"),
                    c->posicao("venda_item_pagamento_parcela_id_venda_item_composicao"),
                    c->posicao("venda_item_pagamento_parcela_id_venda_taxa_servico"),
                    c->posicao("id_recebimento_pagamento"),
                    c->posicao("id_conta_pagar_receber_venda"),
                    c->posicao("id_venda_forma_pagamento"),
                    c->posicao("id_venda_item_complemento_item"),
                    c->posicao("id_venda_item_transferencia"),
                    c->posicao("id_venda_atendimento"),
                    c->posicao("id_venda_ordem_pagamento")};
            // A line's sale id is the sale's own column, its operator the operator join's.
            colunasItem.emplace([&](const QString& coluna) {
                if (coluna == QLatin1String("id_venda")) return c->posicao("id_venda");
                if (coluna == QLatin1String("id_operador")) return c->posicao("venda_item_id_operador");
                if (coluna == QLatin1String("nome_operador")) return c->posicao("venda_item_nome_operador");
                return c->posicao("venda_item", coluna);
            });
        }
        const QString idVenda = row.text(p.venda);
        auto found = porVenda.constFind(idVenda);
        if (found == porVenda.constEnd()) {
            // The size before the append is the index the new sale is about to take: the first
            // sale gets 0, the second 1.
            found = porVenda.insert(idVenda, montagens.size());
            montagens.append(Montagem{fromMap(c->venda(row)), {}, {}, {}, {}, {}, {}, {}, {}, {}});
        }
        // Taken after the append, which may move the earlier elements, and valid for this row
        // only.
        Montagem& m = montagens[*found];
        VendaDto& v = m.venda;

        const QString idItem = row.text(p.item);
        if (!idItem.isNull() && !m.itens.contains(idItem)) {
            m.itens.insert(idItem, v.itens.size());
            v.itens.append(VendaItemRepositoryLocal::ler(row, *colunasItem));
        }
        const QString idDevolvido = row.text(p.devolvido);
        if (!idDevolvido.isNull() && !m.devolvidos.contains(idDevolvido)) {
            m.devolvidos.insert(idDevolvido);
            v.itensDevolvidos.append(devolvidos_->fromMapVenda(c->fontes(row, {"venda_item_devolvido"})));
        }
        const QString idComposicao = row.text(p.composicao);
        if (!idComposicao.isNull() && !m.composicoes.contains(idComposicao)) {
            m.composicoes.insert(idComposicao, v.composicoes.size());
            v.composicoes.append(composicaoRepo.fromMapVenda(c->fontes(row, {"venda_item_composicao"})));
        }
        const QString idTaxa = row.text(p.taxa);
        if (!idTaxa.isNull() && !m.taxas.contains(idTaxa)) {
            m.taxas.insert(idTaxa, v.taxasServico.size());
            v.taxasServico.append(taxaRepo.fromMapVenda(c->fontes(row, {"venda_taxa_servico"})));
        }
        const QString idParcela = row.text(p.parcela);
        if (!idParcela.isNull()) {
            // Built on demand, so a repeated row does not convert an instalment that is already
            // held.
            const auto parcela = [&] { return parcelaRepo.fromMapVenda(c->fontes(row, {"venda_item_pagamento_parcela"})); };
            // The parent is looked up among the lines, compositions and fees registered so far,
            // including those of this same row, so this block must stay below theirs. An
            // instalment whose parent has not been met is skipped on this row and can still be
            // attached by a later one.
            const auto item = m.itens.constFind(row.text(p.parcelaItem));
            const auto composicao = m.composicoes.constFind(row.text(p.parcelaComposicao));
            const auto taxa = m.taxas.constFind(row.text(p.parcelaTaxa));
            if (item != m.itens.constEnd() && !contem(v.itens[*item].vendaItemPagamentoParcelas, idParcela))
                v.itens[*item].vendaItemPagamentoParcelas.append(parcela());
            else if (composicao != m.composicoes.constEnd()) {
                if (!contem(v.composicoes[*composicao].vendaItemPagamentoParcelas, idParcela))
                    v.composicoes[*composicao].vendaItemPagamentoParcelas.append(parcela());
            } else if (taxa != m.taxas.constEnd() && !contem(v.taxasServico[*taxa].parcelas, idParcela))
                v.taxasServico[*taxa].parcelas.append(parcela());
        }
        const QString idRecebimento = row.text(p.recebimento);
        if (!idRecebimento.isNull() && !m.recebimentos.contains(idRecebimento)) {
            m.recebimentos.insert(idRecebimento);
            v.recebimentosPagamentos.append(
                recebimentoRepo.fromMapVenda(c->fontes(row, {"recebimento_pagamento", "conta_pagar_receber"}, {"id_venda"})));
        }
        // Read from a source of its own, apart from the conta_pagar_receber columns that accompany
        // a receipt, so one row can bring both a receipt's account and a receivable of the sale.
        const QString idConta = row.text(p.conta);
        if (!idConta.isNull() && !m.contas.contains(idConta)) {
            m.contas.insert(idConta);
            v.contasPagarReceber.append(contas_.fromMapVenda(c->fontes(row, {"conta_pagar_receber_venda"})));
        }
        const QString idPagamento = row.text(p.pagamento);
        // The first row of a payment settles it, transaction columns included; later rows with the
        // same payment id are ignored whatever transaction they carry.
        if (!idPagamento.isNull() && !m.pagamentos.contains(idPagamento)) {
            m.pagamentos.insert(idPagamento);
            v.pagamento.todas().append(
                pagamentoRepo.fromMapVenda(c->fontes(row, {"venda_forma_pagamento", "venda_forma_pagamento_transacao"},
                                                     {"id_venda", "venda_forma_pagamento_fechado_em_caixa"})));
        }
        if (!row.isNull(p.complemento)) {
            const auto item = m.itens.constFind(idItem);
            const QString idComplemento = row.text(p.complemento);
            // The id is marked as seen only once its line is found, so a row without the line does
            // not lose the add-on. A set is used because scanning the list for each of 3000
            // add-ons would take about 4.5 million comparisons.
            if (item != m.itens.constEnd() && !m.complementos.contains(idComplemento)) {
                m.complementos.insert(idComplemento);
                v.itens[*item].vendaItemComplementoItems.append(
                    complementoRepo.fromMapVenda(c->fontes(row, {"venda_item_complemento_item"}, {"id_venda_item"})));
            }
        }
        if (!row.isNull(p.transferencia)) {
            const auto item = m.itens.constFind(idItem);
            // The last joined transfer holds; one already read is not read again.
            if (item != m.itens.constEnd()) {
                std::optional<VendaItemTransferenciaDto>& t = v.itens[*item].vendaItemTransferencia;
                if (!t || idDe(*t) != row.text(p.transferencia))
                    t = transferenciaRepo.fromMapVendaItem(c->fontes(row, {"venda_item_transferencia"}));
            }
        }
        // The first attendance with an id is kept; one without a base or id gives way to the next
        // row's.
        if (!row.isNull(p.atendimento) && (!v.atendimento || !v.atendimento->base || v.atendimento->base->id.isEmpty()))
            v.atendimento = atendimentoRepo.fromMapVenda(c->fontes(row, {"venda_atendimento"}));
        const QString idOrdem = row.text(p.ordem);
        if (!idOrdem.isNull() && !m.ordens.contains(idOrdem)) {
            m.ordens.insert(idOrdem);
            v.ordensPagamento.append(ordens_->fromMapVenda(c->fontes(row, {"venda_ordem_pagamento"})));
        }
    };
    // Given a transaction, the read goes through it and so sees what that transaction has written
    // but not yet committed.
    if (o.txn)
        o.txn->forEachRow(sql, args, ler);
    else
        database()->forEachRow(sql, args, ler);

    QList<VendaDto> vendas;
    vendas.reserve(montagens.size());
    for (Montagem& m : montagens) {
        // Done after the last row, since a line's add-ons may be spread over many rows, and before
        // the lines are copied below, so the copies are sorted too.
        for (VendaItemDto& item : m.venda.itens) ordenarComplementos(item.vendaItemComplementoItems);
        // The test sees the sale with all its children, but with the line lists of its
        // compositions not yet filled from the sale's lines.
        if (o.test && !o.test(m.venda)) continue;
        for (VendaItemComposicaoDto& composicao : m.venda.composicoes)
            for (const VendaItemDto& item : m.venda.itens)
                if (item.idVendaItemComposicao == composicao.base.id) composicao.itens.append(item);
        vendas.append(std::move(m.venda));
    }
    return vendas;
}
