/*
 * Moves chosen quantities of items from one open sale to another, or to a new sale on a free
 * table. The source is read from the repository and the destination is read or built; both are
 * changed in memory, recalculated and validated, and only then handed to the saving step. That
 * step raises versions, exchanges the pair with the centralised base when it is active, and writes
 * source, destination and move records in one transaction. The caller's lines learn their new item
 * ids last, so an exception on the way leaves them as they were.
 */
#include "app/modules/pdv/submodules/venda/services/venda_transferencia_service.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/venda_vinculos_locais.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Gives a copied record a fresh id and, on request, the old creation or deletion time. What is not
// asked for stays as a default base has it, and an absent `antiga` yields just the new id.
BaseDtoFields novaBaseTransferida(const std::optional<BaseDtoFields>& antiga, bool manterCriacao, bool manterExclusao) {
    BaseDtoFields base;
    base.id = Uuid::v1();
    if (antiga && manterCriacao) base.dataHoraCriado = antiga->dataHoraCriado;
    if (antiga && manterExclusao) base.dataHoraDeletado = antiga->dataHoraDeletado;
    return base;
}

// The sale's title on the fiscal menu, as its store gives it.
QString tituloPAF(const VendaAtendimentoDto& atendimento) {
    // The table is tested before the tab, so a service holding both is titled by its table.
    // Identifier 5 at a table gives "Mesa 5", 12 on a tab gives "Conta de Cliente 12", and a loose
    // "#3" stays "#3".
    if (!atendimento.idMesa.isNull()) return QStringLiteral("Mesa ") + atendimento.identificador;
    if (!atendimento.idComanda.isNull()) return QStringLiteral("Conta de Cliente ") + atendimento.identificador;
    return atendimento.identificador;
}

// False for a sale with no lines at all as well as for one whose lines are all cancelled; both
// count as emptied.
bool temItemNaoCancelado(const VendaDto& venda) {
    return std::any_of(venda.itens.begin(), venda.itens.end(), [](const VendaItemDto& i) { return !i.cancelado; });
}

// Every total, fee amount and apportionment worked out again by the sale's own arithmetic.
// The sale's store does not carry its lines' move links, so they are put back by line id.
VendaDto recalculada(const VendaDto& venda) {
    VendaDto recalculada = VendaStoreFactory::fromDto(venda)->toDto();
    QHash<QString, VendaItemTransferenciaDto> links;
    for (const VendaItemDto& item : venda.itens)
        if (item.vendaItemTransferencia) links.insert(item.base.id, *item.vendaItemTransferencia);
    for (VendaItemDto& item : recalculada.itens)
        if (const auto it = links.constFind(item.base.id); it != links.constEnd()) item.vendaItemTransferencia = *it;
    return recalculada;
}

// An emptied source's payments follow its items: copies under new ids on the destination,
// each card or PIX transaction pointing at its payment's new id.
void levarPagamentos(const VendaDto& origem, VendaDto& destino) {
    // Precondition: `destino.base` is set, because the copies take their sale id from it.
    const QString idDestino = destino.base->id;
    QList<VendaFormaPagamentoDto> formas = destino.pagamento.todas();
    // Taken by value, so the source's own payment is untouched here. A payment already deleted at
    // the source keeps its deletion time in the copy and does not come back to life on the
    // destination.
    for (VendaFormaPagamentoDto forma : origem.pagamento.todas()) {
        forma.base = novaBaseTransferida(forma.base, false, true);
        forma.idVenda = idDestino;
        if (forma.transacao) {
            forma.transacao->base = novaBaseTransferida(forma.transacao->base, false, true);
            forma.transacao->idVendaFormaPagamento = forma.base->id;
        }
        formas << forma;
    }
    destino.pagamento = VendaPagamento(formas);
}

}  // namespace

VendaTransferenciaService::VendaTransferenciaService(Dependencias dependencias) : d_(std::move(dependencias)) {}

