/*
 * Saves, checks, cancels, deletes and restores a sale together with its receivables. A save
 * prepares the receivables, writes the sale and only then writes the receivables, because new ones
 * need the sale's id. With the centralised base active, the exchange with the central server comes
 * before the local transaction, so a failed exchange leaves the local rows as they were.
 * Cancelling runs a trial delete, then cancels the fiscal document, then deletes; restoring clears
 * the deletion marks and goes back through the save.
 */
#include "app/modules/pdv/submodules/venda/services/venda_service.h"

#include <QSet>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_vinculos_locais.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/finalizar_atendimentos.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Thrown to roll back a transaction that only tried a write.
struct EnsaioExclusaoVenda {};

// Lower case because the label is placed in the middle of error sentences.
QString tipoNegociacaoTexto() { return EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower(); }

}  // namespace

// The base class is initialised before d_, so it copies the repository pointer before dependencias
// is moved away.
VendaService::VendaService(Dependencias dependencias)
    : BaseService(dependencias.repository), d_(std::move(dependencias)) {}

// tipoVenda is optional, and a sale without a type compares unequal to all three kinds, so it
// counts as no service sale.
bool VendaService::isTipoAtendimento(const VendaDto& venda) {
    return venda.tipoVenda == EnumTipoVenda::atendimento || venda.tipoVenda == EnumTipoVenda::delivery ||
           venda.tipoVenda == EnumTipoVenda::autoatendimento;
}

namespace venda_service {

// A sale as the maker reads it in the report of payments a save would lose.
nlohmann::ordered_json resumoColeta(const VendaDto& v) {
    using json = nlohmann::ordered_json;
    // Starting from an explicit array makes a sale without payments report [] instead of null.
    json pagamentos = json::array();
    // Payments marked as deleted are listed too; a missing id or payment kind becomes null rather
    // than an empty text.
    for (const VendaFormaPagamentoDto& f : v.pagamento.formasPagamento())
        pagamentos.push_back({{"idFormaPagamento", f.base ? json(f.base->id.toStdString()) : json()},
                              {"formaPagamento", f.formaPagamento
                                                     ? json(EnumFormaPagamentoExtension::descricao(*f.formaPagamento).toStdString())
                                                     : json()},
                              {"valor", f.valor},
                              {"valorVenda", f.valorVenda}});
    const bool catalogo = v.delivery && !v.delivery->idCatalogoOnline.isEmpty();
    return {{"idVenda", (v.base ? v.base->id : QString()).toStdString()},
            {"tipoVenda", v.tipoVenda ? EnumTipoVendaHelper::descricao(*v.tipoVenda).toStdString() : std::string()},
            {"finalizada", !v.dataHoraFinalizada.isNull()},
            {"cliente", v.cliente ? v.cliente->nomeCliente.toStdString() : std::string("Não selecionado")},
            {"idNotaFiscal", v.idNotaFiscal.toStdString()},
            {"taxaEntrega", v.delivery && v.delivery->taxaEntrega ? v.delivery->taxaEntrega->valor : 0.0},
            {"valorTotalBrutoItens", v.valorTotalBrutoItens},
            {"valorTotalLiquido", v.valorTotalLiquido},
            {"valorTotal", v.valorTotal},
            {"valorPago", v.valorPago},
            {"valorTroco", v.valorTroco},
            {"isIFood", v.isIFood()},
            {"isCatalogoOnline", catalogo},
            {"formasPagamento", pagamentos}};
}

}  // namespace venda_service

