/*
 * Turns an entry and its decided prices into one finishing record and stores that record in a
 * single transaction. `finalizar` first settles which entry is worked on, the caller's own or a
 * copy under new ids, then its supplier, and `montar` builds the record from them. While the
 * centralised base is active the record is checked and sent before the transaction opens, and an
 * answer with an entry replaces the record's entry, supplier and adjustments. `gravar` writes what
 * the record then holds, and the usage report follows the write.
 */
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"

#include <QSet>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/estoque_finalizacao_entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/estoque/submodules/entrada/utils/entradas_desconhecidas.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace estoque_finalizacao_entrada_service {
namespace {

// The dates stay null on purpose: a null dataHoraCriado is how the code below tells a record that
// is not stored yet.
BaseDtoFields novaBase() { return BaseDtoFields{Uuid::v1(), {}, {}, {}}; }

// A finished entry finished again: the same entry under a new id, each line under a new id of
// its own pointing at it, none of them stored yet.
EntradaDto comNovosIds(EntradaDto entrada) {
    entrada.base = novaBase();
    for (EntradaItemDto& item : entrada.itens) {
        item.base = novaBase();
        item.idEntrada = entrada.base->id;
    }
    return entrada;
}

// Both entries must carry a base, which is read unchecked. Adjustments follow the order of the
// lines: lines of 3 and 2.5 give +3 and +2.5. The old entry is only named by its id; its reversals
// are left to the base or to `finalizar`.
EstoqueFinalizacaoEntradaDto montar(const QList<GerenciaCustoDto>& gerenciaCustos, const EntradaDto& entrada,
                                    const std::optional<EntradaDto>& antiga) {
    EstoqueFinalizacaoEntradaDto finalizacao;
    finalizacao.entrada = entrada;
    finalizacao.fornecedor = entrada.fornecedor;
    if (antiga) finalizacao.idEntradaOld = antiga->base->id;
    // Prices go to the cent while the margin keeps its decimals: 10.456 becomes 10.46, but 48.7654
    // stays.
    for (const GerenciaCustoDto& custo : gerenciaCustos)
        finalizacao.produtosGerenciaCusto.append(ProdutoGerenciaCustoDto{custo.produto.base ? custo.produto.base->id : QString(),
                                                                         DoubleExtension::toRound(custo.precoCusto, 2),
                                                                         DoubleExtension::toRound(custo.precoVenda, 2),
                                                                         custo.margem});
    for (const EntradaItemDto& item : entrada.itens) {
        ProdAjusteEstoqueDto ajuste;
        ajuste.base = novaBase();
        // A line without a product gets an empty id here, and the entry's own checks refuse it
        // later.
        ajuste.idProduto = item.produto.base ? item.produto.base->id : QString();
        ajuste.idDispositivo = BaseCentralizadaState::idDispositivo();
        ajuste.qtdAjuste = item.quantidade;
        ajuste.idEntrada = entrada.base->id;
        finalizacao.ajustesEstoque.append(ajuste);
    }
    return finalizacao;
}

// The counters overlap: a line with both link flags adds to both, and itensCadastrado takes the
// lines with neither.
void relatar(const EstoqueFinalizacaoEntradaDto& finalizacao) {
    const EntradaDto& entrada = finalizacao.entrada;
    ColetaDadosUtil::FinalizacaoEntrada relato;
    relato.quantidadeItens = static_cast<int>(entrada.itens.size());
    for (const EntradaItemDto& item : entrada.itens) {
        if (item.analytics.vinculadoAutomaticamente) ++relato.itensVinculadoAutomaticamente;
        if (item.analytics.vinculadoManualmente) ++relato.itensVinculadoManualmente;
        if (!item.analytics.vinculadoAutomaticamente && !item.analytics.vinculadoManualmente) ++relato.itensCadastrado;
        // A line with no invoice line behind it counts as having no barcode, so a manual entry of
        // two lines reports 2.
        if (!item.produtoNotaFiscal || item.produtoNotaFiscal->eanTrib().trimmed().isEmpty()) ++relato.itensSemCodigoBarras;
    }
    for (const ProdutoGerenciaCustoDto& produto : finalizacao.produtosGerenciaCusto) relato.margens.append(produto.margem);
    relato.tipoEntrada = EnumTipoEntradaExtension::value(entrada.tipoEntrada);
    relato.idEntrada = entrada.base ? entrada.base->id : QString();
    if (entrada.notaFiscalCompra && entrada.notaFiscalCompra->base) relato.idNotaFiscal = entrada.notaFiscalCompra->base->id;
    ColetaDadosUtil::finalizacaoEntrada(relato);
}

}  // namespace
}  // namespace estoque_finalizacao_entrada_service