// An occupied destination is read again by the sale id it carries; a free table gets a sale built
// in memory, not stored here. With neither, or when the occupied sale is not found, the move is
// refused.
VendaDto VendaTransferenciaService::vendaDestino(const MesaComandaDto& destino, const VendaDto& origem) const {
    if (destino.venda) {
        const std::optional<VendaDto> existente = d_.vendas->getById(destino.venda->idVenda);
        if (!existente) throw AppException(QStringLiteral("Atendimento de destino não encontrado."));
        return *existente;
    }
    if (!destino.mesa) throw AppException(QStringLiteral("Atendimento de destino não encontrado."));
    const std::shared_ptr<VendaStore> nova = d_.atendimentoService->montarVendaComAtendimento(
        destino.mesa->base ? destino.mesa->base->id : QString(), QString(), QString::number(destino.mesa->numero));
    VendaDto venda = nova->toDto();
    // The whole base is replaced and just the id put back, which leaves the creation time null.
    // transferirItens and salvarTransferencia both read that null as the mark of a new sale.
    venda.base = BaseDtoFields();
    venda.base->id = nova->base().id;
    // A new sale keeps this number on its first save, since salvarTransferencia skips the
    // increment while the creation time is null.
    venda.versao = 1;
    venda.quantidadeRateio = 1;
    venda.vendaCancelada = false;
    venda.finalizacaoAtendimentos = false;
    venda.entregador = origem.entregador;
    venda.linkLocalizacaoEntregador = origem.linkLocalizacaoEntregador;
    if (!venda.codigoDispositivo) venda.codigoDispositivo = static_cast<int>(BaseCentralizadaState::codigoDispositivo());
    venda.idDispositivo = BaseCentralizadaState::idDispositivo();
    return venda;
}