// Takes one of three routes: merging finished service sales, a purely local save in one
// transaction, or an exchange with the central server followed by a local write. The sale passed
// in is changed along the way, while the returned one is what was stored.
VendaDto VendaService::saveOrUpdate(VendaDto& venda, const QList<VendaDto>& vendasFinalizadas) {
    const bool ativada = BaseCentralizadaState::ativada();
    if (isTipoAtendimento(venda)) {
        // While the centralised base is inactive the code is taken inside the transaction
        // that inserts the sale, so two saves never take the same one.
        if (!venda.codigoVenda && ativada) venda.codigoVenda = repository().getProximoCodigoVenda();
        // The version goes up before any route is chosen, so both the server and the local row
        // receive the raised number.
        VendaRepositoryLocal::incrementarVersao(&venda);
        // Both conditions are needed: a sale flagged as a merge but passed without finished sales
        // is saved like any other.
        if (venda.finalizacaoAtendimentos && !vendasFinalizadas.isEmpty())
            return finalizarAtendimentos(venda, vendasFinalizadas);
    }
    // An imported order becomes a finished one before the write, so the stored sale no longer
    // carries the imported status.
    for (VendaOrdemPagamentoDto& ordem : venda.ordensPagamento)
        if (ordem.status == EnumStatusOrdemPagamento::importada) ordem.status = EnumStatusOrdemPagamento::finalizada;

    auto db = SQFLiteHelper().getDb();
    if (!ativada)
        return db->transaction([&](Transaction& txn) { return saveOrUpdateInTransaction(venda, txn); });

    // The central server first, outside any transaction; then the answered sale locally.
    prepararContas(venda, nullptr);
    // Decided once, before the exchange, so the server call and the local write agree on whether
    // this is an insert or an update.
    const bool novo = isNew(venda);
    VendaDto stored = writeThrough(venda, true, novo, nullptr);
    return db->transaction([&](Transaction& txn) {
        // The sale is written before its receivables, in one transaction, so a failure in either
        // undoes both.
        writeLocal(stored, true, novo, txn);
        gravarContas(stored, txn);
        return stored;
    });
}

// The caller owns the transaction and its commit. The order matters: the code and receivables are
// set on the sale before the base class writes it, and the receivables are saved after it.
VendaDto VendaService::saveOrUpdateInTransaction(VendaDto& venda, DatabaseExecutor& txn) {
    // The next code is read through the same transaction that inserts the sale; an existing code
    // is kept.
    if (!venda.codigoVenda) venda.codigoVenda = repository().getProximoCodigoVenda(&txn);
    prepararContas(venda, &txn);
    VendaDto stored = BaseService::saveOrUpdateInTransaction(venda, txn);
    // Copies the stored id back, so the caller's object refers to the saved row and a later save
    // does not depend on the returned copy.
    if (venda.base && stored.base) venda.base->id = stored.base->id;
    gravarContas(stored, txn);
    return stored;
}

// Replaces whatever receivables the sale carried. With a null txn the reads run outside a
// transaction, as the centralised and merging routes need.
void VendaService::prepararContas(VendaDto& venda, DatabaseExecutor* txn) const {
    // A new sale gets an empty id here, even if one was already filled in, so it starts with an
    // empty list instead of a lookup.
    const QString id = venda.base && !isNew(venda) ? venda.base->id : QString();
    venda.contasPagarReceber = id.isEmpty() ? QList<ContaPagarReceberDto>()
                                            : d_.contaPagarReceberService->get(QString(), id, txn);
    // An open table or tab makes no receivables yet; they are generated by a save made once
    // dataHoraFinalizada is set. Delivery and kiosk sales are not held back by this.
    const bool atendimentoAberto =
        venda.tipoVenda == EnumTipoVenda::atendimento && venda.dataHoraFinalizada.isNull();
    // An empty list alone is not enough to generate: temContasVenda also has to say no. Without
    // that second question, saving a fully received sale again would charge the customer twice.
    if (venda.contasPagarReceber.isEmpty() && !atendimentoAberto && !d_.contaPagarReceberService->temContasVenda(id, txn))
        venda.contasPagarReceber = ContaPagarReceberService::gerarContasReceberVenda(venda);
}

// Must run after the sale is written: receivables generated for a new sale have no idVenda until
// then. Each entry is replaced by its saved form, so the sale ends up holding what the database
// holds.
void VendaService::gravarContas(VendaDto& venda, DatabaseExecutor& txn) {
    for (ContaPagarReceberDto& conta : venda.contasPagarReceber) {
        if (conta.idVenda.isEmpty() && venda.base) conta.idVenda = venda.base->id;
        conta = d_.contaPagarReceberService->saveOrUpdateInTransaction(conta, txn);
    }
}