// `operadorLogado` must hold a function: `finalizar` calls it unchecked, and an empty
// std::function throws.
EstoqueFinalizacaoEntradaService::EstoqueFinalizacaoEntradaService(Repositorios repositorios, OperadorLogado operadorLogado)
    : r_(std::move(repositorios)), operadorLogado_(std::move(operadorLogado)) {}

EstoqueFinalizacaoEntradaDto EstoqueFinalizacaoEntradaService::finalizar(const QList<GerenciaCustoDto>& gerenciaCustos,
                                                                        EntradaDto& entrada) {
    namespace s = estoque_finalizacao_entrada_service;
    // Read once, so that checking, sending and writing agree on the mode even if it changes during
    // the call.
    const bool ativada = BaseCentralizadaState::ativada();
    const std::optional<OperadorSimple> operador = operadorLogado_();
    // Set before the copy below is made, so that a copy and its invoice carry the operator too.
    entrada.operador = operador;
    if (entrada.notaFiscalCompra) entrada.notaFiscalCompra->operador = operador;

    // An id alone does not make an entry finished: one with an id but no creation date is new and
    // keeps that id.
    const bool nova = !entrada.base || entrada.base->dataHoraCriado.isNull();
    std::optional<EntradaDto> antiga;
    EntradaDto copia;
    // The steps below go through this pointer. `copia` is declared outside the branch because the
    // pointer may refer to it until the record is built.
    EntradaDto* trabalho = &entrada;
    if (nova) {
        if (!entrada.base) entrada.base = s::novaBase();
        if (entrada.notaFiscalCompra) entrada.notaFiscalCompra->situacao = EnumSituacaoNotaFiscalCompra::entradaRealizada;
    } else {
        // The stored entry is the one to delete, as `entrada` may hold edits. If none is found,
        // `antiga` stays empty and the copy is written without a deletion or reversals.
        antiga = r_.entradas->getById(entrada.base->id, true);
        copia = s::comNovosIds(entrada);
        trabalho = &copia;
    }

    if (!trabalho->fornecedor) {
        if (!trabalho->notaFiscalCompra) throw AppException(QStringLiteral("Fornecedor não informado."));
        // The registered supplier is tried before the XML is parsed, so an unreadable XML does not
        // stop an entry whose supplier is already known.
        trabalho->fornecedor = r_.fornecedores->getByCpfCnpj(trabalho->notaFiscalCompra->cpfCnpjFornecedor);
        if (!trabalho->fornecedor) trabalho->fornecedor = fornecedorDaNota(*trabalho->notaFiscalCompra);
    }

    EstoqueFinalizacaoEntradaDto finalizacao = s::montar(gerenciaCustos, *trabalho, antiga);
    // Taken before sending, since the answer replaces the supplier. A null date only makes it a
    // candidate for writing; `gravar` still looks its id up.
    const bool fornecedorNovo = finalizacao.fornecedor->base->dataHoraCriado.isNull();
    // The base must not finish an entry this device would then refuse to store.
    if (ativada) r_.entradas->validateBeforeSending(finalizacao.entrada);
    const bool respondida = ativada && finalizarNaBaseCentralizada(finalizacao);
    // The base's answer carries every adjustment of the finishing, the old entry's reversals
    // among them; the record built here takes the old quantities back itself.
    if (antiga && !respondida) {
        // Reversals are made from the adjustments stored for the old entry, not from its lines, so
        // they undo what was really written for it.
        ReadOptions<ProdAjusteEstoqueDto> daAntiga;
        daAntiga.where = QStringLiteral("id_entrada = ?");
        daAntiga.whereArgs = {antiga->base->id};
        QList<ProdAjusteEstoqueDto> desfeitos;
        for (const ProdAjusteEstoqueDto& ajuste : r_.ajustes->getAll(daAntiga))
            desfeitos.append(ProdutoAjusteEstoqueFactory::criarDesajuste(ajuste));
        // With a stock of 15 after an entry of 5, finishing again with 7 goes -5 to 10 and then +7
        // to 17.
        finalizacao.ajustesEstoque = desfeitos + finalizacao.ajustesEstoque;
    }

    gravar(finalizacao, antiga, fornecedorNovo, ativada);

    // Only a finishing that replaced no stored entry is reported, and only once the write has gone
    // through.
    if (!antiga) s::relatar(finalizacao);
    // The base's answer may name the operator by id alone; the full record is put back when the
    // ids match, and another operator stays as answered.
    if (operador && finalizacao.entrada.operador && finalizacao.entrada.operador->idOperador == operador->idOperador)
        finalizacao.entrada.operador = operador;
    return finalizacao;
}