void VendaTransferenciaService::transferirItens(const VendaItemTransferenciaStores& linhas, const MesaComandaDto& destino) {
    if (linhas.isEmpty()) throw AppException(QStringLiteral("Nenhum item selecionado para a transferência."));
    if (destino.mesa && destino.mesa->bloqueada)
        throw AppException(QStringLiteral("Não é possível transferir itens para uma mesa bloqueada."));

    // The first line decides the source for the whole move. A line taken from another sale is
    // refused below, when its item is not found among this sale's items.
    const QString idOrigem = linhas.first()->idVendaOriginal();
    std::optional<VendaDto> lida = idOrigem.isEmpty() ? std::nullopt : d_.vendas->getById(idOrigem, true);
    if (!lida) throw AppException(QStringLiteral("Venda de origem não encontrada."));
    VendaDto origem = *lida;
    VendaDto alvo = vendaDestino(destino, origem);
    const QString idDestino = alvo.base->id;
    const bool destinoNovo = alvo.base->dataHoraCriado.isNull();

    VendaItemTransferenciaStores aplicar;
    for (const auto& linha : linhas)
        if (linha->qtd() > 0) aplicar << linha;

    const QString prefixo = origem.atendimento ? QStringLiteral("Transf. da ") + tituloPAF(*origem.atendimento) +
                                                     QStringLiteral("\n")
                                               : QString();

    // Lines of one composed line move together, under one new composed line of the destination.
    QStringList grupos;
    // Loose lines share the empty key. Lines of compositions c1, none, c1 give the groups c1 (two
    // lines) and "" (one); `grupos` keeps that order of first appearance, which a QHash does not.
    QHash<QString, VendaItemTransferenciaStores> porGrupo;
    QHash<QString, int> indiceItem;
    // These positions stay valid through the move because source items are changed in place, never
    // added or removed.
    for (int i = 0; i < origem.itens.size(); ++i) indiceItem.insert(origem.itens[i].base.id, i);
    for (const auto& linha : aplicar) {
        const auto it = indiceItem.constFind(linha->idVendaItem());
        if (it == indiceItem.constEnd())
            throw AppException(QStringLiteral("Item a transferir não encontrado na venda de origem."));
        const QString grupo = origem.itens[*it].idVendaItemComposicao;
        if (!porGrupo.contains(grupo)) grupos << grupo;
        porGrupo[grupo] << linha;
    }

    const QDateTime agora = BaseDtoTime::now();
    QList<VendaItemTransferenciaDto> movimentos;
    // Each line's new item id, told to the lines only once the move is stored.
    QList<std::pair<std::shared_ptr<VendaItemTransferenciaStore>, QString>> novosIds;
    // What this move made under new ids, which no row of the file can hold yet.
    QSet<QString> novos;
    for (const QString& grupo : grupos) {
        std::optional<VendaItemComposicaoDto> composicao;
        if (!grupo.isEmpty()) {
            for (const VendaItemComposicaoDto& c : origem.composicoes)
                if (c.base.id == grupo) composicao = c;
            if (composicao) {
                composicao->base = novaBaseTransferida(composicao->base, true, false);
                novos.insert(composicao->base.id);
                composicao->idVenda = idDestino;
                // Trimming works on the joined text, so just the outer ends are cut: "  borda fina
                // " from table 5 becomes "Transf. da Mesa 5\n  borda fina". An empty observation
                // leaves the prefix without its line break.
                composicao->observacao = (prefixo + composicao->observacao).trimmed();
                composicao->vendaItemPagamentoParcelas.clear();
                // Whatever members the copy brought are dropped; the ones really moved are added
                // below under their new ids.
                composicao->itens.clear();
            }
        }
        for (const auto& linha : porGrupo.value(grupo)) {
            // A reference into the source, so a second line for the same item is measured against
            // what a partial move left: with 3 in stock on the line and 2 moved, asking 2 more is
            // refused.
            VendaItemDto& fonte = origem.itens[indiceItem.value(linha->idVendaItem())];
            if (linha->qtd() > fonte.qtd)
                throw AppException(QStringLiteral(
                    "Não é permitido transferir uma quantidade superior a quantidade do item transferido."));
            if (!linha->dataHoraAberturaVendaOriginal().isValid())
                throw AppException(QStringLiteral("Data de abertura do atendimento de origem não informada."));
            // Cloned before the source line is reduced, so a whole move has its full quantity
            // already.
            VendaItemDto novo = fonte.clone();
            novo.idVenda = idDestino;
            novo.base = BaseDtoFields();
            novo.base.id = Uuid::v1();
            novo.base.dataHoraCriado = fonte.base.dataHoraCriado;
            novo.idVendaItemComposicao = composicao ? composicao->base.id : QString();
            // The cloned complements still carry the source's ids and parent. New ones keep them
            // apart from the rows that stay with the source.
            for (VendaItemComplementoItemDto& complemento : novo.vendaItemComplementoItems) {
                complemento.base = BaseDtoFields();
                complemento.base.id = Uuid::v1();
                complemento.idVendaItem = novo.base.id;
            }
            // Asking 0.5 of 1.25 leaves 0.75 on the source and puts 0.5 on the new line. Asking
            // all of it leaves the source's quantity as it was and marks that line cancelled and
            // deleted instead.
            if (linha->qtd() != fonte.qtd) {
                novo.qtd = linha->qtd();
                fonte.qtd -= novo.qtd;
            } else {
                fonte.base.dataHoraDeletado = agora;
                fonte.cancelado = true;
            }
            // The record is changed in a copy to name the new item; the caller's line itself still
            // names the old one until the save succeeds.
            VendaItemTransferenciaDto movimento = linha->toDto();
            movimento.idVendaItem = novo.base.id;
            novo.vendaItemTransferencia = movimento;
            novo.observacao = prefixo + novo.observacao;
            novo.vendaItemPagamentoParcelas.clear();
            if (composicao) composicao->itens << novo;
            alvo.itens << novo;
            movimentos << movimento;
            novosIds << std::pair{linha, novo.base.id};
            novos.insert(novo.base.id);
        }
        if (composicao) alvo.composicoes << *composicao;
    }

    if (!temItemNaoCancelado(origem)) {
        // Copying has to come before the loop below marks the source's payments deleted, because
        // the copies inherit deletion times and would otherwise arrive deleted.
        levarPagamentos(origem, alvo);
        // What the source was paid now stands on the destination; the source's own rows go
        // with it, so the money is counted once.
        for (VendaFormaPagamentoDto& forma : origem.pagamento.todas()) {
            if (forma.base && !forma.base->isDeleted()) forma.base->dataHoraDeletado = agora;
            if (forma.transacao && forma.transacao->base && !forma.transacao->base->isDeleted())
                forma.transacao->base->dataHoraDeletado = agora;
        }
        // A table opened by this move takes over the earliest opening time among the moved lines,
        // so the service does not appear to start at the transfer. The time is only ever moved
        // back, and an occupied table keeps its own.
        if (destinoNovo && alvo.atendimento) {
            QDateTime abertura;
            for (const auto& linha : aplicar) {
                const QDateTime t = linha->dataHoraAberturaVendaOriginal();
                if (t.isValid() && (!abertura.isValid() || t < abertura)) abertura = t;
            }
            if (abertura.isValid()) {
                BaseDtoFields& base = alvo.atendimento->base ? *alvo.atendimento->base : alvo.atendimento->base.emplace();
                const QDateTime criado = base.dataHoraCriado.isValid() ? base.dataHoraCriado : agora;
                if (criado > abertura) base.dataHoraCriado = abertura;
            }
        }
    }

    // Quantities and payments have changed, so the totals are refreshed before the rules are
    // checked on both sales. A failure in either check comes before the exchange and before any
    // write.
    origem = recalculada(origem);
    alvo = recalculada(alvo);
    d_.vendaService->validarVenda(origem);
    d_.vendaService->validarVenda(alvo);

    salvarTransferencia(VendaTransferencia{origem, alvo, BaseCentralizadaState::idDispositivo()}, movimentos, novos);
    for (const auto& [linha, id] : novosIds) linha->setIdVendaItem(id);
}