// Merges finished service sales into one: the old sales are deleted and the merged sale is saved
// with its receivables and transfer records. Everything is prepared and checked first, then the
// server is told, and the local changes follow in a single transaction.
VendaDto VendaService::finalizarAtendimentos(VendaDto& venda, const QList<VendaDto>& vendasFinalizadas) {
    if (vendasFinalizadas.isEmpty()) throw AppException(QStringLiteral("Nenhuma venda informada para finalização."));
    QList<VendaItemTransferenciaDto> transferencias;
    // Only transfers made by this kind of merge are collected; lines moved by another operation
    // are left out.
    for (const VendaItemDto& item : venda.itens)
        if (item.vendaItemTransferencia &&
            item.vendaItemTransferencia->operacao == EnumOperacaoTransferencia::finalizacaoAtendimentos)
            transferencias << *item.vendaItemTransferencia;

    // The argument is const, so the deletion marks and version increases go on a copy, which is
    // what both the server and the local transaction receive.
    QList<VendaDto> finalizadas = vendasFinalizadas;
    for (VendaDto& finalizada : finalizadas) {
        repository().setDataHoraDeletadoInParentAndChildDtos(finalizada);
        VendaRepositoryLocal::incrementarVersao(&finalizada);
    }
    prepararContas(venda, nullptr);

    // The merged sale is checked with the rules that refuse before the central server hears of it.
    repository().validate(venda, false);
    // An exception here leaves before the local transaction opens, so a refusal by the server
    // changes no local row.
    if (BaseCentralizadaState::ativada())
        sincServiceExigido(d_.sinc).finalizarAtendimentos(
            FinalizarAtendimentos{venda, finalizadas, BaseCentralizadaState::idDispositivo()}.toJson());

    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        for (const VendaDto& finalizada : finalizadas) {
            repository().deleteInTransaction(finalizada, txn);
            repository().updateVersao(finalizada, txn);
            if (finalizada.atendimento) d_.atendimentoRepository->updateVersao(*finalizada.atendimento, txn);
        }
        // The id is put back on the sale before gravarContas, which copies it to receivables that
        // have none.
        if (venda.base) venda.base->id = repository().saveInTransaction(venda, txn, false);
        gravarContas(venda, txn);
        for (VendaItemTransferenciaDto& transferencia : transferencias)
            d_.transferenciaRepository->saveInTransaction(transferencia, txn, false);
        return 0;
    });
    return venda;
}

// Throws at the first broken rule and returns quietly when all hold. The sale is not changed, but
// the delivery check reads the stored sale and may send an error report.
void VendaService::validarVenda(const VendaDto& venda) const {
    repository().validate(venda, false);

    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    bool temCartao = false;
    double valorCartao = 0;
    for (const VendaFormaPagamentoDto& f : formas) {
        // A removed payment stays in the list marked as deleted, so it must not count towards the
        // card total.
        if (f.base && f.base->isDeleted()) continue;
        if (f.formaPagamento && EnumFormaPagamentoExtension::isCartao(*f.formaPagamento)) {
            temCartao = true;
            valorCartao += f.valor;
        }
    }
    // The sum is rounded to cents first: card payments of 0.1 and 0.2 add up to slightly more than
    // 0.3 in floating point, and would otherwise be refused on a total of 0.3. The flag keeps
    // sales without card payments out of the comparison.
    if (temCartao && DoubleExtension::toRound(valorCartao, 2) > venda.valorTotal)
        throw AppException(QStringLiteral("O valor pago em \"Cartão\" não pode ultrapassar o valor total da ") +
                           tipoNegociacaoTexto() + QStringLiteral("."));

    const bool finalizada = !venda.dataHoraFinalizada.isNull();
    // Pending orders block only a finished sale; an open one may be saved while its orders wait
    // for payment.
    if (finalizada)
        for (const VendaOrdemPagamentoDto& ordem : venda.ordensPagamento)
            if (ordem.status == EnumStatusOrdemPagamento::pendente)
                throw AppException(QStringLiteral("Existem ordens de pagamento pendentes na ") + tipoNegociacaoTexto() +
                                   QStringLiteral("."));

    // A creation time is taken as the sign that the sale was stored before; the two checks below
    // compare against that earlier state.
    const bool criada = venda.base && !venda.base->dataHoraCriado.isNull();
    if (venda.tipoVenda == EnumTipoVenda::delivery && criada) {
        if (const std::optional<VendaDto> salva = getById(venda.base->id)) {
            // Deleted payments count as present here. If the stored sale has payments A and B,
            // sending A with B marked as deleted passes, while sending A alone is refused, since B
            // would be lost without anyone having removed it.
            QSet<QString> ids;
            for (const VendaFormaPagamentoDto& f : formas)
                if (f.base) ids.insert(f.base->id);
            for (const VendaFormaPagamentoDto& f : salva->pagamento.formasPagamento()) {
                if (!f.base || ids.contains(f.base->id)) continue;
                const QString mensagem = QStringLiteral("Não é possível salvar a ") + tipoNegociacaoTexto() +
                                         QStringLiteral(", pois existem formas de pagamento não carregadas.");
                // Reported before the throw, with the sale as sent and as stored, so the two
                // payment lists can be compared later.
                ColetaErrosUtil::vendaComFormasPagamentoIndevidas(mensagem, QString(), venda_service::resumoColeta(venda),
                                                                  venda_service::resumoColeta(*salva));
                throw AppException(mensagem);
            }
        }
    }

    // Applies only to a stored sale that is finished and fully paid. With creation at 12:00:00,
    // finishing at 11:00:00 is accepted because the comparison is strict, and 10:59:59 is refused.
    if (finalizada && venda.valorPago >= venda.valorTotal && criada &&
        venda.dataHoraFinalizada < venda.base->dataHoraCriado.addSecs(-3600))
        throw AppException(
            QStringLiteral("A data e hora do dispositivo estão anteriores à data e hora de criação da venda "
                           "(registrada em ") +
            venda.base->dataHoraCriado.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
            QStringLiteral("). Verifique se estão corretas. É permitida uma diferença de até 1 hora."));
}