FornecedorDto EstoqueFinalizacaoEntradaService::fornecedorDaNota(const NotaFiscalCompraDto& nota) const {
    const QString semXml = QStringLiteral("Não foi possível obter os dados do XML da nota fiscal.");
    std::optional<NFe> nfe;
    try {
        nfe = nota.toNFe();
    } catch (const std::exception& e) {
        // What the parser found wrong is for the log; the operator learns the XML is unusable.
        Logger::saveLogFile(e);
        throw AppException(semXml);
    }
    // XML that parses but holds no invoice data is refused with the same message.
    if (!nfe || !nfe->infNFe) throw AppException(semXml);
    const Emit& emitente = nfe->infNFe->emitente;
    FornecedorDto fornecedor;
    fornecedor.base = estoque_finalizacao_entrada_service::novaBase();
    fornecedor.razaoSocial = emitente.xNome;
    fornecedor.nomeFantasia = !emitente.xFant.isEmpty() ? emitente.xFant : emitente.xNome;
    fornecedor.cpfCnpj = !emitente.CNPJ.isEmpty() ? emitente.CNPJ : emitente.CPF;
    fornecedor.inscricaoEstadual = emitente.IE;
    if (emitente.enderEmit) {
        const EnderEmit& e = *emitente.enderEmit;
        fornecedor.fone = e.fone;
        EnderecoDto endereco;
        endereco.logradouro = e.xLgr;
        endereco.numero = e.nro;
        endereco.cep = e.CEP;
        endereco.complemento = e.xCpl;
        endereco.bairro = e.xBairro;
        // Without the flag a code such as "SP" would be looked up as 0, which is what toInt gives
        // on failure.
        bool numerico = false;
        const int codigo = e.cMun.toInt(&numerico);
        if (numerico) endereco.cidade = r_.cidades->getByCodigoCidade(codigo);
        fornecedor.endereco = endereco;
    }
    return fornecedor;
}