// Works on its own copies of the pair and the moves: versions, the sale code and the centralised
// answer are applied to these, not to the caller's records.
void VendaTransferenciaService::salvarTransferencia(VendaTransferencia transferencia,
                                                    QList<VendaItemTransferenciaDto> movimentos,
                                                    const QSet<QString>& novos) const {
    VendaDto& origem = transferencia.vendaOrigem;
    VendaDto& destino = transferencia.vendaDestino;
    // Decided before the exchange and kept, so the answer does not alter whether the source is
    // deleted or updated below.
    const bool esvaziada = !temItemNaoCancelado(origem);
    const bool ativada = BaseCentralizadaState::ativada();
    if (esvaziada) d_.vendas->setDataHoraDeletadoInParentAndChildDtos(origem);
    VendaRepositoryLocal::incrementarVersao(&origem);
    if (!destino.base || !destino.base->dataHoraCriado.isNull()) VendaRepositoryLocal::incrementarVersao(&destino);
    if (ativada) {
        // While inactive the code is taken inside the transaction that inserts the sale, so two
        // saves never take the same one.
        if (!destino.codigoVenda) destino.codigoVenda = d_.vendas->getProximoCodigoVenda();
        // An exception here, from a refusal or an unreadable answer, leaves before the transaction
        // starts, with neither sale written.
        VendaTransferencia respondida =
            VendaTransferencia::fromJson(sincServiceExigido(d_.sinc).transferirItens(transferencia.toJson()));
        // Must run before the answers replace the local records, which are the ones that hold the
        // links to be kept.
        VendaVinculosLocais::manter(respondida.vendaOrigem, origem);
        VendaVinculosLocais::manter(respondida.vendaDestino, destino);
        origem = respondida.vendaOrigem;
        destino = respondida.vendaDestino;
    }

    // Both sales and their move records stand or fall together; a failure between them must not
    // leave an item on both sales or on neither.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        if (esvaziada) {
            origem.descontoPercentual = 0;
            d_.vendas->deleteInTransaction(origem, txn);
            d_.vendas->updateVersao(origem, txn);
            if (origem.atendimento) d_.atendimentos->updateVersao(*origem.atendimento, txn);
        } else {
            d_.vendas->updateInTransaction(origem, txn, ativada);
        }
        // With the centralised base the stored destination is its answer, which its feed may
        // have written here already while the move was out: every line is looked for then.
        if (destino.base && d_.vendas->dataExists(destino.base->id, &txn))
            d_.vendas->updateInTransaction(destino, txn, ativada, ativada ? QSet<QString>() : novos);
        else
            d_.vendas->saveInTransaction(destino, txn, ativada);
        // Written after the destination, since each move names an item that the destination's save
        // puts in the file.
        for (VendaItemTransferenciaDto& movimento : movimentos)
            d_.transferencias->saveInTransaction(movimento, txn, ativada);
        return 0;
    });
}