// Runs the real repository delete and always leaves the transaction by an exception, so the same
// guards apply as in the later delete. Only the trial's own exception is swallowed; a guard's
// message passes through to the caller.
void VendaService::verificarExclusao(const VendaDto& venda) const {
    try {
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            VendaDto ensaio = venda;
            repository().deleteInTransaction(ensaio, txn);
            throw EnsaioExclusaoVenda{};
            // Never reached; it gives the lambda a return type.
            return 0;
        });
    } catch (const EnsaioExclusaoVenda&) {
    }
}

// Returns false in one case: the fiscal document's cancellation came back without a protocol, and
// the sale is then left undeleted. Other failures are thrown.
bool VendaService::cancelar(VendaDto& venda) {
    if (!venda.base || venda.base->id.isEmpty()) throw AppException(QStringLiteral("Negociação não cadastrada."));
    // The delete guards are asked before SEFAZ is: a sale that cannot be deleted here must
    // keep its document.
    verificarExclusao(venda);
    if (!venda.idNotaFiscal.isEmpty()) {
        // A document id with no local document behind it does not stop the cancellation; the sale
        // is deleted anyway.
        if (std::optional<NotaFiscalDto> nota = d_.notaFiscalRepository->getById(venda.idNotaFiscal)) {
            const NotaFiscalDto cancelada = d_.notaFiscalService->cancelar(*nota);
            if (!cancelada.cancelamento.protocolo) return false;
        }
    }
    // The fiscal document may already be cancelled when this part fails, so the error is logged
    // before it goes on to the caller.
    try {
        venda.contasPagarReceber = d_.contaPagarReceberService->get(QString(), venda.base->id);
        deleteVenda(venda);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        throw;
    }
    return true;
}

void VendaService::deleteVenda(VendaDto& venda, DatabaseExecutor* txn) {
    if (venda.tipoVenda == EnumTipoVenda::atendimento || venda.tipoVenda == EnumTipoVenda::delivery)
        VendaRepositoryLocal::incrementarVersao(&venda);
    std::optional<VendaDto> respondida;
    // For a sale that is no service sale the hook returns the sale itself, so an empty answer
    // means the server gave none, and the delete stops before any local change.
    if (BaseCentralizadaState::ativada()) {
        // The central server first, before the local transaction opens.
        respondida = onDeleteBaseCentralizada(venda);
        if (!respondida) throw ArgumentError::notNull(QStringLiteral("record"));
    }
    // With a caller's transaction the delete joins it, and the caller decides on commit; otherwise
    // one is opened just for this delete.
    if (txn) {
        deleteInTransaction(venda, *txn, respondida);
        return;
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& t) {
        deleteInTransaction(venda, t, respondida);
        return 0;
    });
}