// `finalizacao` is changed only in the last lines, after all checks, so a throw or a false return
// leaves the record as it was sent.
bool EstoqueFinalizacaoEntradaService::finalizarNaBaseCentralizada(EstoqueFinalizacaoEntradaDto& finalizacao) {
    const nlohmann::ordered_json resposta = BaseCentralizadaApi::post(
        QStringLiteral("estoqueFinalizacaoEntrada"),
        EstoqueFinalizacaoEntradaContract(finalizacao, BaseCentralizadaState::idDispositivo()).toJson());
    const ContractJson::Leitor leitor(resposta, "EstoqueFinalizacaoEntradaContract");
    const nlohmann::ordered_json* entrada = leitor.objeto("entrada");
    if (!entrada) return false;
    const nlohmann::ordered_json* fornecedor = leitor.objeto("fornecedor");
    if (!fornecedor) leitor.falhar("fornecedor");
    EntradaDto finalizada = *EntradaContract().fromJson(*entrada).record();
    // Its lines and the adjustments name the entry by its id: one stored under an id made here
    // would have its adjustments left out as naming an entry this device never had.
    if (!finalizada.base || finalizada.base->id.isEmpty()) leitor.falhar("entrada");
    const std::optional<NotaFiscalCompraDto>& notaEnviada = finalizacao.entrada.notaFiscalCompra;
    if (!finalizada.notaFiscalCompra) {
        finalizada.notaFiscalCompra = notaEnviada;
    } else if (std::optional<NotaFiscalCompraDto>& nota = finalizada.notaFiscalCompra;
               nota->xmlCompactado.isEmpty() && notaEnviada && notaEnviada->base && nota->base &&
               nota->base->id == notaEnviada->base->id) {
        // An answer that leaves the XML out says nothing of it: the supplier's signed bytes held
        // here stay with the invoice instead of being written over with nothing.
        nota->xmlCompactado = notaEnviada->xmlCompactado;
    }
    // The answer names the lines' products by id and knows nothing of their invoice lines or how
    // they were linked: a line sent keeps them, for the caller's screens and the maker's counts.
    for (EntradaItemDto& item : finalizada.itens) {
        for (const EntradaItemDto& enviado : finalizacao.entrada.itens) {
            if (!item.base || !enviado.base || item.base->id != enviado.base->id) continue;
            // The fuller product sent is put back only if the answer names the same one; a product
            // changed by the base stands.
            if (item.produto.base && enviado.produto.base && item.produto.base->id == enviado.produto.base->id)
                item.produto = enviado.produto;
            item.produtoNotaFiscal = enviado.produtoNotaFiscal;
            item.analytics = enviado.analytics;
        }
    }
    finalizada.fornecedor = FornecedorContract().fromJson(*fornecedor).record();
    if (!finalizada.fornecedor->base || finalizada.fornecedor->base->id.isEmpty()) leitor.falhar("fornecedor");
    QList<ProdAjusteEstoqueDto> ajustes;
    for (const nlohmann::ordered_json* ajuste : leitor.lista("ajustesEstoque"))
        ajustes.append(*ProdAjusteEstoqueContract().fromJson(*ajuste).record());
    // Copied before the move below empties `finalizada`.
    finalizacao.fornecedor = finalizada.fornecedor;
    finalizacao.entrada = std::move(finalizada);
    finalizacao.ajustesEstoque = std::move(ajustes);
    return true;
}

void EstoqueFinalizacaoEntradaService::gravar(EstoqueFinalizacaoEntradaDto& finalizacao, const std::optional<EntradaDto>& antiga,
                                              bool fornecedorNovo, bool ativada) const {
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        EntradaDto& entrada = finalizacao.entrada;
        if (antiga) r_.entradas->deleteInTransaction(*antiga, txn);
        // The lookup by id keeps a supplier that is already stored, but held without its creation
        // date, from being written twice.
        if (fornecedorNovo && entrada.fornecedor && entrada.fornecedor->base &&
            !r_.fornecedores->dataExists(entrada.fornecedor->base->id, &txn)) {
            // Written before the entry, whose row names the supplier by id.
            r_.fornecedores->saveInTransaction(*entrada.fornecedor, txn, ativada);
            finalizacao.fornecedor = entrada.fornecedor;
        }
        r_.entradas->saveInTransaction(entrada, txn, ativada);
        if (std::optional<NotaFiscalCompraDto>& nota = entrada.notaFiscalCompra; nota && nota->base) {
            if (nota->base->dataHoraCriado.isNull())
                r_.notas->saveInTransaction(*nota, txn, ativada);
            else
                r_.notas->updateInTransaction(*nota, txn, ativada);
        }
        r_.produtos->salvarGerenciaCusto(finalizacao.produtosGerenciaCusto, txn);
        // Asked after the entry is saved, so that its own id counts as known. Asked earlier, the
        // adjustments of a new entry would be skipped and its stock would not move.
        const QSet<QString> ausentes = entradasDesconhecidas(*r_.entradas, finalizacao.ajustesEstoque, txn);
        // Skipped adjustments stay in the record, so the caller still sees the answer in full.
        for (ProdAjusteEstoqueDto& ajuste : finalizacao.ajustesEstoque)
            if (!ausentes.contains(ajuste.idEntrada)) r_.ajustes->saveInTransaction(ajuste, txn, ativada);
    });
}