// A sale that is not deleted comes back unchanged and unsaved.
VendaDto VendaService::restaurar(VendaDto& venda) {
    if (!venda.base || !venda.base->isDeleted()) return venda;
    // The marks are cleared on the sale and its children before the save, so the save writes live
    // records.
    repository().restaurarInParentAndChildDtos(venda);
    // A live sale without receivables makes them again from its customer-account payments.
    return saveOrUpdate(venda);
}

// The receivables are undone from the caller's sale, while the deletion and version come from the
// server's answer when there is one, so the local row matches the central one.
void VendaService::deleteInTransaction(VendaDto& venda, DatabaseExecutor& txn, const std::optional<VendaDto>& respondida) {
    d_.contaPagarReceberService->desfazerContasPagarReceberVenda(venda, txn);
    const VendaDto& apagada = respondida ? *respondida : venda;
    repository().deleteInTransaction(apagada, txn);
    repository().updateVersao(apagada, txn);
}

// Builds one placeholder per id, so three ids give "in (?,?,?)" with the values bound in the same
// order. Ids that match no row are simply absent from the result, so it can be shorter than the
// list.
QList<VendaDto> VendaService::getVendasById(const QStringList& ids, DatabaseExecutor* txn) const {
    ReadOptions<VendaDto> options;
    options.txn = txn;
    QStringList marcas;
    for (const QString& id : ids) {
        marcas << QStringLiteral("?");
        options.whereArgs << id;
    }
    options.where = QStringLiteral("venda.id_venda in (") + marcas.join(u',') + QStringLiteral(")");
    return repository().getAll(options);
}

// Each operator is cleared before matching, so a line the server added, with an id that was not
// sent, ends up without one instead of keeping what the answer carried.
VendaDto VendaService::comOperadores(VendaDto respondida, const VendaDto& enviada) {
    VendaVinculosLocais::manter(respondida, enviada);
    for (VendaItemDto& item : respondida.itens) {
        item.operador.reset();
        for (const VendaItemDto& original : enviada.itens)
            if (original.base.id == item.base.id) item.operador = original.operador;
    }
    return respondida;
}

// Other kinds of sale come back as they are without a network call. For service sales an empty
// result means the server gave no answer, and callers must not take it for a stored sale.
std::optional<VendaDto> VendaService::onPostBaseCentralizada(const VendaDto& venda) {
    if (!isTipoAtendimento(venda)) return venda;
    const std::optional<VendaDto> respondida = sincServiceExigido(d_.sinc).post(venda);
    if (!respondida) return std::nullopt;
    return comOperadores(*respondida, venda);
}

// Works on a copy, so the returns marked as removed are added to what is sent and not to the
// caller's sale. txn lets that step read within an open transaction.
std::optional<VendaDto> VendaService::onPutBaseCentralizada(const VendaDto& venda, DatabaseExecutor* txn) {
    if (!isTipoAtendimento(venda)) return venda;
    // The central server keeps a return the list merely lacks: one taken off travels deleted.
    VendaDto enviada = venda;
    repository().marcarDevolvidosRetirados(enviada, txn);
    const std::optional<VendaDto> respondida = sincServiceExigido(d_.sinc).put(enviada);
    if (!respondida) return std::nullopt;
    return comOperadores(*respondida, enviada);
}

// A deletion is sent as an update of a copy whose sale and children carry the deletion time. The
// caller's sale stays unmarked, so a failed exchange does not leave it looking deleted.
std::optional<VendaDto> VendaService::onDeleteBaseCentralizada(const VendaDto& venda) {
    if (!isTipoAtendimento(venda)) return venda;
    VendaDto marcada = venda;
    repository().setDataHoraDeletadoInParentAndChildDtos(marcada);
    const std::optional<VendaDto> respondida = sincServiceExigido(d_.sinc).put(marcada);
    if (!respondida) return std::nullopt;
    return comOperadores(*respondida, marcada);
}
